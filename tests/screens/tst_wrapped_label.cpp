#include "screens/wrapped_label.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <functional>

using namespace zodiquill;

namespace {

const QString Note = QStringLiteral(
    "This program has been designed keeping in mind date settings according to MM/DD/YYYY format");

QFont baseFont(qreal points)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(points);
    return font;
}

QList<int> widths()
{
    return {228, 40, 228, 120, 500, 0, 228, 120};
}

} // namespace

using Change = std::function<void(QLabel &)>;
Q_DECLARE_METATYPE(Change)

// The remembered heights must always be the ones a plain QLabel works out
// for the same text and settings, also after any of them changes.
class TestWrappedLabel : public QObject {
    Q_OBJECT

private slots:
    void heightsAsAPlainLabel_data()
    {
        QTest::addColumn<Change>("change");

        QTest::newRow("unchanged") << Change([](QLabel &) {});
        QTest::newRow("longer text") << Change([](QLabel &l) { l.setText(Note + u' ' + Note); });
        QTest::newRow("empty text") << Change([](QLabel &l) { l.setText(QString()); });
        QTest::newRow("larger font") << Change([](QLabel &l) { l.setFont(baseFont(14)); });
        QTest::newRow("margin") << Change([](QLabel &l) { l.setMargin(9); });
        QTest::newRow("contents margins")
            << Change([](QLabel &l) { l.setContentsMargins(20, 3, 30, 4); });
        QTest::newRow("indent") << Change([](QLabel &l) { l.setIndent(25); });
        QTest::newRow("frame") << Change([](QLabel &l) {
            l.setFrameStyle(QFrame::Box | QFrame::Plain);
            l.setLineWidth(6);
        });
        QTest::newRow("no wrapping") << Change([](QLabel &l) { l.setWordWrap(false); });
        QTest::newRow("rich text") << Change([](QLabel &l) {
            l.setText(QStringLiteral("<p>A <b>bold</b> and rather long note, long enough to wrap "
                                     "onto more than one line</p>"));
        });
        QTest::newRow("plain text format") << Change([](QLabel &l) {
            l.setTextFormat(Qt::PlainText);
            l.setText(QStringLiteral("<b>not bold</b> but long enough to wrap onto lines"));
        });
        QTest::newRow("other style") << Change([](QLabel &l) {
            // A widget does not own its style; the application outlives the labels.
            QStyle *windows = QStyleFactory::create(QStringLiteral("Windows"));
            windows->setParent(qApp);
            l.setStyle(windows);
        });
    }

    void heightsAsAPlainLabel()
    {
        QFETCH(Change, change);

        QLabel plain;
        WrappedLabel wrapped;
        for (QLabel *label : {&plain, static_cast<QLabel *>(&wrapped)}) {
            label->setFont(baseFont(8.25));
            label->setWordWrap(true);
            label->setText(Note);
        }
        // Asked before the change, so that stale heights would be there to find.
        for (int width : widths())
            QCOMPARE(wrapped.heightForWidth(width), plain.heightForWidth(width));

        change(plain);
        change(wrapped);
        for (int width : widths())
            QCOMPARE(wrapped.heightForWidth(width), plain.heightForWidth(width));
    }

    // The note's heights differ with the width, so a width-blind answer fails.
    void heightsFollowTheWidth()
    {
        WrappedLabel wrapped;
        wrapped.setFont(baseFont(8.25));
        wrapped.setWordWrap(true);
        wrapped.setText(Note);
        QVERIFY(wrapped.heightForWidth(80) > wrapped.heightForWidth(228));
        QVERIFY(wrapped.heightForWidth(228) > wrapped.heightForWidth(2000));
    }
};

QTEST_MAIN(TestWrappedLabel)
#include "tst_wrapped_label.moc"
