// Keys, focus and what a screen reader is told, in every window.

#include "../support/example_reading.h"
#include "../support/fake_platform_services.h"
#include "../support/widgets.h"
#include "content/make_reading.h"
#include "screens/about_window.h"
#include "screens/chinese_reading_screen.h"
#include "screens/focus_ring.h"
#include "screens/link_label.h"
#include "screens/main_screen.h"
#include "screens/readable_colours.h"
#include "screens/report_window.h"
#include "screens/star_reading_screen.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>

#include <memory>
#include <tuple>

using namespace zodiquill;
using namespace Qt::StringLiterals;
using zodiquill::testing::breaksBetween;
using zodiquill::testing::child;
using zodiquill::testing::exampleReading;
using zodiquill::testing::FakePlatformServices;

Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

// Every window of the program, by a short name, made as the program makes it.
struct Windows {
    CurrentReading reading = exampleReading();
    FakePlatformServices services;

    QWidget *open(const QString &which)
    {
        QWidget *window = nullptr;
        if (which == u"main"_s)
            window = new MainScreen(reading, services);
        else if (which == u"chinese"_s)
            window = new ChineseReadingScreen(reading);
        else if (which == u"star"_s)
            window = new StarReadingScreen(reading);
        else if (which == u"chinese report"_s)
            window = new ReportWindow(ReadingKind::Chinese, reading, services, services);
        else if (which == u"star report"_s)
            window = new ReportWindow(ReadingKind::Star, reading, services, services);
        else if (which == u"about"_s)
            window = new AboutWindow;
        else
            qFatal("no window %s", qPrintable(which));
        return window;
    }
};

const QStringList AllWindows{u"main"_s,           u"chinese"_s,     u"star"_s,
                             u"chinese report"_s, u"star report"_s, u"about"_s};

// Shows the window and makes it the active one, as it is when the user
// opens it.
bool showActive(QWidget *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// Every interface reachable from the window's by walking down its children,
// the way a screen reader learns the window.
void collect(QAccessibleInterface *node, QList<QObject *> &found, int depth = 0)
{
    if (!node || depth > 40)
        return;
    found.append(node->object());
    for (int i = 0; i < node->childCount(); ++i)
        collect(node->child(i), found, depth + 1);
}

QList<QObject *> accessibleTree(QWidget *window)
{
    QList<QObject *> found;
    collect(QAccessible::queryAccessibleInterface(window), found);
    return found;
}

// The controls Tab visits, in order, once round from the focused one.
QList<QWidget *> tabCycle(QWidget *window)
{
    QWidget *start = QApplication::focusWidget();
    QList<QWidget *> visited{start};
    for (int i = 0; i < 60; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        if (!now || now == start || visited.contains(now))
            break;
        if (now->window() == window)
            visited.append(now);
    }
    return visited;
}

QPalette darkPalette()
{
    QPalette p(QColor(53, 53, 53));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(42, 42, 42));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::ButtonText, Qt::white);
    return p;
}

// The key the platform gives to a standard command.
QKeyCombination standardKey(QKeySequence::StandardKey key)
{
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
    return bindings.isEmpty() ? QKeyCombination() : bindings.first()[0];
}

} // namespace

class TestKeysAndAccess : public QObject {
    Q_OBJECT

private slots:
    void init() { QApplication::setPalette(QApplication::style()->standardPalette()); }

    void everyControlSaysWhatItIs_data();
    void everyControlSaysWhatItIs();
    void everyWindowIsAWindow_data();
    void everyWindowIsAWindow();
    void noFocusableControlIsLeftOut_data();
    void noFocusableControlIsLeftOut();
    void listsSpeakTheirNameAndValue();
    void linkPressActionDoesWhatAClickDoes();
    void onlyTheOfferInFrontIsReachable_data();
    void onlyTheOfferInFrontIsReachable();
    void windowsOpenOnTheirWork_data();
    void windowsOpenOnTheirWork();
    void enterAndSpaceDoTheExpected_data();
    void enterAndSpaceDoTheExpected();
    void menuCommandsHaveStandardKeys_data();
    void menuCommandsHaveStandardKeys();
    void focusIsSeenOnEveryKindOfControl_data();
    void focusIsSeenOnEveryKindOfControl();
    void focusedLinkShowsAFrameInEveryStyle_data();
    void focusedLinkShowsAFrameInEveryStyle();
    void linkWrapsLikeAParagraph();
    void linkMeasuresEachWidthAsIfFirst_data();
    void linkMeasuresEachWidthAsIfFirst();
    void contrastRatioFollowsLuminance();
    void programColoursReadInBothPalettes_data();
    void programColoursReadInBothPalettes();
    void reportIsAWhitePage_data();
    void reportIsAWhitePage();
    void calendarSpeaksEnglishInShortDayNames();
    void famousPersonsShowWholeLines_data();
    void famousPersonsShowWholeLines();
    void captionsSitOnTheirFieldsLine_data();
    void captionsSitOnTheirFieldsLine();
    void dateFormatNoteKeepsTheFormatWhole();
    void longNameIsMeasuredInTheBoldFont();
};

