#include "zodiac/star_sign.h"
#include "zodiac/vocabulary.h"

#include <QTest>

using namespace zodiquill;

class TestStarSign : public QObject {
    Q_OBJECT

private slots:
    void signOfDayAndMonth_data();
    void signOfDayAndMonth();
    void invalidDateHasNoSign_data();
    void invalidDateHasNoSign();
};

void TestStarSign::signOfDayAndMonth_data()
{
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("sign");

    QTest::newRow("1 January") << "1"
                               << "January"
                               << "Capricorn";
    // Both sides of every cusp.
    const struct {
        const char *month;
        int cusp;
        const char *before;
        const char *from;
    } cusps[] = {
        {"January", 20, "Capricorn", "Aquarius"},
        {"February", 19, "Aquarius", "Pisces"},
        {"March", 21, "Pisces", "Aries"},
        {"April", 21, "Aries", "Taurus"},
        {"May", 21, "Taurus", "Gemini"},
        {"June", 21, "Gemini", "Cancer"},
        {"July", 21, "Cancer", "Leo"},
        {"August", 21, "Leo", "Virgo"},
        {"September", 21, "Virgo", "Libra"},
        {"October", 21, "Libra", "Scorpio"},
        {"November", 21, "Scorpio", "Sagittarius"},
        {"December", 21, "Sagittarius", "Capricorn"},
    };
    for (const auto &c : cusps) {
        const QString month = QString::fromLatin1(c.month);
        QTest::addRow("%d %s", c.cusp - 1, c.month)
            << QString::number(c.cusp - 1) << month << QString::fromLatin1(c.before);
        QTest::addRow("%d %s", c.cusp, c.month)
            << QString::number(c.cusp) << month << QString::fromLatin1(c.from);
    }
    QTest::newRow("29 February") << "29"
                                 << "February"
                                 << "Pisces";
    QTest::newRow("31 December") << "31"
                                 << "December"
                                 << "Capricorn";
}

void TestStarSign::signOfDayAndMonth()
{
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, sign);

    const auto monthNumber = std::find(monthNames.begin(), monthNames.end(), month);
    QVERIFY(monthNumber != monthNames.end());
    // A leap year, so that 29 February is a day.
    const QDate date(2000, int(monthNumber - monthNames.begin()) + 1, day.toInt());
    const std::optional<StarSign> found = starSign(date);
    QVERIFY(found);
    QCOMPARE(QString(nameOf(*found)), sign);
}

void TestStarSign::invalidDateHasNoSign_data()
{
    QTest::addColumn<QDate>("date");
    QTest::newRow("no date") << QDate();
    QTest::newRow("29 February 2001") << QDate(2001, 2, 29);
    QTest::newRow("31 April") << QDate(1990, 4, 31);
}

void TestStarSign::invalidDateHasNoSign()
{
    QFETCH(QDate, date);
    QCOMPARE(starSign(date), std::nullopt);
}

QTEST_APPLESS_MAIN(TestStarSign)
#include "tst_star_sign.moc"
