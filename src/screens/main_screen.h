#pragma once

#include "page.h"
#include "zodiac/current_reading.h"
#include "zodiac/reading_kind.h"

#include <QWidget>

#include <memory>
#include <optional>

class QButtonGroup;

namespace Ui {
class MainScreen;
}

namespace zodiquill {

class Dialogs;
struct OpenedRecord;

// The screen on which a reading begins: name, sex, date of birth and the kind
// of reading. Proceed checks the entries, writes the reading and reports
// proceedAccepted; the shell then shows the result screen and closes this one.
class MainScreen : public QWidget {
    Q_OBJECT

public:
    MainScreen(CurrentReading &reading, Dialogs &dialogs, QWidget *parent = nullptr);
    ~MainScreen() override;

    enum class PromotionLabel { CoBrand, FullBrand };
    void bringToFront(PromotionLabel label);

    // Checks the entries and takes the reading of the chosen kind
    // (takeReading), or tells the user what is missing or wrong.
    void proceed();
    // Asks for a saved record and opens it.
    void openRecord();
    // Opens a saved record as Open does once a file is chosen (showRecord).
    void openRecord(const QString &path);
    // A record that opened fills the screen, its kind chooses the reading,
    // then Proceed runs; one that did not is refused with its reason. A text
    // that is not one of its list's entries leaves that list as it was.
    void showRecord(const OpenedRecord &opened);
    // The same for a record given from outside the open dialog (the command
    // line, a drop, a later start), except that a file that cannot be read
    // says so and why, rather than opening as an empty record.
    void openGivenRecord(const QString &path);

signals:
    void proceedAccepted(zodiquill::ReadingKind kind);
    void pageRequested(zodiquill::Page page);
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The details as the screen shows them, or none once the user has been
    // told what is missing or wrong.
    std::optional<BirthDetails> acceptedBirthDetails();
    QDate chosenDate() const;

    std::unique_ptr<Ui::MainScreen> ui;
    QButtonGroup *sexGroup;
    QButtonGroup *readingKindGroup;
    CurrentReading &reading;
    Dialogs &dialogs;
};

} // namespace zodiquill
