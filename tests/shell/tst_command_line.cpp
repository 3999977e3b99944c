#include "shell/command_line.h"
#include "shell/interface_language.h"

#include <QTest>

using namespace zodiquill;
using namespace Qt::StringLiterals;
using Action = CommandLine::Action;

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void helpNamesTheOptionsAndTheRecord();
    void helpDescriptionsStartInOneColumn_data();
    void helpDescriptionsStartInOneColumn();
};

void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments"); // after the program's name
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("textStart");

    const auto start = int(Action::Start);
    const auto refuse = int(Action::Refuse);
    QTest::newRow("nothing") << QStringList{} << start << u""_s << 0 << u""_s;
    QTest::newRow("a file") << QStringList{u"saved/ann.chi"_s} << start << u"saved/ann.chi"_s << 0
                            << u""_s;
    QTest::newRow("a file that looks like an option")
        << QStringList{u"--"_s, u"-ann.str"_s} << start << u"-ann.str"_s << 0 << u""_s;
    QTest::newRow("Qt's own options pass")
        << QStringList{u"-platform"_s, u"offscreen"_s, u"-reverse"_s, u"bo.str"_s} << start
        << u"bo.str"_s << 0 << u""_s;
    QTest::newRow("two files") << QStringList{u"a.chi"_s, u"b.str"_s} << refuse << u""_s << 2
                               << u"zodiquill: give at most one saved reading."_s;
    QTest::newRow("--help") << QStringList{u"--help"_s} << int(Action::Help) << u""_s << 0
                            << u"Usage: zodiquill [options] [record]"_s;
    QTest::newRow("-h with a file") << QStringList{u"a.chi"_s, u"-h"_s} << int(Action::Help)
                                    << u""_s << 0 << u"Usage: zodiquill [options] [record]"_s;
    QTest::newRow("--version") << QStringList{u"--version"_s} << int(Action::Version) << u""_s << 0
                               << u"zodiquill " ZODIQUILL_VERSION "\n"_s;
    QTest::newRow("unknown option") << QStringList{u"--colour"_s} << refuse << u""_s << 2
                                    << u"zodiquill: Unknown option 'colour'."_s;
    QTest::newRow("Qt option without its value")
        << QStringList{u"-platform"_s} << refuse << u""_s << 2
        << u"zodiquill: Missing value after '-platform'."_s;
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, record);
    QFETCH(int, status);
    QFETCH(QString, textStart);

    const CommandLine line = parseCommandLine(QStringList{u"/usr/bin/zodiquill"_s} + arguments);
    QCOMPARE(int(line.action), action);
    QCOMPARE(line.recordPath, record);
    QCOMPARE(line.exitStatus(), status);
    if (line.action == Action::Start)
        QVERIFY(line.text.isEmpty());
    else
        QVERIFY2(line.text.startsWith(textStart), qPrintable(line.text));
    // A refusal shows the usage under its reason.
    if (line.action == Action::Refuse)
        QVERIFY(line.text.contains(u"\n\nUsage: zodiquill [options] [record]\n"_s));
}

void TestCommandLine::helpNamesTheOptionsAndTheRecord()
{
    const QString help = parseCommandLine({u"zodiquill"_s, u"--help"_s}).text;
    for (const QString &part : {u"-h, --help"_s, u"-v, --version"_s, u".chi"_s, u".str"_s})
        QVERIFY2(help.contains(part), qPrintable(part));
    // Qt's options are taken but not offered.
    QVERIFY(!help.contains(u"platform"_s));
}

void TestCommandLine::helpDescriptionsStartInOneColumn_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en-US", "de-DE", "es-ES", "fr-FR", "zh-CN", "zh-TW"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestCommandLine::helpDescriptionsStartInOneColumn()
{
    // As a terminal shows the help: a Chinese character or punctuation mark
    // takes two columns.
    const auto column = [](QStringView line, qsizetype index) {
        int columns = 0;
        for (const QChar c : line.first(index)) {
            const bool wide = c.script() == QChar::Script_Han ||
                              (c.unicode() >= 0x3000 && c.unicode() <= 0x303F) ||
                              (c.unicode() >= 0xFF00 && c.unicode() <= 0xFF60);
            columns += wide ? 2 : 1;
        }
        return columns;
    };
    QFETCH(QString, language);
    const InterfaceLanguage shown({language});
    const QString help = parseCommandLine({u"zodiquill"_s, u"--help"_s}).text;
    QList<int> starts;
    for (const QString &line : help.split(u'\n')) {
        // An option or argument: its name, a gap, its description.
        if (!line.startsWith("  "_L1) || line.at(2).isSpace())
            continue;
        const qsizetype gap = line.indexOf("  "_L1, 2);
        QVERIFY2(gap > 0, qPrintable(line));
        qsizetype description = gap;
        while (line.at(description).isSpace())
            ++description;
        starts.append(column(line, description));
        QVERIFY2(column(line, line.size()) <= 80, qPrintable(line));
    }
    QCOMPARE(starts.size(), 3); // --help, --version, the record
    QVERIFY2(starts.count(starts.first()) == starts.size(), qPrintable(help));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
