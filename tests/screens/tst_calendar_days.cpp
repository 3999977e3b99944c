#include "screens/calendar_days.h"
#include "screens/program_style.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QTest>
#include <QTextCharFormat>

using namespace zodiquill;

Q_DECLARE_METATYPE(Qt::DayOfWeek)

class TestCalendarDays : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installProgramStyle(); }
    void drawnAsQtDrawsThem_data();
    void drawnAsQtDrawsThem();
};

void TestCalendarDays::drawnAsQtDrawsThem_data()
{
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<Qt::DayOfWeek>("firstDay");
    QTest::addColumn<bool>("weekNumbers");
    QTest::addColumn<bool>("onlyThatDay");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("dayNames");

    // February 2015 begins on a Sunday, February 2021 on a Monday.
    QTest::newRow("chosen day, one-day range")
        << QDate(1980, 3, 5) << Qt::Monday << false << true << true << false << false << true;
    QTest::newRow("focused") << QDate(1980, 3, 5) << Qt::Monday << false << true << true << true
                             << false << true;
    QTest::newRow("month starts the week, Sunday first")
        << QDate(2015, 2, 14) << Qt::Sunday << false << true << true << false << false << true;
    QTest::newRow("month starts the week, Monday first")
        << QDate(2021, 2, 28) << Qt::Monday << false << false << true << false << false << true;
    QTest::newRow("week numbers") << QDate(1900, 1, 1) << Qt::Saturday << true << false << true
                                  << false << false << true;
    QTest::newRow("disabled") << QDate(2100, 12, 31) << Qt::Monday << false << true << false
                              << false << false << true;
    QTest::newRow("dark palette") << QDate(1980, 3, 5) << Qt::Monday << false << true << true
                                  << true << true << true;
    QTest::newRow("no day names, Wednesday first")
        << QDate(2024, 2, 29) << Qt::Wednesday << false << false << true << false << false << false;
    QTest::newRow("no day names, week numbers")
        << QDate(2026, 12, 13) << Qt::Monday << true << true << true << false << true << false;
}

void TestCalendarDays::drawnAsQtDrawsThem()
{
    QFETCH(QDate, shown);
    QFETCH(Qt::DayOfWeek, firstDay);
    QFETCH(bool, weekNumbers);
    QFETCH(bool, onlyThatDay);
    QFETCH(bool, enabled);
    QFETCH(bool, focused);
    QFETCH(bool, dark);
    QFETCH(bool, dayNames);

    QPalette palette = QApplication::style()->standardPalette();
    // A window in the background shows its days on a base of its own.
    palette.setColor(QPalette::Inactive, QPalette::Base, QColor(0xf4, 0xf4, 0xe8));
    if (dark) {
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase})
            palette.setColor(role, QColor(0x35, 0x35, 0x35));
        palette.setColor(QPalette::Text, Qt::white);
        palette.setColor(QPalette::WindowText, Qt::white);
    }
    const auto draw = [&](bool frugal) {
        QCalendarWidget calendar;
        calendar.setPalette(palette);
        calendar.setFirstDayOfWeek(firstDay);
        calendar.setVerticalHeaderFormat(weekNumbers ? QCalendarWidget::ISOWeekNumbers
                                                     : QCalendarWidget::NoVerticalHeader);
        calendar.setHorizontalHeaderFormat(dayNames ? QCalendarWidget::ShortDayNames
                                                    : QCalendarWidget::NoHorizontalHeader);
        QTextCharFormat weekend;
        weekend.setForeground(QColor(0xdc, 0, 0));
        calendar.setWeekdayTextFormat(Qt::Saturday, weekend);
        calendar.setWeekdayTextFormat(Qt::Sunday, weekend);
        QTextCharFormat marked;
        marked.setFontItalic(true);
        marked.setBackground(Qt::yellow);
        calendar.setDateTextFormat(shown.addDays(2), marked);
        QTextCharFormat header;
        header.setFontWeight(QFont::Bold);
        calendar.setHeaderTextFormat(header);
        if (onlyThatDay)
            calendar.setDateRange(shown, shown);
        calendar.setSelectedDate(shown);
        calendar.setCurrentPage(shown.year(), shown.month());
        calendar.setEnabled(enabled);
        if (frugal)
            drawCalendarCellsFrugally(calendar);
        calendar.resize(calendar.sizeHint());
        calendar.show();
        if (focused) {
            calendar.activateWindow();
            calendar.findChild<QAbstractItemView *>()->setFocus();
        }
        return calendar.grab().toImage();
    };
    const QImage qts = draw(false);
    const QImage ours = draw(true);
    QCOMPARE(ours.size(), qts.size());
    QVERIFY(ours == qts);
}

QTEST_MAIN(TestCalendarDays)
#include "tst_calendar_days.moc"
