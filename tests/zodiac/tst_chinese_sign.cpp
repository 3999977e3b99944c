#include "zodiac/chinese_sign.h"
#include "zodiac/chinese_year_table.h"
#include "zodiac/vocabulary.h"

#include <QTest>

using namespace zodiquill;

class TestChineseSign : public QObject {
    Q_OBJECT

private slots:
    void findsYearOfDate_data();
    void findsYearOfDate();
    void dateOutsideTableHasNoSign_data();
    void dateOutsideTableHasNoSign();
    void everyDayFallsInExactlyOneRow();
    void rowsFollowBothCycles();
};

void TestChineseSign::findsYearOfDate_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("animal");

    // The lunar new year of 1900 fell on 31 January; the table opens with
    // the last days of the Earth Pig year that began in 1899.
    QTest::newRow("1 Jan 1900") << QDate(1900, 1, 1) << "Earth"
                                << "Pig";
    QTest::newRow("30 Jan 1900") << QDate(1900, 1, 30) << "Earth"
                                 << "Pig";
    QTest::newRow("31 Jan 1900") << QDate(1900, 1, 31) << "Metal"
                                 << "Rat";
    QTest::newRow("1 Feb 1900") << QDate(1900, 2, 1) << "Metal"
                                << "Rat";
    // The new moon of 3 February 1916 fell at 23:51 Beijing mean time, by
    // which the calendar was reckoned until 1929 (00:05 on the 4th at UTC+8).
    QTest::newRow("2 Feb 1916") << QDate(1916, 2, 2) << "Wood"
                                << "Rabbit";
    QTest::newRow("3 Feb 1916") << QDate(1916, 2, 3) << "Fire"
                                << "Dragon";
    // The lunar new year of 1936 fell on 24 January.
    QTest::newRow("1 Jan 1936") << QDate(1936, 1, 1) << "Wood"
                                << "Pig";
    QTest::newRow("23 Jan 1936") << QDate(1936, 1, 23) << "Wood"
                                 << "Pig";
    QTest::newRow("24 Jan 1936") << QDate(1936, 1, 24) << "Fire"
                                 << "Rat";
    QTest::newRow("10 Feb 1937") << QDate(1937, 2, 10) << "Fire"
                                 << "Rat";
    QTest::newRow("11 Feb 1937") << QDate(1937, 2, 11) << "Fire"
                                 << "Ox";
    QTest::newRow("15 Jun 1960") << QDate(1960, 6, 15) << "Metal"
                                 << "Rat";
    QTest::newRow("5 Mar 1980") << QDate(1980, 3, 5) << "Metal"
                                << "Monkey";
    QTest::newRow("1 Feb 1984") << QDate(1984, 2, 1) << "Water"
                                << "Pig";
    QTest::newRow("2 Feb 1984") << QDate(1984, 2, 2) << "Wood"
                                << "Rat";
    QTest::newRow("29 Feb 1996") << QDate(1996, 2, 29) << "Fire"
                                 << "Rat";
    QTest::newRow("29 Feb 2000") << QDate(2000, 2, 29) << "Metal"
                                 << "Dragon";
    QTest::newRow("6 Feb 2008") << QDate(2008, 2, 6) << "Fire"
                                << "Pig";
    QTest::newRow("7 Feb 2008") << QDate(2008, 2, 7) << "Earth"
                                << "Rat";
    QTest::newRow("30 Jun 2008") << QDate(2008, 6, 30) << "Earth"
                                 << "Rat";
    QTest::newRow("25 Jan 2009") << QDate(2009, 1, 25) << "Earth"
                                 << "Rat";
    QTest::newRow("26 Jan 2009") << QDate(2009, 1, 26) << "Earth"
                                 << "Ox";
    QTest::newRow("31 Dec 2019") << QDate(2019, 12, 31) << "Earth"
                                 << "Pig";
    QTest::newRow("24 Jan 2020") << QDate(2020, 1, 24) << "Earth"
                                 << "Pig";
    QTest::newRow("25 Jan 2020") << QDate(2020, 1, 25) << "Metal"
                                 << "Rat";
    QTest::newRow("12 Mar 2021") << QDate(2021, 3, 12) << "Metal"
                                 << "Ox";
    // The new moon of 3 February 1954 fell at 23:55 in China.
    QTest::newRow("2 Feb 1954") << QDate(1954, 2, 2) << "Water"
                                << "Snake";
    QTest::newRow("3 Feb 1954") << QDate(1954, 2, 3) << "Wood"
                                << "Horse";
    // A leap eleventh month at the end of 2033 puts the next new year on the
    // third new moon after the winter solstice.
    QTest::newRow("31 Jan 2033") << QDate(2033, 1, 31) << "Water"
                                 << "Ox";
    QTest::newRow("18 Feb 2034") << QDate(2034, 2, 18) << "Water"
                                 << "Ox";
    QTest::newRow("19 Feb 2034") << QDate(2034, 2, 19) << "Wood"
                                 << "Tiger";
    QTest::newRow("31 Dec 2100") << QDate(2100, 12, 31) << "Metal"
                                 << "Monkey";
    QTest::newRow("28 Jan 2101") << QDate(2101, 1, 28) << "Metal"
                                 << "Monkey";
}

