#include "../support/fake_platform_services.h"
#include "../support/widgets.h"
#include "screens/main_screen.h"
#include "zodiac/date_texts.h"
#include "zodiquill_version.h"

#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace zodiquill;
using namespace Qt::StringLiterals;
using zodiquill::testing::FakePlatformServices;

Q_DECLARE_METATYPE(zodiquill::ReadingKind)

namespace {

struct Entries {
    QString name;
    int sex = -1;    // -1 none, 0 Male, 1 Female
    int option = -1; // -1 none, 0 Chinese Zodiac, 1 Star Signs
    QString day = QStringLiteral("1");
    QString month = QStringLiteral("January");
    QString year = QStringLiteral("1936");
};

// A main screen shown the way the user sees it, with handles on its controls.
struct MainScreenFixture {
    CurrentReading reading;
    FakePlatformServices services;
    MainScreen *screen = new MainScreen(reading, services);

    MainScreenFixture()
    {
        screen->show();
        screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen));
    }
    ~MainScreenFixture() { delete screen; }

    template <typename T> T *child(const char *name) const
    {
        return zodiquill::testing::child<T>(*screen, name);
    }

    void enter(const Entries &e)
    {
        child<QLineEdit>("nameEdit")->setText(e.name);
        if (e.sex >= 0)
            child<QRadioButton>(e.sex == 0 ? "maleButton" : "femaleButton")->setChecked(true);
        if (e.option >= 0)
            child<QRadioButton>(e.option == 0 ? "chineseButton" : "starButton")->setChecked(true);
        child<QComboBox>("dayList")->setCurrentText(e.day);
        child<QComboBox>("monthList")->setCurrentText(e.month);
        child<QComboBox>("yearList")->setCurrentText(e.year);
    }

    void pressProceed() { QTest::mouseClick(child<QPushButton>("proceedButton"), Qt::LeftButton); }
};

} // namespace

class TestMainScreen : public QObject {
    Q_OBJECT

private slots:
    void loadsWithItsDesign();
    void checksEntriesInOrder_data();
    void checksEntriesInOrder();
    void proceedStoresBirthDetailsAndReading_data();
    void proceedStoresBirthDetailsAndReading();
    void unusualNamesAreStoredTrimmed_data();
    void unusualNamesAreStoredTrimmed();
    void nameBoxTakesNoControlCharacters_data();
    void nameBoxTakesNoControlCharacters();
    void starReadingKeepsEarlierChineseReading();
    void promotionLabelsShareOnePlace();
    void leavesTheDesktopFontToOtherWindows();
};

void TestMainScreen::loadsWithItsDesign()
{
    MainScreenFixture m;
    QCOMPARE(m.screen->objectName(), u"mainScreen"_s);
    QCOMPARE(m.screen->windowTitle(), u"Zodiquill v"_s + QLatin1StringView(Version));

    auto *days = m.child<QComboBox>("dayList");
    auto *months = m.child<QComboBox>("monthList");
    auto *years = m.child<QComboBox>("yearList");
    QCOMPARE(days->count(), 31);
    QCOMPARE(days->itemText(30), u"31"_s);
    QCOMPARE(months->count(), 12);
    QCOMPARE(months->itemText(8), u"September"_s);
    QCOMPARE(years->count(), 201);
    for (int i = 0; i < years->count(); ++i)
        QCOMPARE(years->itemText(i), QString::number(1900 + i));
    for (QComboBox *list : {days, months, years})
        QVERIFY(!list->isEditable());
    // The screen opens on 1 January 1936.
    QCOMPARE(days->currentIndex(), 0);
    QCOMPARE(months->currentIndex(), 0);
    QCOMPARE(years->currentText(), u"1936"_s);
    for (const char *option : {"maleButton", "femaleButton", "chineseButton", "starButton"})
        QVERIFY(!m.child<QRadioButton>(option)->isChecked());
    QCOMPARE(m.child<QRadioButton>("maleButton")->text(), u"Male"_s);
    QCOMPARE(m.child<QRadioButton>("starButton")->text(), u"Star Signs"_s);
    QCOMPARE(m.child<QPushButton>("proceedButton")->text(), u"&Proceed"_s);
    QCOMPARE(m.child<QPushButton>("openButton")->text(), u"&Open Previously Saved Record"_s);
    QCOMPARE(m.child<QGroupBox>("noteBox")->title(), u"Note: "_s);
    QVERIFY(m.child<QLineEdit>("nameEdit")->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), m.child<QLineEdit>("nameEdit"));
    QCOMPARE(m.screen->minimumSize(), m.screen->maximumSize());
}

