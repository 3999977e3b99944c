#include "../support/widgets.h"
#include "content/chinese_sign_description.h"
#include "content/star_sign_description.h"
#include "screens/chinese_reading_screen.h"
#include "screens/star_reading_screen.h"
#include "zodiac/reading_kind.h"
#include "zodiquill_version.h"

#include <QAction>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace zodiquill;
using namespace Qt::StringLiterals;
using zodiquill::testing::child;

Q_DECLARE_METATYPE(zodiquill::Sex)

namespace {

CurrentReading chineseReading(Sex sex, QDate born, ChineseSign sign)
{
    CurrentReading r;
    r.birthDetails = {u"Ann Lee"_s, sex, born};
    r.chineseReading = describeChineseSign(sign);
    return r;
}

// With no sign, the reading has the birth details alone.
CurrentReading starReading(Sex sex, std::optional<StarSign> sign)
{
    CurrentReading r;
    r.birthDetails = {u"Ann Lee"_s, sex, QDate(1980, 1, 12)};
    if (sign)
        r.starReading = describeStarSign(*sign);
    return r;
}

// A box shows its text whole: one-line boxes hold it, multi-line boxes scroll.
bool showsWhole(QPlainTextEdit *box, const QString &text)
{
    return box->toPlainText() == text && box->isReadOnly();
}

} // namespace

class TestResultScreens : public QObject {
    Q_OBJECT

private slots:
    void titleRule_data();
    void titleRule();
    void chineseScreenShowsTheReading_data();
    void chineseScreenShowsTheReading();
    void emptyChineseReadingStillOpens();
    void longNameKeepsTheWindowInShape_data();
    void longNameKeepsTheWindowInShape();
    void starScreenShowsPictureBySign_data();
    void starScreenShowsPictureBySign();
    void emptySignShowsNoPicture();
    void commandsAreReported_data();
    void commandsAreReported();
    void menusListTheirItemsWithNamedSeparators();
    void leaveTheDesktopFontToOtherWindows_data();
    void leaveTheDesktopFontToOtherWindows();
};

void TestResultScreens::titleRule_data()
{
    QTest::addColumn<Sex>("sex");
    QTest::addColumn<QString>("shown");
    // A record's "male" or empty sex is Female (tst_open_saved_record).
    QTest::newRow("Male") << Sex::Male << "Mr. Ann Lee";
    QTest::newRow("Female") << Sex::Female << "Ms. / Mrs. Ann Lee";
}

void TestResultScreens::titleRule()
{
    QFETCH(Sex, sex);
    QFETCH(QString, shown);
    ChineseReadingScreen chinese(
        chineseReading(sex, QDate(1980, 3, 5), {Element::Metal, Animal::Monkey}));
    QCOMPARE(child<QLabel>(chinese, "nameLabel")->text(), shown);
    StarReadingScreen star(starReading(sex, StarSign::Leo));
    QCOMPARE(child<QLabel>(star, "nameLabel")->text(), shown);
}

void TestResultScreens::chineseScreenShowsTheReading_data()
{
    QTest::addColumn<QDate>("born");
    QTest::newRow("1900") << QDate(1900, 1, 1);
    QTest::newRow("1936") << QDate(1936, 1, 1);
    QTest::newRow("2019") << QDate(2019, 12, 31);
    QTest::newRow("2100") << QDate(2100, 12, 31);
    QTest::newRow("leap day") << QDate(1996, 2, 29);
}

