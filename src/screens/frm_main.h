#pragma once

#include "page.h"
#include "zodiac/current_reading.h"

#include <QWidget>

#include <memory>

class QButtonGroup;

namespace Ui {
class FrmMain;
}

namespace zodiquill {

class PlatformServices;

// The screen on which a reading begins: name, sex, date of birth and the kind
// of reading. Proceed checks the entries, writes the reading and reports
// proceedAccepted; the shell then shows the result screen and closes this one.
class FrmMain : public QWidget {
    Q_OBJECT

public:
    FrmMain(CurrentReading &reading, PlatformServices &services, QWidget *parent = nullptr);
    ~FrmMain() override;

    enum class PromotionLabel { CoBrand, FullBrand };
    void bringToFront(PromotionLabel label);

    void cmdProceed_Click();
    void cmdOpen_Click();

signals:
    void proceedAccepted(zodiquill::ReadingKind kind);
    void pageRequested(zodiquill::Page page);
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool CheckBirthDetails();

    std::unique_ptr<Ui::FrmMain> ui;
    QButtonGroup *optSex;
    QButtonGroup *optOptions;
    CurrentReading &reading;
    PlatformServices &services;
};

} // namespace zodiquill