void TestKeysAndAccess::everyControlSaysWhatItIs_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("action"); // one action it must offer, or empty

    using R = QAccessible;
    const QString press = QAccessibleActionInterface::pressAction();
    const QString toggle = QAccessibleActionInterface::toggleAction();
    const QString menu = QAccessibleActionInterface::showMenuAction();
    const QString fullOffer = u"Home Business Opportunity. Start your own Internet business and "
                              u"make money online. Get this software fully branded for your "
                              u"website. Click here for more details."_s;
    const QString coOffer = u"Own a web site? Put your site's name and link into this program "
                            u"and hand it out to your visitors. The help explains how it works. "
                            u"Click here for more information on co-branding."_s;
    const QString banner = u"Visit www.zodiquill.example, the most popular online astrology "
                           u"forum, and join the conversation."_s;
    const struct Row {
        const char *window;
        const char *control;
        QAccessible::Role role;
        QString name;
        QString action;
    } rows[] = {
        {"main", "forumLink", R::Link,
         u"Talk astrology with other readers in our free online discussion forum. Ask "
         u"questions, share your readings and learn from each other. Visit us at "
         u"www.zodiquill.example"_s,
         press},
        {"main", "nameEdit", R::EditableText, u"Name"_s, {}},
        {"main", "monthList", R::ComboBox, u"January"_s, menu},
        {"main", "dayList", R::ComboBox, u"1"_s, menu},
        {"main", "yearList", R::ComboBox, u"1936"_s, menu},
        {"main", "maleButton", R::RadioButton, u"Male"_s, toggle},
        {"main", "femaleButton", R::RadioButton, u"Female"_s, toggle},
        {"main", "optionBox", R::Grouping, u"Option"_s, {}},
        {"main", "chineseButton", R::RadioButton, u"Chinese Zodiac"_s, toggle},
        {"main", "starButton", R::RadioButton, u"Star Signs"_s, toggle},
        {"main", "proceedButton", R::Button, u"Proceed"_s, press},
        {"main", "openButton", R::Button, u"Open Previously Saved Record"_s, press},
        {"main", "fullBrandLink", R::Link, fullOffer, press},
        {"chinese", "forumLink", R::Link, banner, press},
        {"chinese", "elementTextBox", R::EditableText, u"About your element"_s, {}},
        {"chinese", "qt_calendar_calendarview", R::Table, u"Your Date of Birth"_s, {}},
        {"chinese", "rulingPlanetBox", R::EditableText, u"Ruling Planet"_s, {}},
        {"chinese", "positiveTraitsBox", R::EditableText, u"Positive Traits"_s, {}},
        {"chinese", "negativeTraitsBox", R::EditableText, u"Negative Traits"_s, {}},
        {"chinese", "luckyColorBox", R::EditableText, u"Lucky Color"_s, {}},
        {"chinese", "gemStoneBox", R::EditableText, u"GemStone"_s, {}},
        {"chinese", "energyBox", R::EditableText, u"Energy"_s, {}},
        {"chinese", "luckySeasonBox", R::EditableText, u"Lucky Seasons"_s, {}},
        {"chinese", "luckyMonthBox", R::EditableText, u"Lucky Month"_s, {}},
        {"chinese", "mostCompatibleBox", R::EditableText, u"Most Compatible Sign"_s, {}},
        {"chinese", "leastCompatibleBox", R::EditableText, u"Least Compatible Sign"_s, {}},
        {"chinese",
         "famousPeopleBox",
         R::EditableText,
         u"Famous Personalities Born Under this Sign"_s,
         {}},
        {"chinese", "printButton", R::Button, u"Print"_s, press},
        {"chinese", "exitButton", R::Button, u"Exit"_s, press},
        {"chinese", "backButton", R::Button, u"Back"_s, press},
        {"chinese", "coBrandLink", R::Link, coOffer, press},
        {"star", "forumLink", R::Link, banner, press},
        {"star", "elementBox", R::EditableText, u"Element"_s, {}},
        {"star", "rulingPlanetBox", R::EditableText, u"Ruling Planet"_s, {}},
        {"star", "positiveTraitsBox", R::EditableText, u"Positive Traits"_s, {}},
        {"star", "negativeTraitsBox", R::EditableText, u"Negative Traits"_s, {}},
        {"star", "luckyNumberBox", R::EditableText, u"Lucky Number"_s, {}},
        {"star", "luckyColorBox", R::EditableText, u"Lucky Color"_s, {}},
        {"star", "luckyDayBox", R::EditableText, u"Lucky Day"_s, {}},
        {"star", "compatibilityBox", R::EditableText, u"Compatibility"_s, {}},
        {"star",
         "famousPeopleBox",
         R::EditableText,
         u"Famous Personalities Born Under this Sign"_s,
         {}},
        {"star", "birthStoneBox", R::EditableText, u"BirthStone"_s, {}},
        {"star", "qualityBox", R::EditableText, u"Quality"_s, {}},
        {"star", "printButton", R::Button, u"Print"_s, press},
        {"star", "exitButton", R::Button, u"Exit"_s, press},
        {"star", "backButton", R::Button, u"Back"_s, press},
        {"star", "coBrandLink", R::Link, coOffer, press},
        {"chinese report", "forumLink", R::Link, u"The most popular online astrology forum"_s,
         press},
        {"chinese report", "reportView", R::EditableText, u"Report"_s, {}},
        {"chinese report", "saveButton", R::Button, u"Save"_s, press},
        {"chinese report", "printButton", R::Button, u"Print"_s, press},
        {"chinese report", "forumAddressLink", R::Link,
         u"Come and visit our forum at www.zodiquill.example"_s, press},
        {"chinese report", "fullBrandLink", R::Link, fullOffer, press},
        {"star report", "forumLink", R::Link, u"The most popular online astrology forum"_s, press},
        {"star report", "reportView", R::EditableText, u"Report"_s, {}},
        {"star report", "saveButton", R::Button, u"Save"_s, press},
        {"star report", "printButton", R::Button, u"Print"_s, press},
        {"star report", "forumAddressLink", R::Link,
         u"Come and visit our forum at www.zodiquill.example"_s, press},
        {"star report", "fullBrandLink", R::Link, fullOffer, press},
        {"about", "okButton", R::Button, u"OK"_s, press},
        {"about", "homePageLink", R::Link, u"Click here to visit https://www.zodiquill.example"_s,
         press},
        {"about", "brandingDetailsLink", R::Link, u"Click here for more details."_s, press},
        {"about", "topRule", R::Separator, u""_s, {}},
        {"about", "bottomRule", R::Separator, u""_s, {}},
        {"chinese", "qt_calendar_prevmonth", R::Button, u"Previous month"_s, {}},
        {"chinese", "qt_calendar_nextmonth", R::Button, u"Next month"_s, {}},
    };
    for (const Row &row : rows) {
        QTest::addRow("%s %s", row.window, row.control)
            << QString::fromLatin1(row.window) << QString::fromLatin1(row.control) << row.role
            << row.name << row.action;
    }
}

