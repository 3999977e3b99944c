#include "compose_report.h"

#include "zodiac/short_date.h"

namespace zodiquill {

using namespace Qt::StringLiterals;

namespace {

ReportRun run(QLatin1StringView label, const QString &value, int lineBreaks, ReportRgb colour)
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
        run("Name: "_L1, birth.Name, 1, Black),
        run("Date of Birth: "_L1, shortDateText(birth.DateOfBirth), 2, Black),
        run("Sign: "_L1, chinese.Animal, 2, Blue),
        run("Element: "_L1, chinese.Element, 2, Blue),
        run("Ruling Planet: "_L1, chinese.RulingPlanet, 2, Navy),
        run("Positive Traits: "_L1, chinese.PositiveTraits, 2, Green),
        run("Negative Traits: "_L1, chinese.NegativeTraits, 2, Teal),
        run("Most Compatible Sign: "_L1, chinese.MostCompSign, 2, Maroon),
        run("Least Compatible Sign: "_L1, chinese.LeastCompSign, 2, Olive),
        run("Lucky Color: "_L1, chinese.LuckyColor, 2, Purple),
        run("GemStone: "_L1, chinese.GemStone, 2, Magenta),
        run("Energy: "_L1, chinese.Energy, 2, Maroon),
        run("Favourable Season: "_L1, chinese.LuckySeason, 2, Magenta),
        run("Favourable Month: "_L1, chinese.LuckyMonth, 2, Green),
        run("Famous Persons of this Star Sign are: "_L1, chinese.FamousPersons, 2, Red),
    };
}

QList<ReportRun> ComposeStarReport(const CurrentReading &reading)
{
    const BirthDetails &birth = reading.birthDetails;
    const StarReading &star = reading.starReading;
    const QString date = birth.Month + u' ' + birth.Day + u", "_s + birth.Year;
    using namespace ReportColour;
    return {
        run("Name: "_L1, birth.Name, 1, Black),
        run("Date of Birth: "_L1, date, 4, Black),
        run("Element: "_L1, star.Element, 2, Grey),
        run("Ruling Planet: "_L1, star.RulingPlanet, 2, Navy),
        run("Positive Traits: "_L1, star.PositiveTraits, 2, Green),
        run("Negative Traits: "_L1, star.NegativeTraits, 2, Teal),
        run("Lucky Number: "_L1, star.LuckyNumber, 2, Maroon),
        run("Lucky Color: "_L1, star.LuckyColor, 2, Purple),
        run("Lucky Day: "_L1, star.LuckyDay, 2, Olive),
        run("Compatibility: "_L1, star.Compatibility, 2, Blue),
        run("Famous Persons of this Star Sign are: "_L1, star.FamousPersons, 2, Red),
        run("Birth Stone: "_L1, star.BirthStone, 2, Magenta),
        run("Quality: "_L1, star.Quality, 2, Cyan),
    };
}

} // namespace zodiquill
