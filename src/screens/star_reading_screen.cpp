#include "star_reading_screen.h"

#include "accessibility.h"
#include "readable_colours.h"
#include "ui_star_reading_screen.h"
#include "window_conventions.h"
#include "zodiac/short_date.h"
#include "zodiac/shown_names.h"

#include <QIcon>

namespace zodiquill {

QString StarReadingScreen::starSignPicture(StarSign sign)
{
    return QStringLiteral(":/pictures/%1.jpg").arg(QString(nameOf(sign)).toLower());
}

StarReadingScreen::StarReadingScreen(const CurrentReading &reading, QWidget *parent)
    : ResultScreen(parent), ui(std::make_unique<Ui::StarReadingScreen>())
{
    installAccessibleInterfaces();
    // Set before the children exist, so they are made in it rather than told of a change.
    applyBaseFont(*this);
    makeControlsInBaseFont(*this, [this] { ui->setupUi(this); });
    wireCommonControls(controlsOf(*ui));
    putInFront(*ui->coBrandLink, *ui->fullBrandLink);
    giveStandardShortcuts(*ui->printAction, *ui->exitAction, *ui->onlineHelpAction);
    letEnterPress({ui->printButton, ui->exitButton, ui->backButton});
    colourHeadline(*ui->signLabel);

    const BirthDetails &birth = reading.birthDetails;
    const StarReading &star = reading.starReading;
    const QString sign = shownNameOrEmpty(star.sign);
    ui->signBox->setTitle(sign);
    ui->birthDateLabel->setText(shortDateText(birth.dateOfBirth));
    ui->signLabel->setText(sign);
    showName(*ui->nameLabel, titledName(birth.sex, birth.name));

    ui->elementBox->setText(star.element);
    ui->rulingPlanetBox->setText(star.rulingPlanet);
    showText(*ui->positiveTraitsBox, star.positiveTraits);
    showText(*ui->negativeTraitsBox, star.negativeTraits);
    ui->luckyNumberBox->setText(star.luckyNumber);
    ui->luckyColorBox->setText(star.luckyColor);
    ui->luckyDayBox->setText(star.luckyDay);
    ui->compatibilityBox->setText(star.compatibility);
    showText(*ui->famousPeopleBox, star.famousPersons);
    fitWholeLines(*ui->famousPeopleBox, 2, star.famousPersons);
    ui->birthStoneBox->setText(star.birthStone);
    ui->qualityBox->setText(star.quality);

    if (star.sign) {
        ui->signPicture->setVisible(true);
        // Through QIcon so that the @2x picture is used on high-density screens.
        ui->signPicture->setPixmap(QIcon(starSignPicture(*star.sign)).pixmap(QSize(200, 200)));
        ui->signPicture->setAccessibleDescription(sign);
    }

    applyWindowConventions(*this);
    // The window opens on its commands, not on the forum banner above them.
    ui->printButton->setFocus();
}

StarReadingScreen::~StarReadingScreen() = default;

} // namespace zodiquill
