#pragma once

#include "page.h"
#include "reading_kind.h"
#include "zodiac/current_reading.h"

#include <QWidget>

#include <memory>
#include <optional>

class QButtonGroup;

namespace Ui {
class MainScreen;
}

namespace zodiquill {

class PlatformServices;

// The screen on which a reading begins: name, sex, date of birth and the kind
// of reading. Proceed checks the entries, writes the reading and reports
// proceedAccepted; the shell then shows the result screen and closes this one.
class MainScreen : public QWidget {
    Q_OBJECT

public:
    MainScreen(CurrentReading &reading, PlatformServices &services, QWidget *parent = nullptr);
    ~MainScreen() override;

    enum class PromotionLabel { CoBrand, FullBrand };
    void bringToFront(PromotionLabel label);

    void proceed();
    void openRecord();
    // Opens a saved record as Open does once a file is chosen: the extension
    // decides the kind, the record fills the screen, then Proceed runs.
    void openRecord(const QString &path);
    // The kind of reading a record path opens, by its last three characters.
    static std::optional<ReadingKind> recordKind(const QString &path);

signals:
    void proceedAccepted(zodiquill::ReadingKind kind);
    void pageRequested(zodiquill::Page page);
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool birthDetailsAreComplete();

    std::unique_ptr<Ui::MainScreen> ui;
    QButtonGroup *sexGroup;
    QButtonGroup *readingKindGroup;
    CurrentReading &reading;
    PlatformServices &services;
};

} // namespace zodiquill
