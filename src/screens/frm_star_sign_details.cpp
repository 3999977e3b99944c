#include "frm_star_sign_details.h"

#include "accessibility.h"
#include "readable_colours.h"
#include "ui_frm_star_sign_details.h"
#include "window_conventions.h"
#include "zodiac/short_date.h"
#include "zodiac/vocabulary.h"

#include <QIcon>

#include <algorithm>

namespace zodiquill {

QString FrmStarSignDetails::starSignPicture(int position)
{
    return QStringLiteral(":/pictures/%1.jpg").arg(QString(StarSign.at(position - 1)).toLower());
}

FrmStarSignDetails::FrmStarSignDetails(const CurrentReading &reading, QWidget *parent)
    : ResultScreen(parent), ui(std::make_unique<Ui::FrmStarSignDetails>())
{
    installAccessibleInterfaces();
    // Set before the children exist, so they are made in it rather than told of a change.
    applyBaseFont(*this);
    ui->setupUi(this);
    wireCommonControls(controlsOf(*ui));
    putInFront(*ui->lblCoBrand, *ui->lblFullBrand);
    giveStandardShortcuts(*ui->mnuPrint, *ui->mnuExit, *ui->mnuOnline);
    letEnterPress({ui->cmdPrint, ui->cmdExit, ui->cmdBack});
    colourHeadline(*ui->lblStarSign);
    fitWholeLines(*ui->txtFamousPersons, 2);

    const BirthDetails &birth = reading.birthDetails;
    const StarReading &star = reading.starReading;
    ui->fraStarUserSignDetails->setTitle(star.Sign);
    ui->lblDOB->setText(shortDateText(birth.DateOfBirth));
    ui->lblStarSign->setText(star.Sign);
    showName(*ui->lblName, titledName(birth.Sex, birth.Name));

    ui->txtElement->setText(star.Element);
    ui->txtRulingPlanet->setText(star.RulingPlanet);
    showText(*ui->txtPositiveTraits, star.PositiveTraits);
    showText(*ui->txtNegativeTraits, star.NegativeTraits);
    ui->txtLuckyNumber->setText(star.LuckyNumber);
    ui->txtLuckyColor->setText(star.LuckyColor);
    ui->txtLuckyDay->setText(star.LuckyDay);
    ui->txtCompatibility->setText(star.Compatibility);
    showText(*ui->txtFamousPersons, star.FamousPersons);
    ui->txtBirthStone->setText(star.BirthStone);
    ui->txtQuality->setText(star.Quality);

    const auto sign = std::find(StarSign.begin(), StarSign.end(), star.Sign);
    if (sign != StarSign.end()) {
        const int position = int(sign - StarSign.begin()) + 1;
        ui->picSign->setVisible(true);
        // Through QIcon so that the @2x picture is used on high-density screens.
        ui->picSign->setPixmap(QIcon(starSignPicture(position)).pixmap(QSize(200, 200)));
        ui->picSign->setAccessibleDescription(star.Sign);
    }

    applyWindowConventions(*this);
    // The window opens on its commands, not on the forum banner above them.
    ui->cmdPrint->setFocus();
}

FrmStarSignDetails::~FrmStarSignDetails() = default;

} // namespace zodiquill
