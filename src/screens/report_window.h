#pragma once

#include "page.h"
#include "zodiac/current_reading.h"
#include "zodiac/reading_kind.h"

#include <QDialog>

#include <memory>

namespace Ui {
class ReportWindow;
}

namespace zodiquill {

class Dialogs;
class PrintService;

// The report of a Chinese or a star-sign reading: shows it in
// colour, prints it, and saves the birth details as a record that opens
// again later. Shown modally over its result screen.
class ReportWindow : public QDialog {
    Q_OBJECT

public:
    ReportWindow(ReadingKind kind, const CurrentReading &reading, Dialogs &dialogs,
                 PrintService &printing, QWidget *parent = nullptr);
    ~ReportWindow() override;

    ReadingKind readingKind() const { return kind; }

    void saveRecord();
    void print();

signals:
    void pageRequested(zodiquill::Page page);

private:
    std::unique_ptr<Ui::ReportWindow> ui;
    ReadingKind kind;
    const CurrentReading &reading;
    Dialogs &dialogs;
    PrintService &printing;
};

} // namespace zodiquill