void TestKeysAndAccess::everyControlSaysWhatItIs()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, action);

    Windows windows;
    std::unique_ptr<QWidget> shown(windows.open(window));
    QVERIFY(showActive(shown.get()));
    QWidget *widget = child(shown.get(), control);
    QAccessibleInterface *speaks = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(speaks);
    QCOMPARE(speaks->role(), role);
    QCOMPARE(speaks->text(QAccessible::Name), name);
    if (!action.isEmpty()) {
        QAccessibleActionInterface *actions = speaks->actionInterface();
        QVERIFY(actions);
        QVERIFY2(actions->actionNames().contains(action),
                 qPrintable(actions->actionNames().join(u", "_s)));
    }
    QVERIFY(!speaks->state().invisible);
    QVERIFY(accessibleTree(shown.get()).contains(widget));
}

void TestKeysAndAccess::everyWindowIsAWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::newRow("main") << u"main"_s << QAccessible::Window;
    QTest::newRow("chinese") << u"chinese"_s << QAccessible::Window;
    QTest::newRow("star report") << u"star report"_s << QAccessible::Dialog;
    QTest::newRow("about") << u"about"_s << QAccessible::Dialog;
}

void TestKeysAndAccess::everyWindowIsAWindow()
{
    // A plain widget made a window would otherwise be a filler.
    QFETCH(QString, window);
    QFETCH(QAccessible::Role, role);
    Windows windows;
    std::unique_ptr<QWidget> shown(windows.open(window));
    QAccessibleInterface *speaks = QAccessible::queryAccessibleInterface(shown.get());
    QCOMPARE(speaks->role(), role);
    QCOMPARE(speaks->text(QAccessible::Name), u"Zodiquill v1.95"_s);
}

void TestKeysAndAccess::noFocusableControlIsLeftOut_data()
{
    QTest::addColumn<QString>("window");
    for (const QString &window : AllWindows)
        QTest::newRow(qPrintable(window)) << window;
}

void TestKeysAndAccess::noFocusableControlIsLeftOut()
{
    // Every control Tab can reach has a name a screen reader can say.
    QFETCH(QString, window);
    Windows windows;
    std::unique_ptr<QWidget> shown(windows.open(window));
    QVERIFY(showActive(shown.get()));
    const QList<QWidget *> reached = tabCycle(shown.get());
    QVERIFY(reached.size() >= 3);
    for (QWidget *control : reached) {
        QAccessibleInterface *speaks = QAccessible::queryAccessibleInterface(control);
        QVERIFY(speaks);
        QVERIFY2(!speaks->text(QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(control->objectName()));
    }
}

void TestKeysAndAccess::listsSpeakTheirNameAndValue()
{
    // Over AT-SPI only the name of a combo box reaches a screen reader: it
    // is the chosen item, and the purpose is the list's label.
    Windows windows;
    std::unique_ptr<QWidget> shown(windows.open(u"main"_s));
    for (const auto &[list, purpose, item] :
         {std::tuple{"monthList", u"Month of birth"_s, u"March"_s},
          std::tuple{"dayList", u"Day of birth"_s, u"5"_s},
          std::tuple{"yearList", u"Year of birth"_s, u"1980"_s}}) {
        auto *box = child<QComboBox>(shown.get(), QString::fromLatin1(list));
        box->setCurrentText(item);
        QAccessibleInterface *speaks = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(speaks->text(QAccessible::Name), item);
        QCOMPARE(speaks->text(QAccessible::Value), item);
        const auto labels = speaks->relations(QAccessible::Label);
        QVERIFY(!labels.isEmpty());
        QCOMPARE(labels.first().first->text(QAccessible::Name), purpose);
        // The label is not drawn, and the popup's selection, as a reader
        // finds it, is the chosen item, also after another is chosen.
        QVERIFY(!qobject_cast<QWidget *>(labels.first().first->object())->isVisibleTo(shown.get()));
        QCOMPARE(speaks->childCount(), 1);
        const auto *popupList = qobject_cast<QAbstractItemView *>(speaks->child(0)->object());
        QCOMPARE(popupList, box->view());
        QCOMPARE(speaks->indexOfChild(speaks->child(0)), 0);
        QCOMPARE(popupList->selectionModel()->selectedRows(),
                 QModelIndexList{box->model()->index(box->currentIndex(), 0)});
        box->setCurrentIndex(box->currentIndex() + 1);
        QCOMPARE(popupList->selectionModel()->selectedRows(),
                 QModelIndexList{box->model()->index(box->currentIndex(), 0)});
    }
}

void TestKeysAndAccess::linkPressActionDoesWhatAClickDoes()
{
    Windows windows;
    std::unique_ptr<QWidget> shown(windows.open(u"about"_s));
    QVERIFY(showActive(shown.get()));
    QSignalSpy pages(shown.get(), SIGNAL(pageRequested(zodiquill::Page)));
    QAccessibleInterface *link =
        QAccessible::queryAccessibleInterface(child(shown.get(), u"homePageLink"_s));
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages.at(0).at(0).value<Page>(), Page::HomePage);
    QVERIFY(link->state().focusable);
    QVERIFY(link->state().linked);
}

void TestKeysAndAccess::onlyTheOfferInFrontIsReachable_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("bringForward"); // -1 keeps the design's order
    QTest::addColumn<QString>("front");
    QTest::addColumn<QString>("behind");
    QTest::newRow("main as designed") << "main" << -1 << "fullBrandLink"
                                      << "coBrandLink";
    QTest::newRow("main, co-branding drawn")
        << "main" << int(MainScreen::PromotionLabel::CoBrand) << "coBrandLink"
        << "fullBrandLink";
    QTest::newRow("main, drawn back")
        << "main" << int(MainScreen::PromotionLabel::FullBrand) << "fullBrandLink"
        << "coBrandLink";
    QTest::newRow("chinese") << "chinese" << -1 << "coBrandLink"
                             << "fullBrandLink";
    QTest::newRow("star") << "star" << -1 << "coBrandLink"
                          << "fullBrandLink";
    QTest::newRow("chinese report") << "chinese report" << -1 << "fullBrandLink"
                                    << "coBrandLink";
    QTest::newRow("star report") << "star report" << -1 << "fullBrandLink"
                                 << "coBrandLink";
}

