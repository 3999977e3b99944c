#include "reports/compose_report.h"

#include <QTest>

using namespace zodiquill;
using namespace Qt::StringLiterals;

using Compose = QList<ReportRun> (*)(const CurrentReading &);
Q_DECLARE_METATYPE(zodiquill::CurrentReading)
Q_DECLARE_METATYPE(Compose)

namespace zodiquill {
// So that a differing run shows its text, colour and emphasis.
char *toString(const ReportRun &run)
{
    const QByteArray text = QByteArray(QTest::toString(run.text));
    return qstrdup(QByteArray(text + " #" + QByteArray::number(run.colour, 16) +
                              (run.emphasis ? " emphasised" : " plain"))
                       .constData());
}
} // namespace zodiquill

namespace {

// The palette as 0xRRGGBB, written out here so that a wrong colour constant fails.
constexpr ReportRgb black = 0x000000;
constexpr ReportRgb navy = 0x000080;
constexpr ReportRgb green = 0x008000;
constexpr ReportRgb teal = 0x008080;
constexpr ReportRgb maroon = 0x800000;
constexpr ReportRgb purple = 0x800080;
constexpr ReportRgb olive = 0x808000;
constexpr ReportRgb grey = 0x808080;
constexpr ReportRgb blue = 0x0000FF;
constexpr ReportRgb cyan = 0x00FFFF;
constexpr ReportRgb red = 0xFF0000;
constexpr ReportRgb magenta = 0xFF00FF;

ReportRun emphasised(const QString &text, ReportRgb colour)
{
    return {text, colour, true};
}

// Every field distinct, some with blanks at the ends, which go into the
// report untouched.
CurrentReading fullReading()
{
    CurrentReading r;
    r.birthDetails = {u"Zoë Ann"_s, Sex::Female, QDate(1980, 1, 12)};
    ChineseReading &c = r.chineseReading;
    c.animal = Animal::Goat;
    c.element = Element::Earth;
    c.elementText = u"ELEMENT PARAGRAPH"_s;
    c.rulingPlanet = u"Venus"_s;
    c.positiveTraits = u" gentle, calm "_s;
    c.negativeTraits = u"moody"_s;
    c.luckyColor = u"green"_s;
    c.mostCompatibleSign = u"Rabbit"_s;
    c.leastCompatibleSign = u"Ox"_s;
    c.famousPersons = u"C1, C2"_s;
    c.gemStone = u"Sapphire"_s;
    c.energy = u"Yin"_s;
    c.luckySeason = u"Summer"_s;
    c.luckyMonth = u"July"_s;
    StarReading &s = r.starReading;
    s.sign = StarSign::Capricorn; // not in the report
    s.element = u"Earth sign"_s;
    s.rulingPlanet = u"Saturn"_s;
    s.positiveTraits = u"patient"_s;
    s.negativeTraits = u" stubborn "_s;
    s.luckyNumber = u"8"_s;
    s.luckyColor = u"brown"_s;
    s.luckyDay = u"Saturday"_s;
    s.compatibility = u"Taurus"_s;
    s.famousPersons = u"S1, S2"_s;
    s.birthStone = u"Garnet"_s;
    s.quality = u"Cardinal"_s;
    return r;
}

} // namespace

class TestComposeReport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void runs_data();
    void runs();
    void dateLines_data();
    void dateLines();
};

