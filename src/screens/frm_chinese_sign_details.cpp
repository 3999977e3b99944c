#include "frm_chinese_sign_details.h"

#include "accessibility.h"
#include "readable_colours.h"
#include "ui_frm_chinese_sign_details.h"
#include "window_conventions.h"

#include <QAbstractItemView>
#include <QLocale>

namespace zodiquill {

FrmChineseSignDetails::FrmChineseSignDetails(const CurrentReading &reading, QWidget *parent)
    : ResultScreen(parent), ui(std::make_unique<Ui::FrmChineseSignDetails>())
{
    installAccessibleInterfaces();
    // Set before the children exist, so they are made in it rather than told of a change.
    applyBaseFont(*this);
    ui->setupUi(this);
    wireCommonControls(controlsOf(*ui));
    putInFront(*ui->lblCoBrand, *ui->lblFullBrand);
    giveStandardShortcuts(*ui->mnuPrint, *ui->mnuExit, *ui->mnuOnline);
    letEnterPress({ui->cmdPrint, ui->cmdExit, ui->cmdBack});
    colourHeadline(*ui->lblChineseSign);
    colourHeadline(*ui->lblChineseElement);
    fitWholeLines(*ui->txtFamousPersons, 2);

    // The calendar speaks the program's language, English, in day names that
    // fit its columns; the week starts where the user's own week starts.
    const QLocale user;
    ui->MV->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    ui->MV->setFirstDayOfWeek(user.firstDayOfWeek());
    ui->MV->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    colourWeekend(*ui->MV);
    // The days take the focus for the calendar; they are the date of birth.
    if (auto *days = ui->MV->findChild<QAbstractItemView *>())
        days->setAccessibleName(ui->lblDOBDesc->text());

    const BirthDetails &birth = reading.birthDetails;
    const ChineseReading &chinese = reading.chineseReading;
    ui->fraStarUserSignDetails->setTitle(chinese.Animal);
    ui->lblChineseSign->setText(chinese.Animal);
    showName(*ui->lblName, titledName(birth.Sex, birth.Name));

    // The calendar shows the birth month with the birthday selected; a range
    // of that one day keeps the user from choosing another.
    if (birth.DateOfBirth.isValid()) {
        ui->MV->setDateRange(birth.DateOfBirth, birth.DateOfBirth);
        ui->MV->setSelectedDate(birth.DateOfBirth);
        ui->MV->setCurrentPage(birth.DateOfBirth.year(), birth.DateOfBirth.month());
    }

    ui->lblChineseElement->setText(chinese.Element);
    showText(*ui->txtChineseElement, chinese.ElementText);
    ui->txtRulingPlanet->setText(chinese.RulingPlanet);
    showText(*ui->txtPositiveTraits, chinese.PositiveTraits);
    showText(*ui->txtNegativeTraits, chinese.NegativeTraits);
    ui->txtLuckyColor->setText(chinese.LuckyColor);
    ui->txtGemStone->setText(chinese.GemStone);
    ui->txtEnergy->setText(chinese.Energy);
    ui->txtLuckySeason->setText(chinese.LuckySeason);
    ui->txtLuckyMonth->setText(chinese.LuckyMonth);
    ui->txtMostCompSign->setText(chinese.MostCompSign);
    ui->txtLeastCompSign->setText(chinese.LeastCompSign);
    showText(*ui->txtFamousPersons, chinese.FamousPersons);

    applyWindowConventions(*this);
    // The window opens on its commands, not on the forum banner above them.
    ui->cmdPrint->setFocus();
}

FrmChineseSignDetails::~FrmChineseSignDetails() = default;

} // namespace zodiquill