void TestKeysAndAccess::onlyTheOfferInFrontIsReachable()
{
    QFETCH(QString, window);
    QFETCH(int, bringForward);
    QFETCH(QString, front);
    QFETCH(QString, behind);

    Windows windows;
    std::unique_ptr<QWidget> shown(windows.open(window));
    if (bringForward == int(MainScreen::PromotionLabel::CoBrand)) {
        // From the other order, as a start-up draw finds it.
        static_cast<MainScreen *>(shown.get())->bringToFront(MainScreen::PromotionLabel::CoBrand);
    } else if (bringForward == int(MainScreen::PromotionLabel::FullBrand)) {
        static_cast<MainScreen *>(shown.get())->bringToFront(MainScreen::PromotionLabel::CoBrand);
        static_cast<MainScreen *>(shown.get())->bringToFront(MainScreen::PromotionLabel::FullBrand);
    }
    QVERIFY(showActive(shown.get()));
    auto *inFront = child<LinkLabel>(shown.get(), front);
    auto *hidden = child<LinkLabel>(shown.get(), behind);

    // Seen and clicked where both lie; the one behind keeps its room.
    QCOMPARE(hidden->geometry(), inFront->geometry());
    QWidget *frame = inFront->parentWidget();
    QCOMPARE(frame->childAt(inFront->geometry().center()), inFront);

    // Tab reaches the one in front only.
    const QList<QWidget *> reached = tabCycle(shown.get());
    QVERIFY(reached.contains(inFront));
    QVERIFY(!reached.contains(hidden));

    // A screen reader finds the one in front only.
    const QList<QObject *> tree = accessibleTree(shown.get());
    QVERIFY(tree.contains(inFront));
    QVERIFY(!tree.contains(hidden));
    QAccessibleInterface *frameSpeaks = QAccessible::queryAccessibleInterface(frame);
    QCOMPARE(frameSpeaks->childCount(), 1);
    QCOMPARE(frameSpeaks->indexOfChild(QAccessible::queryAccessibleInterface(hidden)), -1);

    // Even asked directly, the one behind does nothing when pressed.
    QSignalSpy pressed(hidden, &LinkLabel::clicked);
    QAccessible::queryAccessibleInterface(hidden)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    QCOMPARE(pressed.size(), 0);
}

void TestKeysAndAccess::windowsOpenOnTheirWork_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focus");
    QTest::newRow("main") << "main"
                          << "nameEdit";
    QTest::newRow("chinese") << "chinese"
                             << "printButton";
    QTest::newRow("star") << "star"
                          << "printButton";
    QTest::newRow("chinese report") << "chinese report"
                                    << "reportView";
    QTest::newRow("star report") << "star report"
                                 << "reportView";
    QTest::newRow("about") << "about"
                           << "okButton";
}

void TestKeysAndAccess::windowsOpenOnTheirWork()
{
    QFETCH(QString, window);
    QFETCH(QString, focus);
    Windows windows;
    std::unique_ptr<QWidget> shown(windows.open(window));
    QVERIFY(showActive(shown.get()));
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
}

void TestKeysAndAccess::enterAndSpaceDoTheExpected_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("tabs"); // Tab presses before the key
    QTest::newRow("main Enter") << "main" << int(Qt::Key_Return) << "proceed" << 0;
    // Proceed is drawn as the default button: Enter on a list or an option presses it.
    QTest::newRow("main, month list, Enter") << "main" << int(Qt::Key_Return) << "proceed" << 1;
    QTest::newRow("main, year list, keypad Enter")
        << "main" << int(Qt::Key_Enter) << "proceed" << 3;
    QTest::newRow("main, option, Enter") << "main" << int(Qt::Key_Return) << "proceed" << 4;
    QTest::newRow("chinese Space") << "chinese" << int(Qt::Key_Space) << "print" << 0;
    QTest::newRow("chinese Enter") << "chinese" << int(Qt::Key_Return) << "print" << 0;
    QTest::newRow("star Space") << "star" << int(Qt::Key_Space) << "print" << 0;
    QTest::newRow("report Space") << "chinese report" << int(Qt::Key_Space) << "scroll" << 0;
    QTest::newRow("report Enter") << "star report" << int(Qt::Key_Return) << "save" << 0;
    QTest::newRow("report Esc") << "chinese report" << int(Qt::Key_Escape) << "close" << 0;
    QTest::newRow("about Enter") << "about" << int(Qt::Key_Return) << "close" << 0;
    QTest::newRow("about Space") << "about" << int(Qt::Key_Space) << "close" << 0;
    QTest::newRow("about, link focused, Enter") << "about" << int(Qt::Key_Return) << "page" << 1;
    QTest::newRow("about Esc") << "about" << int(Qt::Key_Escape) << "close" << 0;
}

void TestKeysAndAccess::enterAndSpaceDoTheExpected()
{
    // On a window just opened, Enter and Space do the window's work.
    QFETCH(QString, window);
    QFETCH(int, key);
    QFETCH(QString, expected);
    QFETCH(int, tabs);
    Windows windows;
    QPointer<QWidget> shown = windows.open(window);
    QVERIFY(showActive(shown));
    QSignalSpy pages(shown, SIGNAL(pageRequested(zodiquill::Page)));
    auto *screen = qobject_cast<ResultScreen *>(shown);
    std::unique_ptr<QSignalSpy> print(screen ? new QSignalSpy(screen, &ResultScreen::printRequested)
                                             : nullptr);
    auto *view = shown->findChild<QTextEdit *>(u"reportView"_s);
    const int scrolled = view ? view->verticalScrollBar()->value() : 0;

    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

    // Only a link that has the focus, and shows it, opens a page.
    QCOMPARE(pages.size(), expected == u"page"_s ? 1 : 0);
    QVERIFY(windows.services.openedUrls.isEmpty());
    if (expected == u"proceed"_s) // once, whichever control has the focus
        QCOMPARE(windows.services.messageTexts(), QStringList{u"Please Enter Your Name"_s});
    else if (expected == u"print"_s)
        QCOMPARE(print->size(), 1);
    else if (expected == u"scroll"_s)
        QVERIFY(view->verticalScrollBar()->value() > scrolled);
    else if (expected == u"save"_s)
        QCOMPARE(windows.services.saveRequests.size(), 1);
    else if (expected == u"close"_s)
        QVERIFY(!shown->isVisible());
    if (expected != u"save"_s)
        QVERIFY(windows.services.saveRequests.isEmpty());
    delete shown.data();
}

