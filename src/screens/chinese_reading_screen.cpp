#include "chinese_reading_screen.h"

#include "accessibility.h"
#include "calendar_days.h"
#include "interface_locale.h"
#include "readable_colours.h"
#include "ui_chinese_reading_screen.h"
#include "window_conventions.h"
#include "zodiac/shown_names.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QFontMetrics>
#include <QLocale>
#include <QStyle>
#include <QToolButton>

namespace zodiquill {

namespace {

// Whether the language's short day names ("Mo.", "周一") fit the calendar's
// columns at its laid-out width, in the bold of its header, with the margin
// the table keeps each side. The English ones are what the columns are for.
bool shortDayNamesFit(const QCalendarWidget &calendar)
{
    const QLocale shown = calendar.locale();
    if (shown.language() == QLocale::English)
        return true;
    QFont header = calendar.font();
    header.setBold(true);
    const QFontMetrics metrics(header);
    // The columns share the width; the narrowest has the rounded-down share.
    const int column = calendar.width() / 7;
    const int margins =
        2 * (calendar.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &calendar) + 1);
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        if (metrics.horizontalAdvance(shown.dayName(day, QLocale::ShortFormat)) + margins > column)
            return false;
    }
    return true;
}

} // namespace

ChineseReadingScreen::ChineseReadingScreen(const CurrentReading &reading, QWidget *parent)
    : ResultScreen(parent), ui(std::make_unique<Ui::ChineseReadingScreen>())
{
    installAccessibleInterfaces();
    // Set before the children exist, so they are made in it rather than told of a change.
    applyBaseFont(*this);
    makeControlsInBaseFont(*this, [this] { ui->setupUi(this); });
    wireCommonControls(controlsOf(*ui));
    putInFront(*ui->coBrandLink, *ui->fullBrandLink);
    giveStandardShortcuts(*ui->printAction, *ui->exitAction, *ui->onlineHelpAction);
    letEnterPress({ui->printButton, ui->exitButton, ui->backButton});
    colourHeadline(*ui->animalLabel);
    colourHeadline(*ui->elementLabel);

    // The calendar speaks the program's language, in day names that fit its
    // columns; the week starts where the user's own week starts.
    const QLocale user;
    ui->birthCalendar->setLocale(interfaceLocale());
    ui->birthCalendar->setFirstDayOfWeek(user.firstDayOfWeek());
    ui->birthCalendar->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    colourWeekend(*ui->birthCalendar);
    drawCalendarCellsFrugally(*ui->birthCalendar);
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
    fitWholeLines(*ui->famousPeopleBox, 2, chinese.famousPersons);

    applyWindowConventions(*this);
    // Laid out now: where a language's day names are too wide for the
    // columns, the calendar shows one letter a day instead.
    if (!shortDayNamesFit(*ui->birthCalendar))
        ui->birthCalendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    // The window opens on its commands, not on the forum banner above them.
    ui->printButton->setFocus();
}

ChineseReadingScreen::~ChineseReadingScreen() = default;

} // namespace zodiquill