void TestComposeReport::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestComposeReport::runs_data()
{
    QTest::addColumn<Compose>("compose");
    QTest::addColumn<CurrentReading>("reading");
    QTest::addColumn<QList<ReportRun>>("expected");

    QTest::newRow("Chinese, full")
        << &composeChineseReport << fullReading()
        << QList<ReportRun>{
               emphasised(u"Name: Zoë Ann\r\n"_s, black),
               emphasised(u"Date of Birth: 1/12/1980\r\n\r\n"_s, black),
               emphasised(u"Sign: Goat\r\n\r\n"_s, blue),
               emphasised(u"Element: Earth\r\n\r\n"_s, blue),
               emphasised(u"Ruling Planet: Venus\r\n\r\n"_s, navy),
               emphasised(u"Positive Traits:  gentle, calm \r\n\r\n"_s, green),
               emphasised(u"Negative Traits: moody\r\n\r\n"_s, teal),
               emphasised(u"Most Compatible Sign: Rabbit\r\n\r\n"_s, maroon),
               emphasised(u"Least Compatible Sign: Ox\r\n\r\n"_s, olive),
               emphasised(u"Lucky Color: green\r\n\r\n"_s, purple),
               emphasised(u"GemStone: Sapphire\r\n\r\n"_s, magenta),
               emphasised(u"Energy: Yin\r\n\r\n"_s, maroon),
               emphasised(u"Favourable Season: Summer\r\n\r\n"_s, magenta),
               emphasised(u"Favourable Month: July\r\n\r\n"_s, green),
               emphasised(u"Famous Persons of this Star Sign are: C1, C2\r\n\r\n"_s, red),
           };
    QTest::newRow("Chinese, empty")
        << &composeChineseReport << CurrentReading{}
        << QList<ReportRun>{
               emphasised(u"Name: \r\n"_s, black),
               emphasised(u"Date of Birth: \r\n\r\n"_s, black),
               emphasised(u"Sign: \r\n\r\n"_s, blue),
               emphasised(u"Element: \r\n\r\n"_s, blue),
               emphasised(u"Ruling Planet: \r\n\r\n"_s, navy),
               emphasised(u"Positive Traits: \r\n\r\n"_s, green),
               emphasised(u"Negative Traits: \r\n\r\n"_s, teal),
               emphasised(u"Most Compatible Sign: \r\n\r\n"_s, maroon),
               emphasised(u"Least Compatible Sign: \r\n\r\n"_s, olive),
               emphasised(u"Lucky Color: \r\n\r\n"_s, purple),
               emphasised(u"GemStone: \r\n\r\n"_s, magenta),
               emphasised(u"Energy: \r\n\r\n"_s, maroon),
               emphasised(u"Favourable Season: \r\n\r\n"_s, magenta),
               emphasised(u"Favourable Month: \r\n\r\n"_s, green),
               emphasised(u"Famous Persons of this Star Sign are: \r\n\r\n"_s, red),
           };
    QTest::newRow("star sign, full")
        << &composeStarReport << fullReading()
        << QList<ReportRun>{
               emphasised(u"Name: Zoë Ann\r\n"_s, black),
               emphasised(u"Date of Birth: January 12, 1980\r\n\r\n\r\n\r\n"_s, black),
               emphasised(u"Element: Earth sign\r\n\r\n"_s, grey),
               emphasised(u"Ruling Planet: Saturn\r\n\r\n"_s, navy),
               emphasised(u"Positive Traits: patient\r\n\r\n"_s, green),
               emphasised(u"Negative Traits:  stubborn \r\n\r\n"_s, teal),
               emphasised(u"Lucky Number: 8\r\n\r\n"_s, maroon),
               emphasised(u"Lucky Color: brown\r\n\r\n"_s, purple),
               emphasised(u"Lucky Day: Saturday\r\n\r\n"_s, olive),
               emphasised(u"Compatibility: Taurus\r\n\r\n"_s, blue),
               emphasised(u"Famous Persons of this Star Sign are: S1, S2\r\n\r\n"_s, red),
               emphasised(u"Birth Stone: Garnet\r\n\r\n"_s, magenta),
               emphasised(u"Quality: Cardinal\r\n\r\n"_s, cyan),
           };
    QTest::newRow("star sign, empty")
        << &composeStarReport << CurrentReading{}
        << QList<ReportRun>{
               emphasised(u"Name: \r\n"_s, black),
               emphasised(u"Date of Birth:  , \r\n\r\n\r\n\r\n"_s, black),
               emphasised(u"Element: \r\n\r\n"_s, grey),
               emphasised(u"Ruling Planet: \r\n\r\n"_s, navy),
               emphasised(u"Positive Traits: \r\n\r\n"_s, green),
               emphasised(u"Negative Traits: \r\n\r\n"_s, teal),
               emphasised(u"Lucky Number: \r\n\r\n"_s, maroon),
               emphasised(u"Lucky Color: \r\n\r\n"_s, purple),
               emphasised(u"Lucky Day: \r\n\r\n"_s, olive),
               emphasised(u"Compatibility: \r\n\r\n"_s, blue),
               emphasised(u"Famous Persons of this Star Sign are: \r\n\r\n"_s, red),
               emphasised(u"Birth Stone: \r\n\r\n"_s, magenta),
               emphasised(u"Quality: \r\n\r\n"_s, cyan),
           };
}

void TestComposeReport::runs()
{
    QFETCH(Compose, compose);
    QFETCH(CurrentReading, reading);
    QFETCH(QList<ReportRun>, expected);

    QCOMPARE(compose(reading), expected);
}

// The Chinese date follows the locale's short date format with a four-digit
// year; the star-sign date is built from the stored texts whatever the locale.
void TestComposeReport::dateLines_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("chineseLine");
    QTest::addColumn<QString>("starLine");

    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale british(QLocale::English, QLocale::UnitedKingdom);
    QTest::newRow("US") << us << QDate(1980, 1, 12) << u"1/12/1980"_s << u"January 12, 1980"_s;
    QTest::newRow("US, single-digit day")
        << us << QDate(1980, 1, 5) << u"1/5/1980"_s << u"January 5, 1980"_s;
    QTest::newRow("US, last day of 2019")
        << us << QDate(2019, 12, 31) << u"12/31/2019"_s << u"December 31, 2019"_s;
    QTest::newRow("US, first day of 1900")
        << us << QDate(1900, 1, 1) << u"1/1/1900"_s << u"January 1, 1900"_s;
    QTest::newRow("German, last day of 2100")
        << german << QDate(2100, 12, 31) << u"31.12.2100"_s << u"December 31, 2100"_s;
    QTest::newRow("German") << german << QDate(1980, 1, 12) << u"12.01.1980"_s
                            << u"January 12, 1980"_s;
    QTest::newRow("British") << british << QDate(1936, 2, 3) << u"03/02/1936"_s
                             << u"February 3, 1936"_s;
}

void TestComposeReport::dateLines()
{
    QFETCH(QLocale, locale);
    QFETCH(QDate, date);
    QFETCH(QString, chineseLine);
    QFETCH(QString, starLine);

    CurrentReading reading;
    reading.birthDetails.dateOfBirth = date;

    const QLocale previous;
    QLocale::setDefault(locale);
    const QList<ReportRun> chinese = composeChineseReport(reading);
    const QList<ReportRun> star = composeStarReport(reading);
    QLocale::setDefault(previous);

    QCOMPARE(chinese.value(1).text, u"Date of Birth: "_s + chineseLine + u"\r\n\r\n"_s);
    QCOMPARE(star.value(1).text, u"Date of Birth: "_s + starLine + u"\r\n\r\n\r\n\r\n"_s);
}

QTEST_APPLESS_MAIN(TestComposeReport)
#include "tst_reports_compose.moc"
