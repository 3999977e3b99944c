#include "zodiac/star_sign.h"
#include "zodiac/vocabulary.h"

#include <QTest>

using namespace zodiquill;

class TestStarSign : public QObject {
    Q_OBJECT

private slots:
    void signOfDayAndMonth_data();
    void signOfDayAndMonth();
    void unreadableInputKeepsEarlierSign_data();
    void unreadableInputKeepsEarlierSign();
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

    StarReading reading;
    findStarSign(day, month, reading);
    QCOMPARE(reading.sign, sign);
    QVERIFY(std::find(StarSign.begin(), StarSign.end(), reading.sign) != StarSign.end());
}

void TestStarSign::unreadableInputKeepsEarlierSign_data()
{
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");

    QTest::newRow("lower-case month") << "5"
                                      << "march";
    QTest::newRow("empty month") << "5"
                                 << "";
    QTest::newRow("abbreviated month") << "5"
                                       << "Mar";
    QTest::newRow("word for day") << "five"
                                  << "March";
    QTest::newRow("empty day") << ""
                               << "March";
    QTest::newRow("fraction day") << "5.5"
                                  << "March";
    QTest::newRow("huge day") << "99999999999999999999"
                              << "March";
}

void TestStarSign::unreadableInputKeepsEarlierSign()
{
    QFETCH(QString, day);
    QFETCH(QString, month);

    StarReading first;
    findStarSign(day, month, first);
    QVERIFY(first.sign.isEmpty());

    StarReading later;
    later.sign = u"Leo"_s;
    findStarSign(day, month, later);
    QCOMPARE(later.sign, u"Leo"_s);
}

QTEST_APPLESS_MAIN(TestStarSign)
#include "tst_star_sign.moc"