void TestKeysAndAccess::menuCommandsHaveStandardKeys_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("command");
    QTest::addColumn<QKeySequence>("key"); // on this platform
    QTest::addColumn<QString>("action");
    for (const char *window : {"chinese", "star"}) {
        QTest::addRow("%s Print", window)
            << window << int(QKeySequence::Print) << QKeySequence(u"Ctrl+P"_s) << "printAction";
        QTest::addRow("%s Quit", window)
            << window << int(QKeySequence::Quit) << QKeySequence(u"Ctrl+Q"_s) << "exitAction";
        QTest::addRow("%s Help", window) << window << int(QKeySequence::HelpContents)
                                         << QKeySequence(u"F1"_s) << "onlineHelpAction";
    }
}

void TestKeysAndAccess::menuCommandsHaveStandardKeys()
{
    QFETCH(QString, window);
    QFETCH(int, command);
    QFETCH(QKeySequence, key);
    QFETCH(QString, action);
    // The platform's own key where it has one.
    const QKeyCombination standard = standardKey(QKeySequence::StandardKey(command));
    if (standard != QKeyCombination())
        QCOMPARE(QKeySequence(standard), key);

    Windows windows;
    QPointer<QWidget> shown = windows.open(window);
    QVERIFY(showActive(shown));
    auto *screen = static_cast<ResultScreen *>(shown.data());
    QSignalSpy print(screen, &ResultScreen::printRequested);
    QSignalSpy pages(screen, &ResultScreen::pageRequested);
    QSignalSpy closed(screen, &ResultScreen::closed);
    QCOMPARE(child<QAction>(shown, action)->shortcut(), key);

    QTest::keyClick(QApplication::focusWidget(), key[0].key(), key[0].keyboardModifiers());

    QCOMPARE(print.size(), command == QKeySequence::Print ? 1 : 0);
    QCOMPARE(closed.size(), command == QKeySequence::Quit ? 1 : 0);
    QCOMPARE(pages.size(), command == QKeySequence::HelpContents ? 1 : 0);
    if (command == QKeySequence::HelpContents)
        QCOMPARE(pages.at(0).at(0).value<Page>(), Page::OnlineHelp);
    delete shown.data();
}

void TestKeysAndAccess::focusIsSeenOnEveryKindOfControl_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("other"); // has the focus before
    QTest::addColumn<bool>("dark");
    const struct {
        const char *window, *control, *other;
    } rows[] = {
        {"main", "proceedButton", "nameEdit"},
        {"main", "monthList", "nameEdit"},
        {"main", "chineseButton", "nameEdit"},
        {"chinese", "positiveTraitsBox", "printButton"},
        {"chinese", "elementTextBox", "printButton"},
        {"chinese", "qt_calendar_calendarview", "printButton"},
        {"star", "elementBox", "printButton"},
        {"star report", "reportView", "saveButton"},
        {"star report", "saveButton", "reportView"},
        {"about", "okButton", "homePageLink"},
    };
    for (const auto &row : rows) {
        for (bool dark : {false, true}) {
            QTest::addRow("%s %s %s", row.window, row.control, dark ? "dark" : "light")
                << QString::fromLatin1(row.window) << QString::fromLatin1(row.control)
                << QString::fromLatin1(row.other) << dark;
        }
    }
}

void TestKeysAndAccess::focusIsSeenOnEveryKindOfControl()
{
    // Tabbing from one control to the next changes what is drawn around
    // both, in a colour that stands out; the default button's own frame
    // does not count, so an unfocused control has no ring.
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, other);
    QFETCH(bool, dark);
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"Fusion"_s));
    QApplication::setPalette(dark ? darkPalette() : fusion->standardPalette());

    Windows windows;
    std::unique_ptr<QWidget> shown(windows.open(window));
    QVERIFY(showActive(shown.get()));
    QWidget *target = child(shown.get(), control);
    QWidget *before = child(shown.get(), other);
    const QColor ring = focusRingColour(shown->palette());
    QVERIFY(contrastRatio(ring, shown->palette().color(QPalette::Window)) >= LeastFocusContrast);

    // The band of three pixels just outside a control, in window pixels.
    const auto band = [&](QWidget *w) {
        const QRect inside(w->mapTo(shown.get(), QPoint(0, 0)), w->size());
        return QRegion(inside.adjusted(-3, -3, 3, 3)) - QRegion(inside);
    };
    // Pixels of the region drawn in the ring's colour in one picture and not in the other.
    const auto ringOnlyIn = [&](const QImage &with, const QImage &without, const QRegion &region) {
        int count = 0;
        for (const QRect &r : region) {
            for (int y = r.top(); y <= r.bottom(); ++y) {
                for (int x = r.left(); x <= r.right(); ++x) {
                    count += with.rect().contains(x, y) && with.pixel(x, y) == ring.rgb() &&
                             without.pixel(x, y) != ring.rgb();
                }
            }
        }
        return count;
    };

    before->setFocus(Qt::TabFocusReason);
    QVERIFY(before->hasFocus());
    const QImage unfocused = shown->grab().toImage();
    target->setFocus(Qt::TabFocusReason);
    QVERIFY(target->hasFocus());
    const QImage focused = shown->grab().toImage();

    // The ring goes round most of the control's outline, and leaves the other.
    const int perimeter = 2 * (target->width() + target->height());
    const int gained = ringOnlyIn(focused, unfocused, band(target));
    QVERIFY2(gained > perimeter / 2, qPrintable(QString::number(gained)));
    QCOMPARE(ringOnlyIn(unfocused, focused, band(target)), 0);
    QVERIFY(ringOnlyIn(unfocused, focused, band(before)) > 0);
    QCOMPARE(ringOnlyIn(focused, unfocused, band(before)), 0);
}