void TestResultScreens::chineseScreenShowsTheReading()
{
    QFETCH(QDate, born);
    const CurrentReading r = chineseReading(Sex::Male, born, {Element::Metal, Animal::Monkey});
    ChineseReadingScreen screen(r);
    screen.show();
    const ChineseReading &c = r.chineseReading;

    QCOMPARE(screen.objectName(), u"chineseReadingScreen"_s);
    QCOMPARE(screen.windowTitle(), u"Zodiquill v"_s + QLatin1StringView(Version));
    QCOMPARE(child<QGroupBox>(screen, "signBox")->title(), u"Monkey"_s);
    QCOMPARE(child<QLabel>(screen, "animalLabel")->text(), u"Monkey"_s);
    QCOMPARE(child<QLabel>(screen, "elementLabel")->text(), u"Metal"_s);
    QVERIFY(showsWhole(child<QPlainTextEdit>(screen, "elementTextBox"), c.elementText));
    QVERIFY(showsWhole(child<QPlainTextEdit>(screen, "positiveTraitsBox"), c.positiveTraits));
    QCOMPARE(c.positiveTraits.size(), 998);
    QVERIFY(showsWhole(child<QPlainTextEdit>(screen, "negativeTraitsBox"), c.negativeTraits));
    QVERIFY(showsWhole(child<QPlainTextEdit>(screen, "famousPeopleBox"), c.famousPersons));
    const QStringList oneLine{
        c.rulingPlanet, c.luckyColor, c.gemStone,           c.energy,
        c.luckySeason,  c.luckyMonth, c.mostCompatibleSign, c.leastCompatibleSign};
    const char *boxes[] = {"rulingPlanetBox",   "luckyColorBox",     "gemStoneBox",
                           "energyBox",         "luckySeasonBox",    "luckyMonthBox",
                           "mostCompatibleBox", "leastCompatibleBox"};
    for (int i = 0; i < oneLine.size(); ++i) {
        QCOMPARE(child<QLineEdit>(screen, boxes[i])->text(), oneLine[i]);
        QVERIFY(child<QLineEdit>(screen, boxes[i])->isReadOnly());
    }

    // The long paragraph scrolls inside its box.
    QVERIFY(child<QPlainTextEdit>(screen, "positiveTraitsBox")->verticalScrollBar()->maximum() > 0);

    auto *calendar = child<QCalendarWidget>(screen, "birthCalendar");
    QCOMPARE(calendar->selectedDate(), born);
    QCOMPARE(calendar->monthShown(), born.month());
    QCOMPARE(calendar->yearShown(), born.year());
    calendar->setSelectedDate(born.addDays(1)); // the user cannot pick another day
    QCOMPARE(calendar->selectedDate(), born);
}

void TestResultScreens::emptyChineseReadingStillOpens()
{
    CurrentReading empty;
    ChineseReadingScreen screen(empty);
    screen.show();
    QVERIFY(child<QGroupBox>(screen, "signBox")->title().isEmpty());
    QVERIFY(child<QLabel>(screen, "animalLabel")->text().isEmpty());
    QVERIFY(child<QLineEdit>(screen, "rulingPlanetBox")->text().isEmpty());
    QVERIFY(child<QPlainTextEdit>(screen, "positiveTraitsBox")->toPlainText().isEmpty());
    QCOMPARE(child<QLabel>(screen, "nameLabel")->text(), u"Ms. / Mrs. "_s);
}

void TestResultScreens::longNameKeepsTheWindowInShape_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("shortened");
    QTest::newRow("two words") << u"Ann Lee"_s << false;
    QTest::newRow("long but wraps")
        << u"Maria Dolores Alejandra de la Santisima Trinidad"_s << false;
    QTest::newRow("32767 letters") << QString(32767, u'x') << true;
    QTest::newRow("emoji and Chinese") << u"🌟 李小龙 🌟"_s << false;
}

void TestResultScreens::longNameKeepsTheWindowInShape()
{
    QFETCH(QString, name);
    QFETCH(bool, shortened);
    CurrentReading r =
        chineseReading(Sex::Male, QDate(1980, 3, 5), {Element::Metal, Animal::Monkey});
    r.birthDetails.name = name;
    ChineseReadingScreen chinese(r);
    CurrentReading s = starReading(Sex::Male, StarSign::Leo);
    s.birthDetails.name = name;
    StarReadingScreen star(s);
    for (QMainWindow *screen :
         {static_cast<QMainWindow *>(&chinese), static_cast<QMainWindow *>(&star)}) {
        screen->show();
        auto *label = child<QLabel>(*screen, "nameLabel");
        const QString titled = u"Mr. "_s + name;
        QCOMPARE(label->toolTip(), titled);
        QCOMPARE(label->text() != titled, shortened);
        QVERIFY(label->width() <= 206);
        QVERIFY(screen->width() < 900);
        QVERIFY(screen->height() < 900);
    }
}

