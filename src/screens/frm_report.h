#pragma once

#include "page.h"
#include "reading_kind.h"
#include "zodiac/current_reading.h"

#include <QDialog>

#include <memory>

namespace Ui {
class FrmReport;
}

namespace zodiquill {

class PlatformServices;

// The report of a reading (frmChineseSave or frmStarSave): shows it in
// colour, prints it, and saves the birth details as a record that opens
// again later. Shown modally over its result screen.
class FrmReport : public QDialog {
    Q_OBJECT

public:
    FrmReport(ReadingKind kind, const CurrentReading &reading, PlatformServices &services,
              QWidget *parent = nullptr);
    ~FrmReport() override;

    void cmdSave_Click();
    void cmdPrint_Click();

signals:
    void pageRequested(zodiquill::Page page);

private:
    std::unique_ptr<Ui::FrmReport> ui;
    ReadingKind kind;
    const CurrentReading &reading;
    PlatformServices &services;
};

} // namespace zodiquill
