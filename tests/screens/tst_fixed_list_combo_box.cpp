#include "screens/fixed_list_combo_box.h"

#include <QFontDatabase>
#include <QLocale>
#include <QTest>

#include <functional>

using namespace zodiquill;

namespace {

QStringList numbers(int first, int last)
{
    QStringList list;
    for (int n = first; n <= last; ++n)
        list << QString::number(n);
    return list;
}

QStringList months()
{
    QStringList list;
    for (int month = 1; month <= 12; ++month)
        list << QLocale::c().standaloneMonthName(month);
    return list;
}

QFont baseFont(qreal points)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(points);
    return font;
}

} // namespace

using Change = std::function<void(QComboBox &)>;
Q_DECLARE_METATYPE(Change)

// The kept size must always be the one a plain QComboBox works out for the
// same items and font, also after a change to either.
class TestFixedListComboBox : public QObject {
    Q_OBJECT

private slots:
    void sizedAsAPlainComboBox_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<Change>("change");

        const Change none = [](QComboBox &) {
        };
        QTest::newRow("days") << numbers(1, 31) << 8.25 << none;
        QTest::newRow("months") << months() << 8.25 << none;
        QTest::newRow("years") << numbers(1900, 2100) << 8.25 << none;
        QTest::newRow("empty") << QStringList() << 8.25 << none;
        QTest::newRow("large font") << months() << 20.0 << none;
        QTest::newRow("longer item added")
            << numbers(1, 31) << 8.25
            << Change([](QComboBox &c) { c.addItem(QStringLiteral("A much longer entry")); });
        QTest::newRow("widest item removed")
            << months() << 8.25 << Change([](QComboBox &c) { c.removeItem(8); }); // September
        QTest::newRow("item renamed") << numbers(1, 31) << 8.25 << Change([](QComboBox &c) {
            c.setItemText(3, QStringLiteral("Fourth of the month"));
        });
        QTest::newRow("cleared") << months() << 8.25 << Change([](QComboBox &c) { c.clear(); });
        QTest::newRow("font changed")
            << months() << 8.25 << Change([](QComboBox &c) { c.setFont(baseFont(14)); });
        QTest::newRow("years, font changed")
            << numbers(1900, 2100) << 8.25 << Change([](QComboBox &c) { c.setFont(baseFont(14)); });
        QTest::newRow("days, font made bold") << numbers(1, 31) << 8.25 << Change([](QComboBox &c) {
            QFont bold = c.font();
            bold.setBold(true);
            c.setFont(bold);
        });
    }

    void sizedAsAPlainComboBox()
    {
        QFETCH(QStringList, items);
        QFETCH(qreal, points);
        QFETCH(Change, change);

        QComboBox plain;
        FixedListComboBox fixed;
        for (QComboBox *box : {&plain, static_cast<QComboBox *>(&fixed)}) {
            box->setFont(baseFont(points));
            box->addItems(items);
        }
        QCOMPARE(fixed.sizeHint(), plain.sizeHint());
        QCOMPARE(fixed.minimumSizeHint(), plain.minimumSizeHint());

        // Shown (when QComboBox works its size out again) and after a change,
        // the same as a QComboBox measuring the changed items for the first
        // time (a used QComboBox keeps its first minimum size hint).
        fixed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fixed));
        change(fixed);
        QComboBox fresh;
        fresh.setFont(fixed.font());
        for (int i = 0; i < fixed.count(); ++i)
            fresh.addItem(fixed.itemText(i));
        QCOMPARE(fixed.sizeHint(), fresh.sizeHint());
        QCOMPARE(fixed.minimumSizeHint(), fresh.minimumSizeHint());
    }

    // Lists of numbers are sized without shaping each item; in every font at
    // hand, with their digits narrow or wide, alike or not, the size must be
    // QComboBox's own to the pixel.
    void numbersSizedAsAPlainComboBoxInEveryFont_data()
    {
        QTest::addColumn<QStringList>("items");

        QTest::newRow("days") << numbers(1, 31);
        QTest::newRow("years") << numbers(1900, 2100);
        QTest::newRow("digits") << numbers(0, 9);
        QTest::newRow("long numbers") << numbers(1099990, 1100010);
        QTest::newRow("with an empty item") << (QStringList(QString()) << numbers(5, 12));
        QTest::newRow("not only digits") << (numbers(1, 9) << QStringLiteral("-10"));
    }

    void numbersSizedAsAPlainComboBoxInEveryFont()
    {
        QFETCH(QStringList, items);

        const QStringList families = QFontDatabase::families();
        QVERIFY(!families.isEmpty());
        for (const QString &family : families) {
            for (qreal points : {8.25, 11.0, 19.5}) {
                for (bool bold : {false, true}) {
                    QFont font(family);
                    font.setPointSizeF(points);
                    font.setBold(bold);
                    QComboBox plain;
                    FixedListComboBox fixed;
                    for (QComboBox *box : {&plain, static_cast<QComboBox *>(&fixed)}) {
                        box->setFont(font);
                        box->addItems(items);
                    }
                    const QByteArray what = QStringLiteral("%1 %2 pt%3")
                                                .arg(family)
                                                .arg(points)
                                                .arg(bold ? QStringLiteral(" bold") : QString())
                                                .toUtf8();
                    QVERIFY2(fixed.sizeHint() == plain.sizeHint(), what.constData());
                }
            }
        }
    }

    // With a minimum contents length the two hints differ; both still follow QComboBox.
    void minimumContentsLengthKept()
    {
        QComboBox plain;
        FixedListComboBox fixed;
        for (QComboBox *box : {&plain, static_cast<QComboBox *>(&fixed)}) {
            box->setMinimumContentsLength(1);
            box->addItems(numbers(1, 31));
        }
        QVERIFY(plain.minimumSizeHint() != plain.sizeHint());
        QCOMPARE(fixed.sizeHint(), plain.sizeHint());
        QCOMPARE(fixed.minimumSizeHint(), plain.minimumSizeHint());
    }
};

QTEST_MAIN(TestFixedListComboBox)
#include "tst_fixed_list_combo_box.moc"