void TestChineseSign::findsYearOfDate()
{
    QFETCH(QDate, date);
    QFETCH(QString, element);
    QFETCH(QString, animal);

    const std::optional<ChineseSign> sign = chineseSign(date);
    QVERIFY(sign);
    QCOMPARE(QString(nameOf(sign->element)), element);
    QCOMPARE(QString(nameOf(sign->animal)), animal);
}

void TestChineseSign::dateOutsideTableHasNoSign_data()
{
    QTest::addColumn<QDate>("date");
    QTest::newRow("31 Dec 1899") << QDate(1899, 12, 31);
    QTest::newRow("29 Jan 2101") << QDate(2101, 1, 29);
    QTest::newRow("invalid") << QDate();
}

void TestChineseSign::dateOutsideTableHasNoSign()
{
    QFETCH(QDate, date);
    QCOMPARE(chineseSign(date), std::nullopt);
}

void TestChineseSign::everyDayFallsInExactlyOneRow()
{
    QCOMPARE(ChineseYearTable.front().startDate.toDate(), QDate(1900, 1, 1));
    QCOMPARE(ChineseYearTable.back().endDate.toDate(), QDate(2101, 1, 28));
    for (std::size_t i = 1; i < ChineseYearTable.size(); ++i) {
        const QDate previousEnd = ChineseYearTable[i - 1].endDate.toDate();
        QVERIFY2(previousEnd.isValid(), qPrintable(QString::number(i)));
        QCOMPARE(previousEnd.addDays(1), ChineseYearTable[i].startDate.toDate());
    }

    for (QDate day(1900, 1, 1); day <= QDate(2101, 1, 28); day = day.addDays(1)) {
        const auto holds = [&](const ChineseYear &y) {
            return y.startDate.toDate() <= day && day <= y.endDate.toDate();
        };
        const auto count = std::count_if(ChineseYearTable.begin(), ChineseYearTable.end(), holds);
        QVERIFY2(count == 1, qPrintable(day.toString(Qt::ISODate)));

        const auto row = std::find_if(ChineseYearTable.begin(), ChineseYearTable.end(), holds);
        QCOMPARE(chineseSign(day), (ChineseSign{row->element, row->animal}));
    }
}

void TestChineseSign::rowsFollowBothCycles()
{
    // The first row is the tail of the 1899 year; every later row begins one
    // year on, and a Chinese year lasts 353 to 355 or 383 to 385 days. The
    // vocabulary lists start with 1936, a Fire Rat year.
    for (std::size_t i = 0; i < ChineseYearTable.size(); ++i) {
        const ChineseYear &row = ChineseYearTable[i];
        const int yearOffset = 1899 + int(i) - 1936; // years after 1936
        const int animal = ((yearOffset % 12) + 12) % 12;
        const int element = (((yearOffset < 0 ? yearOffset - 1 : yearOffset) / 2) % 5 + 5) % 5;
        QCOMPARE(row.animal, Animal(animal));
        QCOMPARE(row.element, Element(element));
        if (i > 0) {
            QCOMPARE(row.startDate.year, 1936 + yearOffset);
            const qint64 days = row.startDate.toDate().daysTo(row.endDate.toDate()) + 1;
            QVERIFY2((days >= 353 && days <= 355) || (days >= 383 && days <= 385),
                     qPrintable(QString::number(i)));
        }
    }
}

QTEST_APPLESS_MAIN(TestChineseSign)
#include "tst_chinese_sign.moc"