void TestResultScreens::starScreenShowsPictureBySign_data()
{
    QTest::addColumn<QString>("sign");
    QTest::addColumn<int>("position");
    QTest::newRow("Aries") << "Aries" << 1;
    QTest::newRow("Leo") << "Leo" << 5;
    QTest::newRow("Pisces") << "Pisces" << 12;
}

void TestResultScreens::starScreenShowsPictureBySign()
{
    QFETCH(QString, sign);
    QFETCH(int, position);
    const CurrentReading r = starReading(Sex::Female, StarSign(position - 1));
    StarReadingScreen screen(r);
    screen.show();

    QCOMPARE(screen.objectName(), u"starReadingScreen"_s);
    QCOMPARE(child<QGroupBox>(screen, "signBox")->title(), sign);
    QCOMPARE(child<QLabel>(screen, "signLabel")->text(), sign);
    QCOMPARE(child<QLineEdit>(screen, "elementBox")->text(), r.starReading.element);
    QCOMPARE(child<QLineEdit>(screen, "qualityBox")->text(), r.starReading.quality);
    QVERIFY(showsWhole(child<QPlainTextEdit>(screen, "positiveTraitsBox"),
                       r.starReading.positiveTraits));

    const QPixmap shown = child<QLabel>(screen, "signPicture")->pixmap();
    QVERIFY(!shown.isNull());
    const QImage expected = QImage(StarReadingScreen::starSignPicture(StarSign(position - 1)));
    QVERIFY(!expected.isNull());
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_RGB32),
             expected.convertToFormat(QImage::Format_RGB32));
}

void TestResultScreens::emptySignShowsNoPicture()
{
    const CurrentReading r = starReading(Sex::Male, std::nullopt);
    StarReadingScreen screen(r);
    screen.show();
    QVERIFY(child<QLabel>(screen, "signPicture")->pixmap().isNull());
    QVERIFY(child<QLabel>(screen, "signLabel")->text().isEmpty());
    QVERIFY(child<QGroupBox>(screen, "signBox")->title().isEmpty());
    QVERIFY(child<QLineEdit>(screen, "elementBox")->text().isEmpty());
    QVERIFY(!child<QLabel>(screen, "birthDateLabel")->text().isEmpty());
    QVERIFY(child<QLabel>(screen, "birthDateLabel")->text().contains(u"1980"_s));
}

namespace {

// What pressing a control of a result screen reports.
enum class Reported { Print, Back, About, Page, Closed };

std::unique_ptr<ResultScreen> resultScreen(ReadingKind kind)
{
    if (kind == ReadingKind::Chinese)
        return std::make_unique<ChineseReadingScreen>(
            chineseReading(Sex::Male, QDate(1980, 3, 5), {Element::Metal, Animal::Monkey}));
    return std::make_unique<StarReadingScreen>(starReading(Sex::Male, StarSign::Leo));
}

} // namespace

void TestResultScreens::commandsAreReported_data()
{
    QTest::addColumn<ReadingKind>("kind");
    QTest::addColumn<QString>("control");
    QTest::addColumn<Reported>("reported");
    QTest::addColumn<Page>("page"); // for Reported::Page

    const struct {
        const char *control;
        Reported reported;
        Page page;
    } commands[] = {
        {"printButton", Reported::Print, {}},
        {"printAction", Reported::Print, {}},
        {"backButton", Reported::Back, {}},
        {"backAction", Reported::Back, {}},
        {"exitButton", Reported::Closed, {}},
        {"exitAction", Reported::Closed, {}},
        {"aboutAction", Reported::About, {}},
        {"onlineHelpAction", Reported::Page, Page::OnlineHelp},
        {"visitAction", Reported::Page, Page::HomePage},
        {"updateAction", Reported::Page, Page::DownloadPage},
        {"forumLink", Reported::Page, Page::HomePage},
        {"fullBrandLink", Reported::Page, Page::FullBrand},
        {"coBrandLink", Reported::Page, Page::CoBrand},
    };
    for (const auto &[kind, screen] :
         {std::pair(ReadingKind::Chinese, "Chinese"), std::pair(ReadingKind::Star, "star")}) {
        for (const auto &c : commands) {
            QTest::addRow("%s %s", screen, c.control)
                << kind << QString::fromLatin1(c.control) << c.reported << c.page;
        }
    }
}