void TestKeysAndAccess::focusedLinkShowsAFrameInEveryStyle_data()
{
    QTest::addColumn<QString>("style");
    for (const QString &style : QStyleFactory::keys())
        QTest::newRow(qPrintable(style)) << style;
}

void TestKeysAndAccess::focusedLinkShowsAFrameInEveryStyle()
{
    QFETCH(QString, style);
    std::unique_ptr<QStyle> drawing(QStyleFactory::create(style));
    QWidget window;
    window.setStyle(drawing.get());
    auto *link = new LinkLabel(&window);
    link->setText(u"Click here for more details."_s);
    auto *other = new QPushButton(u"OK"_s, &window);
    other->move(0, 40);
    link->adjustSize();
    QVERIFY(showActive(&window));

    other->setFocus();
    const QImage plain = link->grab().toImage();
    QVERIFY(link->cursor().shape() == Qt::PointingHandCursor);
    link->setFocus(Qt::TabFocusReason);
    QVERIFY(link->hasFocus());
    const QImage framed = link->grab().toImage();

    // The border, left empty without the focus, is drawn with it.
    const auto borderDiffers = [&](int x, int y) {
        return plain.pixel(x, y) != framed.pixel(x, y);
    };
    int changed = 0;
    for (int x = 0; x < plain.width(); ++x)
        changed += borderDiffers(x, 0) + borderDiffers(x, plain.height() - 1);
    QVERIFY2(changed > plain.width() / 2, qPrintable(QString::number(changed)));
}

void TestKeysAndAccess::linkWrapsLikeAParagraph()
{
    // A wrapped link chooses a width of a paragraph, gets higher as it gets
    // narrower, and never narrower than its longest word.
    QWidget window;
    auto *link = new LinkLabel(&window);
    link->setWordWrap(true);
    link->setText(u"Home Business Opportunity. Start your own Internet business and make money "
                  u"online. Get this software fully branded for your website. Click here for "
                  u"more details."_s);
    const QFontMetrics metrics(link->font());
    const QSize hint = link->sizeHint();
    QVERIFY(hint.height() >= 2 * metrics.height());
    QVERIFY(hint.width() < metrics.horizontalAdvance(link->text()));
    QVERIFY(link->hasHeightForWidth());
    QVERIFY(link->heightForWidth(hint.width() / 2) > link->heightForWidth(hint.width()));
    QCOMPARE(link->heightForWidth(100000), metrics.height() + 2 * LinkLabel::FrameMargin);
    QVERIFY(link->minimumSizeHint().width() >=
            metrics.horizontalAdvance(u"Opportunity."_s) + 2 * LinkLabel::FrameMargin);
    QVERIFY(link->minimumSizeHint().width() < hint.width());

    link->setText(u"Visit {site}"_s);
    link->setWordWrap(false);
    QCOMPARE(link->sizeHint().height(), metrics.height() + 2 * LinkLabel::FrameMargin);
    QVERIFY(link->sizeHint().width() >= metrics.horizontalAdvance(u"Visit {site}"_s));
}

void TestKeysAndAccess::linkMeasuresEachWidthAsIfFirst_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wrapping");
    QTest::addColumn<int>("alignment");
    const QString paragraph = u"Talk astrology with other readers in our free online discussion "
                              u"forum. Ask questions, share your readings and learn from each "
                              u"other."_s;
    QTest::newRow("paragraph") << paragraph << true << int(Qt::AlignLeft);
    QTest::newRow("paragraph, centred") << paragraph << true << int(Qt::AlignHCenter);
    QTest::newRow("line breaks") << u"Own a web site?\nEarn money\n\nwith us"_s << true
                                 << int(Qt::AlignLeft);
    QTest::newRow("one line") << u"Visit {site} today"_s << false << int(Qt::AlignLeft);
    QTest::newRow("one long word")
        << u"Supercalifragilisticexpialidocious!"_s << true << int(Qt::AlignLeft);
    QTest::newRow("Chinese")
        << u"在我们免费的在线论坛上与其他读者谈论占星术。提出问题，分享你的解读。"_s << true
        << int(Qt::AlignLeft);
}

void TestKeysAndAccess::linkMeasuresEachWidthAsIfFirst()
{
    // A link shapes its text once and breaks it anew for each width: each
    // width must come out as it does for a link asked nothing before.
    QFETCH(QString, text);
    QFETCH(bool, wrapping);
    QFETCH(int, alignment);
    const auto makeLink = [&](QWidget &window) {
        auto *link = new LinkLabel(&window);
        link->setWordWrap(wrapping);
        link->setAlignment(Qt::Alignment(alignment));
        link->setText(text);
        return link;
    };
    QWidget window;
    LinkLabel *measured = makeLink(window);
    QList<int> widths;
    for (int width = 400; width >= 0; width -= 9)
        widths.append(width);
    for (int width : std::as_const(widths))
        measured->heightForWidth(width);
    measured->sizeHint();
    measured->minimumSizeHint();

    for (int width : std::as_const(widths)) {
        QWidget freshWindow;
        LinkLabel *fresh = makeLink(freshWindow);
        QCOMPARE(measured->heightForWidth(width), fresh->heightForWidth(width));
        const QSize size(width, fresh->heightForWidth(width));
        measured->resize(size);
        fresh->resize(size);
        QCOMPARE(measured->grab().toImage(), fresh->grab().toImage());
    }
    QWidget freshWindow;
    QCOMPARE(measured->sizeHint(), makeLink(freshWindow)->sizeHint());
    QCOMPARE(measured->minimumSizeHint(), makeLink(freshWindow)->minimumSizeHint());

    // A new text or font is shaped again.
    measured->setText(u"Short."_s);
    LinkLabel *shortText = makeLink(freshWindow);
    shortText->setText(u"Short."_s);
    QCOMPARE(measured->sizeHint(), shortText->sizeHint());
    measured->setText(text);
    QFont larger = measured->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    measured->setFont(larger);
    LinkLabel *largerText = makeLink(freshWindow);
    largerText->setFont(larger);
    QCOMPARE(measured->heightForWidth(200), largerText->heightForWidth(200));
    QCOMPARE(measured->sizeHint(), largerText->sizeHint());
}

