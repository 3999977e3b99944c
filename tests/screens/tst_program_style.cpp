#include "../support/fake_platform_services.h"
#include "screens/focus_ring.h"
#include "screens/main_screen.h"
#include "screens/png_image.h"
#include "screens/program_style.h"
#include "screens/readable_colours.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QResource>
#include <QSpinBox>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;

using namespace zodiquill;
using zodiquill::testing::FakePlatformServices;

namespace {

// The image plugins this process has loaded, from its memory map; empty when
// there is none. Sets `readable` to false where there is no /proc.
QStringList loadedImagePlugins(bool &readable)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    readable = maps.open(QIODevice::ReadOnly);
    QStringList plugins;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (line.contains("/imageformats/"))
            plugins << QString::fromLocal8Bit(line.mid(line.indexOf('/')));
    }
    plugins.removeDuplicates();
    return plugins;
}

} // namespace

class TestProgramStyle : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As the program's start-up does, before any window.
        installProgramStyle();
        QVERIFY(qobject_cast<ProgramStyle *>(QApplication::style()));
    }

    // Runs first: nothing before it may have loaded an image plugin.
    void mainScreenPaintsWithoutImagePlugins()
    {
        CurrentReading reading;
        FakePlatformServices services;
        MainScreen screen(reading, services);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        const QImage shown = screen.grab().toImage();
        QVERIFY(!shown.isNull());

        bool readable = false;
        const QStringList plugins = loadedImagePlugins(readable);
        if (!readable)
            QSKIP("no /proc/self/maps here to tell which plugins are loaded");
        QVERIFY2(plugins.isEmpty(), qPrintable(plugins.join(u' ')));

        // The window icon keeps every drawn size, pixel for pixel as drawn
        // (made from pixels the build decoded, not from the PNGs).
        const QList<QSize> sizes = screen.windowIcon().availableSizes();
        for (int size : {16, 32, 48, 64}) {
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
            const QImage shownIcon = screen.windowIcon()
                                         .pixmap(QSize(size, size))
                                         .toImage()
                                         .convertToFormat(QImage::Format_ARGB32);
            const QImage drawn = readPngImage(u":/icon/zodiquill-%1.png"_s.arg(size))
                                     .convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(shownIcon.size(), QSize(size, size));
            QVERIFY2(shownIcon == drawn, qPrintable(QString::number(size)));
            QVERIFY(QResource(u":/icon/zodiquill-%1.argb"_s.arg(size)).isValid());
        }
    }

    void groupBoxFramesLookAsFusionDrawsThem_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("flat");
        QTest::addColumn<qreal>("pointSize");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("dark");

        QTest::newRow("titled") << QStringLiteral("Your Details Please") << false << false << 8.25
                                << QSize(240, 120) << false;
        QTest::newRow("untitled") << QString() << false << false << 8.25 << QSize(240, 120)
                                  << false;
        QTest::newRow("checkable untitled")
            << QString() << true << false << 8.25 << QSize(240, 120) << false;
        QTest::newRow("checkable titled")
            << QStringLiteral("Option") << true << false << 8.25 << QSize(200, 90) << false;
        QTest::newRow("flat") << QStringLiteral("Note: ") << false << true << 8.25 << QSize(200, 90)
                              << false;
        QTest::newRow("large font")
            << QStringLiteral("Rat") << false << false << 20.0 << QSize(300, 160) << false;
        QTest::newRow("smaller than the frame's corners")
            << QStringLiteral("x") << false << false << 8.25 << QSize(9, 30) << false;
        QTest::newRow("dark palette") << QStringLiteral("Your Details Please") << false << false
                                      << 8.25 << QSize(240, 120) << true;
    }

    void groupBoxFramesLookAsFusionDrawsThem()
    {
        QFETCH(QString, title);
        QFETCH(bool, checkable);
        QFETCH(bool, flat);
        QFETCH(qreal, pointSize);
        QFETCH(QSize, size);
        QFETCH(bool, dark);

        ProgramStyle program;
        if (program.baseStyle()->name() != QLatin1StringView("fusion"))
            QSKIP("the platform's style is not Fusion here");
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));

        const auto grabWith = [&](QStyle *style) {
            QGroupBox box(title);
            box.setStyle(style);
            box.setCheckable(checkable);
            box.setFlat(flat);
            QFont font(QStringLiteral("Verdana"));
            font.setPointSizeF(pointSize);
            box.setFont(font);
            if (dark) {
                QPalette palette = box.palette();
                palette.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
                palette.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
                box.setPalette(palette);
            }
            box.resize(size);
            return box.grab().toImage();
        };
        const QImage ours = grabWith(&program);
        const QImage theirs = grabWith(fusion.get());
        QCOMPARE(ours.size(), theirs.size());
        QVERIFY(ours == theirs);
    }

    void lineEditsLookAsFusionDrawsThem_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("rightToLeft");

        QTest::newRow("plain") << QSize(160, 22) << false << false << true << false << false;
        QTest::newRow("focused") << QSize(160, 22) << true << false << true << false << false;
        QTest::newRow("read-only") << QSize(250, 20) << false << true << true << false << false;
        QTest::newRow("disabled") << QSize(160, 22) << false << false << false << false << false;
        QTest::newRow("dark palette") << QSize(160, 22) << true << false << true << true << false;
        QTest::newRow("right to left") << QSize(90, 30) << false << false << true << false << true;
        QTest::newRow("smallest kept") << QSize(8, 8) << true << false << true << false << false;
        QTest::newRow("smaller than its corners")
            << QSize(3, 3) << false << false << true << false << false;
    }

    void lineEditsLookAsFusionDrawsThem()
    {
        QFETCH(QSize, size);
        QFETCH(bool, focused);
        QFETCH(bool, readOnly);
        QFETCH(bool, enabled);
        QFETCH(bool, dark);
        QFETCH(bool, rightToLeft);

        ProgramStyle program;
        if (program.baseStyle()->name() != QLatin1StringView("fusion"))
            QSKIP("the platform's style is not Fusion here");
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));

        // A field on a coloured window, so the panel's soft corners show what
        // they are drawn over; an editable list and a spin box beside it,
        // whose fields are line edits too.
        const auto grabWith = [&](QStyle *style) {
            QWidget window;
            window.setStyle(style);
            QPalette palette = window.palette();
            palette.setColor(QPalette::Window,
                             dark ? QColor(0x2b, 0x2b, 0x2b) : QColor(0xd6, 0xe4, 0xf0));
            if (dark) {
                palette.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
                palette.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
            }
            window.setPalette(palette);
            window.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
            auto *field = new QLineEdit(u"Metal Monkey"_s, &window);
            field->setStyle(style);
            field->setReadOnly(readOnly);
            field->setEnabled(enabled);
            field->setGeometry(QRect(QPoint(5, 5), size));
            auto *list = new QComboBox(&window);
            list->setStyle(style);
            list->setEditable(true);
            list->setGeometry(5, 40, 160, 24);
            auto *spin = new QSpinBox(&window);
            spin->setStyle(style);
            spin->setGeometry(5, 70, 160, 24);
            window.resize(size.width() + 180, 100);
            window.show();
            if (focused) {
                window.activateWindow();
                field->setFocus();
            }
            // Twice: the second time from what the first kept.
            window.grab();
            return window.grab().toImage();
        };
        const QImage ours = grabWith(&program);
        const QImage theirs = grabWith(fusion.get());
        QCOMPARE(ours.size(), theirs.size());
        QVERIFY(ours == theirs);
    }

    void standardIconsAreMadeOnce_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("calendar's previous month") << int(QStyle::SP_ArrowLeft);
        QTest::newRow("calendar's next month") << int(QStyle::SP_ArrowRight);
        QTest::newRow("message box") << int(QStyle::SP_MessageBoxInformation);
    }

    void standardIconsAreMadeOnce()
    {
        QFETCH(int, which);
        const auto pixmap = QStyle::StandardPixmap(which);
        ProgramStyle program;
        const QIcon first = program.standardIcon(pixmap);
        const QIcon again = program.standardIcon(pixmap);
        QVERIFY(!first.isNull());
        QCOMPARE(again.cacheKey(), first.cacheKey());

        // The same pictures as the platform's style gives.
        const QIcon plain = program.baseStyle()->standardIcon(pixmap);
        QVERIFY(plain.cacheKey() != first.cacheKey());
        for (int size : {16, 32})
            QCOMPARE(first.pixmap(size).toImage(), plain.pixmap(size).toImage());
    }

    void focusedDayStandsOut_data()
    {
        QTest::addColumn<QColor>("under"); // what the day is drawn on
        QTest::newRow("chosen day") << QApplication::palette().color(QPalette::Highlight);
        QTest::newRow("plain day") << QApplication::palette().color(QPalette::Base);
        QTest::newRow("dark day") << QColor(42, 42, 42);
    }

    void focusedDayStandsOut()
    {
        // The current item of a table (the calendar's days) has the focus
        // marked by a frame two pixels wide that reads on its background.
        QFETCH(QColor, under);
        QTableView table;
        QImage day(40, 24, QImage::Format_RGB32);
        day.fill(under);
        QStyleOptionFocusRect option;
        option.initFrom(&table);
        option.rect = day.rect();
        option.backgroundColor = under;
        option.state |= QStyle::State_HasFocus;
        QPainter painter(&day);
        QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &table);
        painter.end();
        for (const QPoint at : {QPoint(0, 10), QPoint(1, 10), QPoint(20, 0), QPoint(20, 1),
                                QPoint(39, 10), QPoint(20, 23)}) {
            const QColor mark = day.pixelColor(at);
            QVERIFY2(contrastRatio(mark, under) >= LeastFocusContrast,
                     qPrintable(mark.name() + u" on "_qs + under.name()));
        }
        QCOMPARE(day.pixelColor(20, 12), under); // the day itself is left to the delegate
    }

    void calendarsShareTheirArrows()
    {
        QCalendarWidget one, other;
        for (const char *name : {"qt_calendar_prevmonth", "qt_calendar_nextmonth"}) {
            const auto *a = one.findChild<QToolButton *>(QLatin1StringView(name));
            const auto *b = other.findChild<QToolButton *>(QLatin1StringView(name));
            QVERIFY2(a && b, name);
            QVERIFY(!a->icon().isNull());
            QCOMPARE(b->icon().cacheKey(), a->icon().cacheKey());
        }
    }
};

QTEST_MAIN(TestProgramStyle)
#include "tst_program_style.moc"