void TestMainScreen::checksEntriesInOrder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("sex");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus"); // empty: focus stays where it was

    const QString feb = u"Please Enter Correct Date Or Month!"_s;
    const QString thirty = u"Please Enter Correct Date Or Month !"_s;
    QTest::newRow("nothing entered") << "" << -1 << -1 << "1"
                                     << "January"
                                     << "1936"
                                     << "Please Enter Your Name"
                                     << "nameEdit";
    QTest::newRow("name only") << "Ann" << -1 << -1 << "31"
                               << "February"
                               << "1999"
                               << "Please Specify Your Sex"
                               << "proceedButton";
    QTest::newRow("no reading") << "Ann" << 1 << -1 << "31"
                                << "February"
                                << "1999"
                                << "Please Select One Option"
                                << "proceedButton";
    QTest::newRow("29 Feb 1999") << "Ann" << 1 << 0 << "29"
                                 << "February"
                                 << "1999" << feb << "";
    QTest::newRow("30 Feb 2000") << "Ann" << 1 << 0 << "30"
                                 << "February"
                                 << "2000" << feb << "";
    QTest::newRow("31 Feb 1996") << "Ann" << 0 << 1 << "31"
                                 << "February"
                                 << "1996" << feb << "";
    // The Gregorian rule: a century year is a leap year only when it divides by 400.
    QTest::newRow("29 Feb 1900") << "Ann" << 1 << 0 << "29"
                                 << "February"
                                 << "1900" << feb << "";
    QTest::newRow("29 Feb 2100") << "Ann" << 1 << 1 << "29"
                                 << "February"
                                 << "2100" << feb << "";
    QTest::newRow("30 Feb 2096") << "Ann" << 0 << 0 << "30"
                                 << "February"
                                 << "2096" << feb << "";
    QTest::newRow("31 Apr") << "Ann" << 0 << 1 << "31"
                            << "April"
                            << "1980" << thirty << "";
    QTest::newRow("31 Jun") << "Ann" << 0 << 1 << "31"
                            << "June"
                            << "1980" << thirty << "";
    QTest::newRow("31 Sep") << "Ann" << 0 << 1 << "31"
                            << "September"
                            << "1980" << thirty << "";
    QTest::newRow("31 Nov") << "Ann" << 0 << 1 << "31"
                            << "November"
                            << "1980" << thirty << "";
    QTest::newRow("29 Feb 1996 ok") << "Ann" << 0 << 0 << "29"
                                    << "February"
                                    << "1996"
                                    << ""
                                    << "";
    QTest::newRow("29 Feb 2000 ok") << "Ann" << 0 << 1 << "29"
                                    << "February"
                                    << "2000"
                                    << ""
                                    << "";
    QTest::newRow("29 Feb 1904 ok") << "Ann" << 1 << 0 << "29"
                                    << "February"
                                    << "1904"
                                    << ""
                                    << "";
    QTest::newRow("29 Feb 2096 ok") << "Ann" << 0 << 1 << "29"
                                    << "February"
                                    << "2096"
                                    << ""
                                    << "";
    QTest::newRow("28 Feb 2100 ok") << "Ann" << 1 << 0 << "28"
                                    << "February"
                                    << "2100"
                                    << ""
                                    << "";
    QTest::newRow("31 May ok") << "Ann" << 1 << 1 << "31"
                               << "May"
                               << "2019"
                               << ""
                               << "";
    QTest::newRow("blank name ok") << "   " << 1 << 1 << "1"
                                   << "January"
                                   << "1936"
                                   << ""
                                   << "";
}

void TestMainScreen::checksEntriesInOrder()
{
    QFETCH(QString, name);
    QFETCH(int, sex);
    QFETCH(int, option);
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    MainScreenFixture m;
    QSignalSpy accepted(m.screen, &MainScreen::proceedAccepted);
    m.enter({name, sex, option, day, month, year});
    m.child<QComboBox>("yearList")->setFocus();
    m.pressProceed();

    if (message.isEmpty()) {
        QVERIFY(m.services.messages.isEmpty());
        QCOMPARE(accepted.size(), 1);
        return;
    }
    QCOMPARE(m.services.messageTexts(), QStringList{message});
    QCOMPARE(m.services.messages.front().icon, MessageIcon::Information);
    QCOMPARE(accepted.size(), 0);
    QVERIFY(m.reading.birthDetails.name.isEmpty());         // nothing stored on refusal
    QCOMPARE(m.child<QLineEdit>("nameEdit")->text(), name); // entries kept
    // The mouse click moved the focus to Proceed; a date message leaves it there.
    const QString expectedFocus = focus.isEmpty() ? u"proceedButton"_s : focus;
    QCOMPARE(QApplication::focusWidget()->objectName(), expectedFocus);
}