void TestKeysAndAccess::contrastRatioFollowsLuminance()
{
    QCOMPARE(contrastRatio(Qt::black, Qt::white), 21.0);
    QCOMPARE(contrastRatio(Qt::white, Qt::white), 1.0);
    QCOMPARE(contrastRatio(Qt::white, Qt::black), contrastRatio(Qt::black, Qt::white));
    // The grey at the edge of the usual rule: #767676 passes, #777777 does not.
    QVERIFY(contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white) >= 4.5);
    QVERIFY(contrastRatio(QColor(0x77, 0x77, 0x77), Qt::white) < 4.5);
    // A colour that already reads stays as it is; one that does not is moved.
    QCOMPARE(readableOn(QColor(HeadlineColour), Qt::white), QColor(HeadlineColour));
    for (const QColor background : {QColor(53, 53, 53), QColor(42, 42, 42), QColor(Qt::black),
                                    QColor(128, 128, 128), QColor(Qt::white)}) {
        const QColor shade = readableOn(QColor(HeadlineColour), background);
        QVERIFY(contrastRatio(shade, background) >= LeastContrast);
    }
}

void TestKeysAndAccess::programColoursReadInBothPalettes_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("switched"); // the palette changes while the window is open
    for (bool dark : {false, true}) {
        for (bool switched : {false, true}) {
            const QString palette =
                (switched ? u"switched to "_s : QString()) + (dark ? u"dark"_s : u"light"_s);
            const QByteArray name = palette.toLatin1();
            QTest::addRow("%s Chinese sign", name.constData())
                << u"chinese"_s << u"animalLabel"_s << dark << switched;
            QTest::addRow("%s Chinese element", name.constData())
                << u"chinese"_s << u"elementLabel"_s << dark << switched;
            QTest::addRow("%s star sign", name.constData())
                << u"star"_s << u"signLabel"_s << dark << switched;
        }
    }
}

void TestKeysAndAccess::programColoursReadInBothPalettes()
{
    QFETCH(QString, window);
    QFETCH(QString, label);
    QFETCH(bool, dark);
    QFETCH(bool, switched);
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"Fusion"_s));
    const QPalette wanted = dark ? darkPalette() : fusion->standardPalette();
    const QPalette other = dark ? fusion->standardPalette() : darkPalette();
    QApplication::setPalette(switched ? other : wanted);

    Windows windows;
    std::unique_ptr<QWidget> shown(windows.open(window));
    if (switched)
        QApplication::setPalette(wanted);
    auto *headline = child<QLabel>(shown.get(), label);
    const QColor text = headline->palette().color(headline->foregroundRole());
    const QColor background = headline->palette().color(headline->backgroundRole());
    QVERIFY2(contrastRatio(text, background) >= LeastContrast,
             qPrintable(u"%1 on %2: %3"_s.arg(text.name(), background.name())
                            .arg(contrastRatio(text, background))));
    // What is drawn is that colour: the headline is no longer the maroon of
    // the design where that would not read.
    const QImage drawn = headline->grab().toImage();
    bool found = false;
    for (int y = 0; y < drawn.height() && !found; ++y) {
        for (int x = 0; x < drawn.width() && !found; ++x)
            found = QColor(drawn.pixel(x, y)).rgb() == text.rgb();
    }
    QVERIFY(found);

    if (window == u"chinese"_s) {
        auto *calendar = child<QCalendarWidget>(shown.get(), u"birthCalendar"_s);
        const QColor weekend = calendar->weekdayTextFormat(Qt::Sunday).foreground().color();
        for (auto role : {QPalette::Base, QPalette::Window})
            QVERIFY(contrastRatio(weekend, calendar->palette().color(role)) >= LeastContrast);
    }
}

void TestKeysAndAccess::reportIsAWhitePage_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestKeysAndAccess::reportIsAWhitePage()
{
    QFETCH(bool, dark);
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    Windows windows;
    std::unique_ptr<QWidget> shown(windows.open(u"chinese report"_s));
    QVERIFY(showActive(shown.get()));
    auto *view = child<QTextEdit>(shown.get(), u"reportView"_s);
    const QImage page = view->viewport()->grab().toImage();
    // The corner of the page, away from the text, is white; the name's run
    // is black on it.
    QCOMPARE(QColor(page.pixel(page.width() - 3, page.height() - 3)), QColor(Qt::white));
    QCOMPARE(view->palette().color(QPalette::Text), QColor(Qt::black));
    const QTextBlock first = view->document()->firstBlock();
    QCOMPARE(first.begin().fragment().charFormat().foreground().color(), QColor(Qt::black));
}

void TestKeysAndAccess::calendarSpeaksEnglishInShortDayNames()
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Windows windows;
    std::unique_ptr<QWidget> shown(windows.open(u"chinese"_s));
    QLocale::setDefault(before);
    auto *calendar = child<QCalendarWidget>(shown.get(), u"birthCalendar"_s);
    QCOMPARE(calendar->locale().language(), QLocale::English);
    QCOMPARE(calendar->horizontalHeaderFormat(), QCalendarWidget::ShortDayNames);
    // The user's week keeps its first day.
    QCOMPARE(calendar->firstDayOfWeek(), Qt::Monday);

    // Each day name fits its column.
    QVERIFY(showActive(shown.get()));
    auto *days = calendar->findChild<QAbstractItemView *>();
    QVERIFY(days);
    const QFontMetrics metrics(days->font());
    const int column = days->viewport()->width() / 7;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        const QString name = calendar->locale().dayName(day, QLocale::ShortFormat);
        QVERIFY(name.size() <= 3);
        QVERIFY2(metrics.horizontalAdvance(name) < column, qPrintable(name));
    }
}

