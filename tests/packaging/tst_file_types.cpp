#include "zodiquill_version.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

const QString AppId = QLatin1StringView(zodiquill::ApplicationId);

// The desktop entry and the file types as CMake fills them from their
// templates.
QString generatedPackagingFile(const QString &name)
{
    return QDir(QStringLiteral(GENERATED_PACKAGING_DIR)).filePath(name);
}

// The types the file-types package declares, in file order.
QStringList declaredTypes()
{
    QFile file(generatedPackagingFile(AppId + u".mime.xml"_s));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList types;
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == "mime-type"_L1)
            types.append(xml.attributes().value("type"_L1).toString());
        if (xml.hasError())
            return {};
        xml.readNext();
    }
    return types;
}

} // namespace

// The file types of the saved readings as the desktop reads them: through
// the real shared-mime-info tools and Qt's own reader of their database.
class TestFileTypes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void databaseTakesThePackageWithoutAWord();
    void recordsAreOurTypes_data();
    void recordsAreOurTypes();
    void desktopEntryOpensBothTypes();

private:
    QTemporaryDir data;
    QString updateOutput;
    int updateStatus = -1;
};

void TestFileTypes::initTestCase()
{
    const QString update = QStandardPaths::findExecutable(u"update-mime-database"_s);
    if (update.isEmpty()) {
        if (qEnvironmentVariable("CI") == "true"_L1)
            QFAIL("update-mime-database is missing (scripts/install-deps.sh installs it)");
        QSKIP("update-mime-database is not installed (shared-mime-info)");
    }
    QVERIFY(data.isValid());
    // A database of its own holding only the system's types and ours.
    const QString mime = data.filePath(u"mime"_s);
    QVERIFY(QDir().mkpath(mime + u"/packages"_s));
    QVERIFY(QFile::copy(generatedPackagingFile(AppId + u".mime.xml"_s),
                        mime + u"/packages/"_s + AppId + u".xml"_s));
    const QString system = u"/usr/share/mime/packages/freedesktop.org.xml"_s;
    if (QFile::exists(system))
        QVERIFY(QFile::copy(system, mime + u"/packages/freedesktop.org.xml"_s));

    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XDG_DATA_DIRS"_s, data.path()); // no note about the search path
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(update, {mime});
    QVERIFY(run.waitForFinished(60000));
    updateStatus = run.exitCode();
    updateOutput = QString::fromLocal8Bit(run.readAll());

    // Qt reads the database at its first use, from here on.
    qputenv("XDG_DATA_DIRS", data.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", data.filePath(u"nothing"_s).toLocal8Bit());
}

void TestFileTypes::databaseTakesThePackageWithoutAWord()
{
    // It reports a bad package on its output but still ends with 0.
    QCOMPARE(updateOutput, QString());
    QCOMPARE(updateStatus, 0);
    QCOMPARE(declaredTypes(), (QStringList{u"application/x-zodiquill-chinese"_s,
                                           u"application/x-zodiquill-star"_s}));

    QFile globs(data.filePath(u"mime/globs2"_s));
    QVERIFY(globs.open(QIODevice::ReadOnly));
    const QString all = QString::fromUtf8(globs.readAll());
    // Ahead of a default-weight pattern, and case-sensitive like the program.
    QVERIFY(all.contains(u"\n60:application/x-zodiquill-chinese:*.chi:cs\n"_s));
    QVERIFY(all.contains(u"\n60:application/x-zodiquill-star:*.str:cs\n"_s));
}

void TestFileTypes::recordsAreOurTypes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("comment");
    QTest::newRow(".chi") << u"ann.chi"_s << u"application/x-zodiquill-chinese"_s
                          << u"Zodiquill Chinese zodiac reading"_s;
    QTest::newRow(".str") << u"ann.str"_s << u"application/x-zodiquill-star"_s
                          << u"Zodiquill star-sign reading"_s;
    QTest::newRow("capitals are not ours") << u"ann.CHI"_s << u""_s << u""_s;
    QTest::newRow(".txt is not ours") << u"ann.txt"_s << u"text/plain"_s << u""_s;
}

void TestFileTypes::recordsAreOurTypes()
{
    QFETCH(QString, file);
    QFETCH(QString, type);
    QFETCH(QString, comment);
    if (updateStatus != 0)
        QSKIP("the database was not built");

    const QMimeType found = QMimeDatabase().mimeTypeForFile(file, QMimeDatabase::MatchExtension);
    if (type.isEmpty()) {
        QVERIFY2(!found.name().startsWith(u"application/x-zodiquill"_s), qPrintable(found.name()));
        return;
    }
    QCOMPARE(found.name(), type);
    if (!comment.isEmpty()) {
        QCOMPARE(found.comment(), comment);
        QCOMPARE(found.iconName(), AppId);
    }
}

void TestFileTypes::desktopEntryOpensBothTypes()
{
    QFile file(generatedPackagingFile(AppId + u".desktop"_s));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QMap<QString, QString> entry;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0)
            entry.insert(line.left(equals), line.mid(equals + 1));
    }
    QCOMPARE(entry.value(u"MimeType"_s).split(u';', Qt::SkipEmptyParts), declaredTypes());
    // The launcher hands over the one file that was opened.
    QCOMPARE(entry.value(u"Exec"_s), u"zodiquill %f"_s);
}

QTEST_GUILESS_MAIN(TestFileTypes)
#include "tst_file_types.moc"
