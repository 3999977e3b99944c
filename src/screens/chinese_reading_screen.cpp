#include "chinese_reading_screen.h"

#include "accessibility.h"
#include "interface_locale.h"
#include "readable_colours.h"
#include "ui_chinese_reading_screen.h"
#include "window_conventions.h"
#include "zodiac/shown_names.h"

#include <QAbstractItemView>
#include <QLocale>
#include <QToolButton>

namespace zodiquill {

ChineseReadingScreen::ChineseReadingScreen(const CurrentReading &reading, QWidget *parent)
    : ResultScreen(parent), ui(std::make_unique<Ui::ChineseReadingScreen>())
{
    installAccessibleInterfaces();
    // Set before the children exist, so they are made in it rather than told of a change.
    applyBaseFont(*this);
    ui->setupUi(this);
    wireCommonControls(controlsOf(*ui));
    putInFront(*ui->coBrandLink, *ui->fullBrandLink);
    giveStandardShortcuts(*ui->printAction, *ui->exitAction, *ui->onlineHelpAction);
    letEnterPress({ui->printButton, ui->exitButton, ui->backButton});
    colourHeadline(*ui->animalLabel);
    colourHeadline(*ui->elementLabel);
    fitWholeLines(*ui->famousPeopleBox, 2);

    // The calendar speaks the program's language, in day names that fit its
    // columns; the week starts where the user's own week starts.
    const QLocale user;
    ui->birthCalendar->setLocale(interfaceLocale());
    ui->birthCalendar->setFirstDayOfWeek(user.firstDayOfWeek());
    ui->birthCalendar->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    colourWeekend(*ui->birthCalendar);
    // The days take the focus for the calendar; they are the date of birth.
    if (auto *days = ui->birthCalendar->findChild<QAbstractItemView *>())
        days->setAccessibleName(ui->birthDateCaption->text());
    // Drawn as arrows only; a screen reader needs their words.
    if (auto *previous =
            ui->birthCalendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_prevmonth")))
        previous->setAccessibleName(tr("Previous month"));
    if (auto *next =
            ui->birthCalendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_nextmonth")))
        next->setAccessibleName(tr("Next month"));

    const BirthDetails &birth = reading.birthDetails;
    const ChineseReading &chinese = reading.chineseReading;
    ui->signBox->setTitle(shownNameOrEmpty(chinese.animal));
    ui->animalLabel->setText(shownNameOrEmpty(chinese.animal));
    showName(*ui->nameLabel, titledName(birth.sex, birth.name));

    // The calendar shows the birth month with the birthday selected; a range
    // of that one day keeps the user from choosing another.
    if (birth.dateOfBirth.isValid()) {
        ui->birthCalendar->setDateRange(birth.dateOfBirth, birth.dateOfBirth);
        ui->birthCalendar->setSelectedDate(birth.dateOfBirth);
        ui->birthCalendar->setCurrentPage(birth.dateOfBirth.year(), birth.dateOfBirth.month());
    }

    ui->elementLabel->setText(shownNameOrEmpty(chinese.element));
    showText(*ui->elementTextBox, chinese.elementText);
    ui->rulingPlanetBox->setText(chinese.rulingPlanet);
    showText(*ui->positiveTraitsBox, chinese.positiveTraits);
    showText(*ui->negativeTraitsBox, chinese.negativeTraits);
    ui->luckyColorBox->setText(chinese.luckyColor);
    ui->gemStoneBox->setText(chinese.gemStone);
    ui->energyBox->setText(chinese.energy);
    ui->luckySeasonBox->setText(chinese.luckySeason);
    ui->luckyMonthBox->setText(chinese.luckyMonth);
    ui->mostCompatibleBox->setText(chinese.mostCompatibleSign);
    ui->leastCompatibleBox->setText(chinese.leastCompatibleSign);
    showText(*ui->famousPeopleBox, chinese.famousPersons);

    applyWindowConventions(*this);
    // The window opens on its commands, not on the forum banner above them.
    ui->printButton->setFocus();
}

ChineseReadingScreen::~ChineseReadingScreen() = default;

} // namespace zodiquill
