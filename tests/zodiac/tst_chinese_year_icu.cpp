// The Chinese year table against an independent calendar: ICU's Chinese
// calendar, day by day over the whole table. Only this test links ICU; the
// program itself does not use it.
#include "zodiac/chinese_sign.h"
#include "zodiac/chinese_year_table.h"
#include "zodiac/vocabulary.h"

#include <QTest>

#include <algorithm>
#include <memory>
#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

using namespace zodiquill;

namespace {

// Years in which ICU's approximate lunar theory puts the new moon on the other
// side of midnight in China: the new moon falls within minutes of it. The
// moments are those of tools/chinese-new-year (--details), which follows the
// full new-moon series with its planetary terms.
struct IcuDisagreement {
    int year;
    QDate table;     // the first day of the year in the table
    QDate icu;       // the first day ICU gives
    const char *why; // the new moon, in the time the calendar is reckoned in
};

const IcuDisagreement IcuDisagreements[] = {
    {1954, QDate(1954, 2, 3), QDate(1954, 2, 4),
     "1954: new moon 3 February 23:55 UTC+8, ICU a day late"},
    {2027, QDate(2027, 2, 6), QDate(2027, 2, 7),
     "2027: new moon 6 February 23:56 UTC+8, ICU a day late"},
    {2030, QDate(2030, 2, 3), QDate(2030, 2, 2),
     "2030: new moon 3 February 00:07 UTC+8, ICU a day early"},
};

// Days on which ICU's year may differ from the table's: from the earlier of
// the two dates of a listed year up to the day before the later one.
bool insideDisagreement(QDate day)
{
    for (const IcuDisagreement &d : IcuDisagreements) {
        const QDate from = std::min(d.table, d.icu), to = std::max(d.table, d.icu);
        if (from <= day && day < to)
            return true;
    }
    return false;
}

// ICU's Chinese calendar, read at noon UTC of each Gregorian day. ICU does its
// astronomy in China's time itself; the calendar's own zone only turns an
// instant into a civil day, so UTC makes that day the Gregorian day given.
class IcuChineseCalendar {
public:
    IcuChineseCalendar()
    {
        UErrorCode status = U_ZERO_ERROR;
        calendar.reset(icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(),
                                                     icu::Locale("@calendar=chinese"), status));
        ok = U_SUCCESS(status) && calendar && QByteArray(calendar->getType()) == "chinese";
    }
    bool isValid() const { return ok; }

    struct Year {
        int extended; // counts on without wrapping: changes on each new year's day
        int inCycle;  // 1 to 60; 1 is the Wood Rat year
    };
    Year yearOf(QDate day)
    {
        UErrorCode status = U_ZERO_ERROR;
        const double noonUtc =
            double(day.toJulianDay() - UnixEpochJulianDay) * 86400000.0 + 12 * 3600000.0;
        calendar->setTime(noonUtc, status);
        Year year{calendar->get(UCAL_EXTENDED_YEAR, status), calendar->get(UCAL_YEAR, status)};
        if (U_FAILURE(status))
            year = {0, 0};
        return year;
    }

private:
    static constexpr qint64 UnixEpochJulianDay = 2440588;
    std::unique_ptr<icu::Calendar> calendar;
    bool ok = false;
};

QString elementOfCycleYear(int inCycle)
{
    // Two years to each element, from Wood at the start of the cycle.
    static constexpr QLatin1StringView elements[] = {"Wood"_L1, "Fire"_L1, "Earth"_L1, "Metal"_L1,
                                                     "Water"_L1};
    return elements[((inCycle - 1) % 10) / 2];
}

QString animalOfCycleYear(int inCycle)
{
    return animalNames[(inCycle - 1) % 12];
}

} // namespace

class TestChineseYearIcu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyDayAgreesWithIcu();
    void listedYearsDifferOnlyByTheirNewMoon_data();
    void listedYearsDifferOnlyByTheirNewMoon();