void TestResultScreens::commandsAreReported()
{
    QFETCH(ReadingKind, kind);
    QFETCH(QString, control);
    QFETCH(Reported, reported);
    QFETCH(Page, page);
    const std::unique_ptr<ResultScreen> screen = resultScreen(kind);
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    QSignalSpy print(screen.get(), &ResultScreen::printRequested);
    QSignalSpy back(screen.get(), &ResultScreen::backRequested);
    QSignalSpy about(screen.get(), &ResultScreen::aboutRequested);
    QSignalSpy pages(screen.get(), &ResultScreen::pageRequested);
    QSignalSpy closed(screen.get(), &ResultScreen::closed);

    const QByteArray name = control.toLatin1();
    if (control.endsWith(u"Action"_s)) {
        auto *action = child<QAction>(*screen, name.constData());
        QVERIFY(action->isEnabled());
        action->trigger();
    } else {
        QWidget *widget = child<QWidget>(*screen, name.constData());
        QTest::mouseClick(widget, Qt::LeftButton);
    }

    QCOMPARE(print.size(), reported == Reported::Print ? 1 : 0);
    QCOMPARE(back.size(), reported == Reported::Back ? 1 : 0);
    QCOMPARE(about.size(), reported == Reported::About ? 1 : 0);
    QCOMPARE(closed.size(), reported == Reported::Closed ? 1 : 0);
    QCOMPARE(screen->isVisible(), reported != Reported::Closed);
    QCOMPARE(pages.size(), reported == Reported::Page ? 1 : 0);
    if (reported == Reported::Page)
        QCOMPARE(pages.at(0).at(0).value<Page>(), page);
}

void TestResultScreens::menusListTheirItemsWithNamedSeparators()
{
    for (ReadingKind kind : {ReadingKind::Chinese, ReadingKind::Star}) {
        const std::unique_ptr<ResultScreen> screen = resultScreen(kind);
        // Not offered yet: the item is there, greyed out.
        QVERIFY(!child<QAction>(*screen, "makeMoneyAction")->isEnabled());
        const auto entries = [&](const char *menu) {
            QStringList names;
            for (QAction *action : child<QMenu>(*screen, menu)->actions())
                names.append(action->objectName() + (action->isSeparator() ? u" -"_s : u""_s));
            return names;
        };
        QCOMPARE(entries("fileMenu"), (QStringList{u"printAction"_s, u"backAction"_s,
                                                   u"fileSeparator -"_s, u"exitAction"_s}));
        QCOMPARE(entries("helpMenu"),
                 (QStringList{u"onlineHelpAction"_s, u"visitAction"_s, u"helpLinksSeparator -"_s,
                              u"updateAction"_s, u"helpAboutSeparator -"_s, u"aboutAction"_s}));
    }
}

void TestResultScreens::leaveTheDesktopFontToOtherWindows_data()
{
    QTest::addColumn<ReadingKind>("kind");
    QTest::newRow("Chinese") << ReadingKind::Chinese;
    QTest::newRow("star") << ReadingKind::Star;
}

void TestResultScreens::leaveTheDesktopFontToOtherWindows()
{
    // A screen borrows the application's font while its controls are made;
    // message boxes and Qt's dialogs keep the desktop's afterwards.
    QFETCH(ReadingKind, kind);
    const QFont desktop = QApplication::font();
    const QFont messages = QApplication::font("QMessageBox");
    const std::unique_ptr<ResultScreen> screen = resultScreen(kind);
    QCOMPARE(QApplication::font(), desktop);
    QCOMPARE(QApplication::font("QMessageBox"), messages);
    QWidget other;
    QCOMPARE(other.font(), desktop);
    const QList<QLineEdit *> fields = screen->findChildren<QLineEdit *>();
    QVERIFY(!fields.isEmpty());
    for (const QLineEdit *field : fields)
        QCOMPARE(field->font().family(), screen->font().family());
}

QTEST_MAIN(TestResultScreens)
#include "tst_result_screens.moc"
