#include "compose_report.h"

#include "zodiac/short_date.h"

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

QList<ReportRun> ComposeChineseReport(const CurrentReading &reading)
{
    const BirthDetails &birth = reading.birthDetails;
    const ChineseReading &chinese = reading.chineseReading;
    using namespace ReportColour;
    return {
        run(Report::tr("Name: "), birth.Name, 1, Black),
        run(Report::tr("Date of Birth: "), shortDateText(birth.DateOfBirth), 2, Black),
        run(Report::tr("Sign: "), chinese.Animal, 2, Blue),
        run(Report::tr("Element: "), chinese.Element, 2, Blue),
        run(Report::tr("Ruling Planet: "), chinese.RulingPlanet, 2, Navy),
        run(Report::tr("Positive Traits: "), chinese.PositiveTraits, 2, Green),
        run(Report::tr("Negative Traits: "), chinese.NegativeTraits, 2, Teal),
        run(Report::tr("Most Compatible Sign: "), chinese.MostCompSign, 2, Maroon),
        run(Report::tr("Least Compatible Sign: "), chinese.LeastCompSign, 2, Olive),
        run(Report::tr("Lucky Color: "), chinese.LuckyColor, 2, Purple),
        run(Report::tr("GemStone: "), chinese.GemStone, 2, Magenta),
        run(Report::tr("Energy: "), chinese.Energy, 2, Maroon),
        run(Report::tr("Favourable Season: "), chinese.LuckySeason, 2, Magenta),
        run(Report::tr("Favourable Month: "), chinese.LuckyMonth, 2, Green),
        run(Report::tr("Famous Persons of this Star Sign are: "), chinese.FamousPersons, 2, Red),
    };
}

QList<ReportRun> ComposeStarReport(const CurrentReading &reading)
{
    const BirthDetails &birth = reading.birthDetails;
    const StarReading &star = reading.starReading;
    const QString date = birth.Month + u' ' + birth.Day + u", "_s + birth.Year;
    using namespace ReportColour;
    return {
        run(Report::tr("Name: "), birth.Name, 1, Black),
        run(Report::tr("Date of Birth: "), date, 4, Black),
        run(Report::tr("Element: "), star.Element, 2, Grey),
        run(Report::tr("Ruling Planet: "), star.RulingPlanet, 2, Navy),
        run(Report::tr("Positive Traits: "), star.PositiveTraits, 2, Green),
        run(Report::tr("Negative Traits: "), star.NegativeTraits, 2, Teal),
        run(Report::tr("Lucky Number: "), star.LuckyNumber, 2, Maroon),
        run(Report::tr("Lucky Color: "), star.LuckyColor, 2, Purple),
        run(Report::tr("Lucky Day: "), star.LuckyDay, 2, Olive),
        run(Report::tr("Compatibility: "), star.Compatibility, 2, Blue),
        run(Report::tr("Famous Persons of this Star Sign are: "), star.FamousPersons, 2, Red),
        run(Report::tr("Birth Stone: "), star.BirthStone, 2, Magenta),
        run(Report::tr("Quality: "), star.Quality, 2, Cyan),
    };
}

} // namespace zodiquill