void TestMainScreen::proceedStoresBirthDetailsAndReading_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("first");  // Chinese: element, star: sign
    QTest::addColumn<QString>("second"); // Chinese: animal, star: element

    QTest::newRow("Chinese 5 Mar 1980") << 0 << "5"
                                        << "March"
                                        << "1980" << QDate(1980, 3, 5) << "Metal"
                                        << "Monkey";
    QTest::newRow("Chinese 1 Jan 1936") << 0 << "1"
                                        << "January"
                                        << "1936" << QDate(1936, 1, 1) << "Wood"
                                        << "Pig";
    QTest::newRow("Chinese 31 Dec 2019") << 0 << "31"
                                         << "December"
                                         << "2019" << QDate(2019, 12, 31) << "Earth"
                                         << "Pig";
    QTest::newRow("Chinese 1 Feb 1900") << 0 << "1"
                                        << "February"
                                        << "1900" << QDate(1900, 2, 1) << "Metal"
                                        << "Rat";
    QTest::newRow("Chinese 12 Mar 2021") << 0 << "12"
                                         << "March"
                                         << "2021" << QDate(2021, 3, 12) << "Metal"
                                         << "Ox";
    QTest::newRow("Chinese 31 Dec 2100") << 0 << "31"
                                         << "December"
                                         << "2100" << QDate(2100, 12, 31) << "Metal"
                                         << "Monkey";
    QTest::newRow("star 31 Dec 2100") << 1 << "31"
                                      << "December"
                                      << "2100" << QDate(2100, 12, 31) << "Capricorn"
                                      << "Earth";
    QTest::newRow("star 1 Jan 1936") << 1 << "1"
                                     << "January"
                                     << "1936" << QDate(1936, 1, 1) << "Capricorn"
                                     << "Earth";
    QTest::newRow("star 29 Feb 2000") << 1 << "29"
                                      << "February"
                                      << "2000" << QDate(2000, 2, 29) << "Pisces"
                                      << "Water";
}

void TestMainScreen::proceedStoresBirthDetailsAndReading()
{
    QFETCH(int, option);
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QDate, date);
    QFETCH(QString, first);
    QFETCH(QString, second);

    MainScreenFixture m;
    QSignalSpy accepted(m.screen, &MainScreen::proceedAccepted);
    m.enter({u"  Grace Hopper "_s, 1, option, day, month, year});
    m.pressProceed();

    QCOMPARE(accepted.size(), 1);
    const BirthDetails &b = m.reading.birthDetails;
    QCOMPARE(b.name, u"Grace Hopper"_s);
    QCOMPARE(b.sex, Sex::Female);
    QCOMPARE(b.dateOfBirth, date);
    // Written back as the lists show it.
    const DateTexts texts = dateTexts(b.dateOfBirth);
    QCOMPARE(texts.day, day);
    QCOMPARE(texts.month, month);
    QCOMPARE(texts.year, year);
    if (option == 0) {
        QCOMPARE(accepted.front().front().value<ReadingKind>(), ReadingKind::Chinese);
        QCOMPARE(nameOrEmpty(m.reading.chineseReading.element), first);
        QCOMPARE(nameOrEmpty(m.reading.chineseReading.animal), second);
        QVERIFY(!m.reading.chineseReading.positiveTraits.isEmpty());
        QVERIFY(!m.reading.chineseReading.elementText.isEmpty());
        QVERIFY(!m.reading.starReading.sign);
    } else {
        QCOMPARE(accepted.front().front().value<ReadingKind>(), ReadingKind::Star);
        QCOMPARE(nameOrEmpty(m.reading.starReading.sign), first);
        QCOMPARE(m.reading.starReading.element, second);
        QVERIFY(!m.reading.chineseReading.animal);
    }
}

void TestMainScreen::unusualNamesAreStoredTrimmed_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("blanks only") << "    "
                                 << "";
    QTest::newRow("longest a line edit takes") << QString(32767, u'x') << QString(32767, u'x');
    QTest::newRow("Greek") << u" Αλέξανδρος "_s << u"Αλέξανδρος"_s;
    QTest::newRow("Chinese") << u"李小龙"_s << u"李小龙"_s;
    QTest::newRow("emoji") << u"Zoë 🌟"_s << u"Zoë 🌟"_s;
}

void TestMainScreen::unusualNamesAreStoredTrimmed()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    MainScreenFixture m;
    m.enter({typed, 0, 1});
    m.pressProceed();
    QVERIFY(m.services.messages.isEmpty());
    QCOMPARE(m.reading.birthDetails.name, stored);
    QCOMPARE(m.reading.birthDetails.sex, Sex::Male);
    QCOMPARE(m.reading.starReading.sign, StarSign::Capricorn);
}