private:
    IcuChineseCalendar icu;
};

void TestChineseYearIcu::initTestCase()
{
    QVERIFY2(icu.isValid(), "ICU has no Chinese calendar");
    // The cycle is read the way this test expects: 1984 began a cycle.
    const IcuChineseCalendar::Year woodRat = icu.yearOf(QDate(1984, 6, 1));
    QCOMPARE(woodRat.inCycle, 1);
}

void TestChineseYearIcu::everyDayAgreesWithIcu()
{
    const QDate first = ChineseYearTable.front().startDate.toDate();
    const QDate last = ChineseYearTable.back().endDate.toDate();
    QCOMPARE(first, QDate(1900, 1, 1));

    QList<QDate> icuNewYears;
    int mismatches = 0;
    IcuChineseCalendar::Year previous = icu.yearOf(first.addDays(-1));
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        const IcuChineseCalendar::Year year = icu.yearOf(day);
        QVERIFY2(year.inCycle >= 1 && year.inCycle <= 60, qPrintable(day.toString(Qt::ISODate)));
        if (year.extended != previous.extended)
            icuNewYears.append(day);
        previous = year;

        const std::optional<ChineseSign> sign = chineseSign(day);
        const QString element = sign ? QString(nameOf(sign->element)) : QString();
        const QString animal = sign ? QString(nameOf(sign->animal)) : QString();
        const bool agrees = element == elementOfCycleYear(year.inCycle) &&
                            animal == animalOfCycleYear(year.inCycle);
        if (!agrees && !insideDisagreement(day)) {
            qWarning("%s: table %s %s, ICU %s %s", qPrintable(day.toString(Qt::ISODate)),
                     qPrintable(element), qPrintable(animal),
                     qPrintable(elementOfCycleYear(year.inCycle)),
                     qPrintable(animalOfCycleYear(year.inCycle)));
            ++mismatches;
        }
    }
    QCOMPARE(mismatches, 0);
    // The last row ends on the eve of ICU's next new year.
    QVERIFY(icu.yearOf(last.addDays(1)).extended != icu.yearOf(last).extended);

    // The same, told as new years' days: ICU's list with the listed years
    // put back to the table's dates is the list of the table's rows.
    QList<QDate> tableNewYears;
    for (std::size_t i = 1; i < ChineseYearTable.size(); ++i)
        tableNewYears.append(ChineseYearTable[i].startDate.toDate());
    for (const IcuDisagreement &d : IcuDisagreements) {
        const qsizetype at = icuNewYears.indexOf(d.icu);
        QVERIFY2(at >= 0, d.why);
        icuNewYears[at] = d.table;
    }
    QCOMPARE(icuNewYears, tableNewYears);
}

void TestChineseYearIcu::listedYearsDifferOnlyByTheirNewMoon_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QDate>("table");
    QTest::addColumn<QDate>("icuDate");
    for (const IcuDisagreement &d : IcuDisagreements)
        QTest::newRow(d.why) << d.year << d.table << d.icu;
}

void TestChineseYearIcu::listedYearsDifferOnlyByTheirNewMoon()
{
    QFETCH(int, year);
    QFETCH(QDate, table);
    QFETCH(QDate, icuDate);

    // The table's row for the year starts on the date listed (row 0 is the
    // tail of the year before) ...
    const auto row = std::find_if(ChineseYearTable.begin() + 1, ChineseYearTable.end(),
                                  [&](const ChineseYear &y) { return y.startDate.year == year; });
    QVERIFY(row != ChineseYearTable.end());
    QCOMPARE(row->startDate.toDate(), table);
    // ... one day from ICU's new year, which is where this list says.
    QCOMPARE(std::abs(table.daysTo(icuDate)), 1);
    QVERIFY(icu.yearOf(icuDate).extended != icu.yearOf(icuDate.addDays(-1)).extended);
}

QTEST_APPLESS_MAIN(TestChineseYearIcu)
#include "tst_chinese_year_icu.moc"
