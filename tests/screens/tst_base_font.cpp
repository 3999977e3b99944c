#include "screens/window_conventions.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QStringList>
#include <QTest>
#include <QTextLayout>
#include <QWidget>

using namespace zodiquill;
using namespace Qt::StringLiterals;

class TestBaseFont : public QObject {
    Q_OBJECT

private slots:
    void familyFollowsWhatIsInstalled_data();
    void familyFollowsWhatIsInstalled();
    void lettersAndChineseCharactersComeFromTheirFonts();
};

void TestBaseFont::familyFollowsWhatIsInstalled_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("family");

    const QString verdana = u"Verdana"_s;
    const QString dejaVu = u"DejaVu Sans"_s;
    QTest::newRow("Verdana and DejaVu Sans")
        << QStringList{dejaVu, u"Noto Sans CJK SC"_s, verdana} << verdana;
    QTest::newRow("Verdana from two foundries")
        << QStringList{dejaVu, u"Verdana [Monotype]"_s, u"Verdana [Other]"_s} << verdana;
    QTest::newRow("DejaVu Sans without Verdana")
        << QStringList{u"Noto Sans CJK SC"_s, dejaVu, u"Nimbus Sans"_s} << dejaVu;
    QTest::newRow("DejaVu Sans in other letters") << QStringList{u"dejavu sans"_s} << dejaVu;
    QTest::newRow("DejaVu Sans from a foundry") << QStringList{u"DejaVu Sans [PfEd]"_s} << dejaVu;
    // Families whose names only begin alike are other fonts: the desktop
    // then chooses Verdana's stand-in, as it would without this program.
    QTest::newRow("only relatives by name")
        << QStringList{u"DejaVu Sans Mono"_s, u"DejaVu Sans Condensed"_s, u"Verdana Pro"_s}
        << verdana;
    QTest::newRow("neither") << QStringList{u"Noto Sans CJK SC"_s, u"Nimbus Sans"_s} << verdana;
    QTest::newRow("no fonts at all") << QStringList{} << verdana;
}

void TestBaseFont::familyFollowsWhatIsInstalled()
{
    QFETCH(QStringList, installed);
    QFETCH(QString, family);
    QCOMPARE(baseFontFamily(installed), family);
}

void TestBaseFont::lettersAndChineseCharactersComeFromTheirFonts()
{
    // The machine's own fonts. Run on a Chinese desktop too (a second entry
    // in CMakeLists.txt), where the desktop's stand-in for a missing Latin
    // font is its CJK font.
    const QString family = baseFontFamily(QFontDatabase::families());
    if (family != "Verdana"_L1 && family != "DejaVu Sans"_L1)
        QFAIL(qPrintable(u"unexpected base family "_s + family));
    if (QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty()) {
        if (qEnvironmentVariable("CI") == "true"_L1)
            QFAIL("no font with Chinese characters is installed (fonts-noto-cjk)");
        QSKIP("no font with Chinese characters is installed (fonts-noto-cjk)");
    }
    if (family == "Verdana"_L1 && !QFontDatabase::hasFamily(family)) {
        if (qEnvironmentVariable("CI") == "true"_L1)
            QFAIL("neither Verdana nor DejaVu Sans is installed (fonts-dejavu-core)");
        QSKIP("neither Verdana nor DejaVu Sans is installed (fonts-dejavu-core)");
    }

    QWidget window;
    applyBaseFont(window);
    QCOMPARE(window.font().family(), family);
    QCOMPARE(window.font().pointSizeF(), 8.25);

    // The family each text is drawn from, one run per font.
    const auto drawnFrom = [&window](const QString &text) {
        QTextLayout layout(text, window.font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QStringList families;
        for (const QGlyphRun &run : layout.glyphRuns())
            families.append(run.rawFont().familyName());
        return families;
    };
    // Not the wider Latin letters of a CJK font.
    QCOMPARE(drawnFrom(u"Name"_s), QStringList{family});
    const QStringList chinese = drawnFrom(u"姓名"_s);
    QCOMPARE(chinese.size(), 1);
    QVERIFY2(
        QFontDatabase::writingSystems(chinese.first()).contains(QFontDatabase::SimplifiedChinese),
        qPrintable(chinese.first()));
}

QTEST_MAIN(TestBaseFont)
#include "tst_base_font.moc"