void TestMainScreen::nameBoxTakesNoControlCharacters_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    for (const char *how : {"pasted", "set"}) {
        QTest::addRow("%s: tab and line breaks", how)
            << QString::fromLatin1(how) << u"Ada\tLove\r\nlace"_s << u"Ada Love  lace"_s;
        QTest::addRow("%s: other controls", how)
            << QString::fromLatin1(how) << u"A\u0007d\u001Ba\u0085"_s << u"A d a "_s;
        QTest::addRow("%s: line and paragraph separators", how)
            << QString::fromLatin1(how) << u"Ann\u2028Lee\u2029"_s << u"Ann Lee "_s;
        // Letters, blanks and marks that are not control characters stay.
        QTest::addRow("%s: no control characters", how)
            << QString::fromLatin1(how) << u"Zoë  Ødegård"_s << u"Zoë  Ødegård"_s;
    }
}

void TestMainScreen::nameBoxTakesNoControlCharacters()
{
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    MainScreenFixture m;
    auto *name = m.child<QLineEdit>("nameEdit");
    name->setFocus();
    if (how == u"pasted") {
        QGuiApplication::clipboard()->setText(text);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    } else {
        name->setText(text);
    }
    QCOMPARE(name->text(), shown);

    m.enter({QString(), 1, 0});
    name->setText(text);
    m.pressProceed();
    QVERIFY(m.services.messages.isEmpty());
    QCOMPARE(m.reading.birthDetails.name, shown.trimmed());
}

void TestMainScreen::starReadingKeepsEarlierChineseReading()
{
    CurrentReading reading;
    FakePlatformServices services;
    {
        MainScreen first(reading, services);
        first.findChild<QLineEdit *>(u"nameEdit"_s)->setText(u"Ann"_s);
        first.findChild<QRadioButton *>(u"femaleButton"_s)->setChecked(true);
        first.findChild<QRadioButton *>(u"chineseButton"_s)->setChecked(true);
        first.findChild<QComboBox *>(u"yearList"_s)->setCurrentText(u"1980"_s);
        first.findChild<QComboBox *>(u"monthList"_s)->setCurrentText(u"March"_s);
        first.proceed();
    }
    const ChineseReading chinese = reading.chineseReading;
    QCOMPARE(chinese.animal, Animal::Monkey);
    {
        MainScreen second(reading, services);
        second.findChild<QLineEdit *>(u"nameEdit"_s)->setText(u"Bob"_s);
        second.findChild<QRadioButton *>(u"maleButton"_s)->setChecked(true);
        second.findChild<QRadioButton *>(u"starButton"_s)->setChecked(true);
        second.findChild<QComboBox *>(u"monthList"_s)->setCurrentText(u"August"_s);
        second.proceed();
    }
    QCOMPARE(reading.birthDetails.name, u"Bob"_s);
    QCOMPARE(reading.starReading.sign, StarSign::Leo);
    QCOMPARE(reading.chineseReading.animal, chinese.animal);
    QCOMPARE(reading.chineseReading.element, chinese.element);
    QCOMPARE(reading.chineseReading.positiveTraits, chinese.positiveTraits);
}

void TestMainScreen::promotionLabelsShareOnePlace()
{
    MainScreenFixture m;
    auto *coBrand = m.child<QWidget>("coBrandLink");
    auto *fullBrand = m.child<QWidget>("fullBrandLink");
    QCOMPARE(coBrand->geometry(), fullBrand->geometry());
    const QPoint centre = fullBrand->geometry().center();
    auto *frame = m.child<QWidget>("promotionBox");

    m.screen->bringToFront(MainScreen::PromotionLabel::CoBrand);
    QCOMPARE(frame->childAt(centre), coBrand);
    QSignalSpy pages(m.screen, &MainScreen::pageRequested);
    QTest::mouseClick(frame->childAt(centre), Qt::LeftButton);
    m.screen->bringToFront(MainScreen::PromotionLabel::FullBrand);
    QCOMPARE(frame->childAt(centre), fullBrand);
    QTest::mouseClick(frame->childAt(centre), Qt::LeftButton);
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages.at(0).front().value<Page>(), Page::CoBrand);
    QCOMPARE(pages.at(1).front().value<Page>(), Page::FullBrand);
}

void TestMainScreen::leavesTheDesktopFontToOtherWindows()
{
    // The screen borrows the application's font while its controls are made;
    // message boxes and Qt's dialogs keep the desktop's afterwards.
    const QFont desktop = QApplication::font();
    const QFont messages = QApplication::font("QMessageBox");
    MainScreenFixture m;
    QCOMPARE(QApplication::font(), desktop);
    QCOMPARE(QApplication::font("QMessageBox"), messages);
    QWidget other;
    QCOMPARE(other.font(), desktop);
    // Its own controls are in the screen's font, the name box included.
    auto *name = m.child<QLineEdit>("nameEdit");
    QCOMPARE(name->font(), m.screen->font());
    QVERIFY(name->font() != desktop);
}

QTEST_MAIN(TestMainScreen)
#include "tst_main_screen.moc"
