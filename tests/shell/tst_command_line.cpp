#include "shell/command_line.h"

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

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