void TestKeysAndAccess::famousPersonsShowWholeLines_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("names"); // empty: the example reading's own
    // Chinese characters come from a fallback font with taller lines.
    const QString chinese = u"汤姆·汉克斯、席琳·迪翁、迈克尔·道格拉斯、克里斯蒂娜·阿奎莱拉、姚明、"
                            u"玛蒂娜·纳芙拉蒂洛娃"_s;
    QTest::newRow("chinese") << "chinese" << QString();
    QTest::newRow("star") << "star" << QString();
    QTest::newRow("chinese, names in Chinese") << "chinese" << chinese;
    QTest::newRow("star, names in Chinese") << "star" << chinese;
}

void TestKeysAndAccess::famousPersonsShowWholeLines()
{
    QFETCH(QString, window);
    QFETCH(QString, names);
    Windows windows;
    if (!names.isEmpty()) {
        windows.reading.chineseReading.famousPersons = names;
        windows.reading.starReading.famousPersons = names;
    }
    std::unique_ptr<QWidget> shown(windows.open(window));
    QVERIFY(showActive(shown.get()));
    auto *box = child<QPlainTextEdit>(shown.get(), u"famousPeopleBox"_s);
    const QTextBlock block = box->document()->firstBlock();
    QTextLayout *layout = block.layout();
    QVERIFY(layout->lineCount() >= 3); // the example's list runs on
    // Two lines in full, and nothing of the third within the box.
    const auto lineRect = [&](int line) {
        QTextCursor at(box->document());
        at.setPosition(block.position() + layout->lineAt(line).textStart());
        return box->cursorRect(at);
    };
    const int visible = box->viewport()->height();
    QVERIFY(lineRect(0).top() >= 0);
    QVERIFY2(lineRect(1).bottom() < visible,
             qPrintable(u"%1 of %2"_s.arg(lineRect(1).bottom()).arg(visible)));
    QVERIFY2(lineRect(2).top() >= visible,
             qPrintable(u"%1 of %2"_s.arg(lineRect(2).top()).arg(visible)));
}

void TestKeysAndAccess::captionsSitOnTheirFieldsLine_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    for (const char *field :
         {"rulingPlanetBox", "luckyColorBox", "gemStoneBox", "energyBox", "luckySeasonBox",
          "luckyMonthBox", "mostCompatibleBox", "leastCompatibleBox"})
        QTest::addRow("chinese %s", field) << "chinese" << field;
    for (const char *field : {"elementBox", "rulingPlanetBox", "luckyNumberBox", "luckyColorBox",
                              "luckyDayBox", "compatibilityBox", "birthStoneBox", "qualityBox"})
        QTest::addRow("star %s", field) << "star" << field;
}

void TestKeysAndAccess::captionsSitOnTheirFieldsLine()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    Windows windows;
    std::unique_ptr<QWidget> shown(windows.open(window));
    QVERIFY(showActive(shown.get()));
    auto *box = child<QLineEdit>(shown.get(), field);
    QLabel *caption = nullptr;
    for (QLabel *label : shown->findChildren<QLabel *>()) {
        if (label->buddy() == box)
            caption = label;
    }
    QVERIFY(caption);
    // Both centre one line of the same font, so equal centres put the texts
    // on one line.
    const int captionCentre = caption->mapTo(shown.get(), caption->rect().center()).y();
    const int fieldCentre = box->mapTo(shown.get(), box->rect().center()).y();
    QVERIFY2(qAbs(captionCentre - fieldCentre) <= 1,
             qPrintable(u"%1 vs %2"_s.arg(captionCentre).arg(fieldCentre)));
    QCOMPARE(caption->font(), box->font());
}

void TestKeysAndAccess::dateFormatNoteKeepsTheFormatWhole()
{
    Windows windows;
    std::unique_ptr<QWidget> shown(windows.open(u"main"_s));
    QVERIFY(showActive(shown.get()));
    auto *note = child<QLabel>(shown.get(), u"dateFormatNote"_s);
    const QString plain = u"This program has been designed keeping in mind date settings "
                          u"according to MM/DD/YYYY format"_s;
    QCOMPARE(note->accessibleName(), plain);
    QString drawn = note->text();
    QCOMPARE(drawn.remove(QChar(0x2060)), plain);

    // At the width on screen and at narrower ones, the format stays on one line.
    for (int width = note->width(); width >= note->width() / 2; width -= 7) {
        const qsizetype start = note->text().indexOf(u"MM"_s);
        const qsizetype end = note->text().indexOf(u"YYYY"_s) + 3;
        QVERIFY(!breaksBetween(note->text(), note->font(), width, start, end));
    }
}

void TestKeysAndAccess::longNameIsMeasuredInTheBoldFont()
{
    // A one-word name that fits the panel in the regular font but not in
    // the bold one it is drawn in.
    Windows windows;
    QFont regular = QApplication::font();
    regular.setFamily(u"Verdana"_s);
    regular.setPointSizeF(8.25);
    QFont bold = regular;
    bold.setBold(true);
    const int room = 206;
    const QString title = u"Ms. / Mrs. "_s;
    QString name;
    while (QFontMetrics(bold).horizontalAdvance(name) <= room)
        name += u'm';
    QVERIFY(QFontMetrics(regular).horizontalAdvance(name) <= room);
    windows.reading.birthDetails.name = name;

    for (const QString &window : {u"chinese"_s, u"star"_s}) {
        std::unique_ptr<QWidget> shown(windows.open(window));
        QVERIFY(showActive(shown.get()));
        auto *label = child<QLabel>(shown.get(), u"nameLabel"_s);
        QVERIFY(label->font().bold());
        QCOMPARE(label->toolTip(), title + name);
        QVERIFY(label->text().endsWith(QChar(0x2026)));
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= room);
    }
}

QTEST_MAIN(TestKeysAndAccess)
#include "tst_keys_and_access.moc"
