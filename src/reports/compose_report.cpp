#include "compose_report.h"

#include "zodiac/short_date.h"
#include "zodiac/shown_names.h"

#include <QCoreApplication>

namespace zodiquill {

using namespace Qt::StringLiterals;

namespace {

// The labels of both reports, translatable under the context "Report".
class Report {
    Q_DECLARE_TR_FUNCTIONS(Report)
};

ReportRun run(const QString &label, const QString &value, int lineBreaks, ReportRgb colour)
{
    QString text = label + value;
    for (int i = 0; i < lineBreaks; ++i)
        text += u"\r\n"_s;
    return {text, colour, true};
}

} // namespace

QList<ReportRun> composeChineseReport(const CurrentReading &reading)
{
    const BirthDetails &birth = reading.birthDetails;
    const ChineseReading &chinese = reading.chineseReading;
    using namespace ReportColour;
    return {
        run(Report::tr("Name: "), birth.name, 1, Black),
        run(Report::tr("Date of Birth: "), shortDateText(birth.dateOfBirth), 2, Black),
        run(Report::tr("Sign: "), shownNameOrEmpty(chinese.animal), 2, Blue),
        run(Report::tr("Element: ", "the Chinese element"), shownNameOrEmpty(chinese.element), 2,
            Blue),
        run(Report::tr("Ruling Planet: "), chinese.rulingPlanet, 2, Navy),
        run(Report::tr("Positive Traits: "), chinese.positiveTraits, 2, Green),
        run(Report::tr("Negative Traits: "), chinese.negativeTraits, 2, Teal),
        run(Report::tr("Most Compatible Sign: "), chinese.mostCompatibleSign, 2, Maroon),
        run(Report::tr("Least Compatible Sign: "), chinese.leastCompatibleSign, 2, Olive),
        run(Report::tr("Lucky Color: "), chinese.luckyColor, 2, Purple),
        run(Report::tr("GemStone: "), chinese.gemStone, 2, Magenta),
        run(Report::tr("Energy: "), chinese.energy, 2, Maroon),
        run(Report::tr("Favourable Season: "), chinese.luckySeason, 2, Magenta),
        run(Report::tr("Favourable Month: "), chinese.luckyMonth, 2, Green),
        run(Report::tr("Famous Persons of this Star Sign are: ", "the Chinese sign"),
            chinese.famousPersons, 2, Red),
    };
}

QList<ReportRun> composeStarReport(const CurrentReading &reading)
{
    const BirthDetails &birth = reading.birthDetails;
    const StarReading &star = reading.starReading;
    const QString date = writtenOutDate(birth.dateOfBirth);
    using namespace ReportColour;
    return {
        run(Report::tr("Name: "), birth.name, 1, Black),
        run(Report::tr("Date of Birth: "), date, 4, Black),
        run(Report::tr("Element: "), star.element, 2, Grey),
        run(Report::tr("Ruling Planet: "), star.rulingPlanet, 2, Navy),
        run(Report::tr("Positive Traits: "), star.positiveTraits, 2, Green),
        run(Report::tr("Negative Traits: "), star.negativeTraits, 2, Teal),
        run(Report::tr("Lucky Number: "), star.luckyNumber, 2, Maroon),
        run(Report::tr("Lucky Color: "), star.luckyColor, 2, Purple),
        run(Report::tr("Lucky Day: "), star.luckyDay, 2, Olive),
        run(Report::tr("Compatibility: "), star.compatibility, 2, Blue),
        run(Report::tr("Famous Persons of this Star Sign are: "), star.famousPersons, 2, Red),
        run(Report::tr("Birth Stone: "), star.birthStone, 2, Magenta),
        run(Report::tr("Quality: "), star.quality, 2, Cyan),
    };
}

} // namespace zodiquill
