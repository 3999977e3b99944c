#include "zodiquill_version.h"

#include <QDir>
#include <QFile>
#include <QLocale>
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

// The languages the desktop entry, metainfo and file types are translated
// into.
QStringList translatedLanguages()
{
    QFile file(QStringLiteral(PO_DIR "/LINGUAS"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList languages;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (!line.startsWith(u'#'))
            languages += line.split(u' ', Qt::SkipEmptyParts);
    }
    return languages;
}

QMap<QString, QString> desktopEntry()
{
    QFile file(generatedPackagingFile(AppId + u".desktop"_s));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QMap<QString, QString> entry;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0 && !line.startsWith(u'#'))
            entry.insert(line.left(equals), line.mid(equals + 1));
    }
    return entry;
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
    void commentsFollowTheUsersLanguage_data();
    void commentsFollowTheUsersLanguage();
    void everyLanguageIsInstalled_data();
    void everyLanguageIsInstalled();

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
    const QMap<QString, QString> entry = desktopEntry();
    QVERIFY(!entry.isEmpty());
    QCOMPARE(entry.value(u"MimeType"_s).split(u';', Qt::SkipEmptyParts), declaredTypes());
    // The launcher hands over the one file that was opened.
    QCOMPARE(entry.value(u"Exec"_s), u"zodiquill %f"_s);
}

// A file manager names a saved reading in the user's language, as Qt's own
// reader of the database finds it.
void TestFileTypes::commentsFollowTheUsersLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("comment");
    QTest::newRow("de .chi") << u"de_DE"_s << u"ann.chi"_s
                             << u"Zodiquill-Deutung des chinesischen Tierzeichens"_s;
    QTest::newRow("de_AT .str") << u"de_AT"_s << u"ann.str"_s
                                << u"Zodiquill-Deutung des Sternzeichens"_s;
    QTest::newRow("es .chi") << u"es_ES"_s << u"ann.chi"_s
                             << u"Lectura del horóscopo chino de Zodiquill"_s;
    QTest::newRow("fr .str") << u"fr_FR"_s << u"ann.str"_s << u"Lecture du zodiaque Zodiquill"_s;
    QTest::newRow("zh_CN .chi") << u"zh_CN"_s << u"ann.chi"_s << u"Zodiquill 中国生肖记录"_s;
    QTest::newRow("zh_TW .str") << u"zh_TW"_s << u"ann.str"_s << u"Zodiquill 西洋星座解讀"_s;
    QTest::newRow("another language: English")
        << u"it_IT"_s << u"ann.str"_s << u"Zodiquill star-sign reading"_s;
}

void TestFileTypes::commentsFollowTheUsersLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, file);
    QFETCH(QString, comment);
    if (updateStatus != 0)
        QSKIP("the database was not built");

    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const QString found =
        QMimeDatabase().mimeTypeForFile(file, QMimeDatabase::MatchExtension).comment();
    QLocale::setDefault(before);
    QCOMPARE(found, comment);
}

// What the package installs carries each language of po/LINGUAS: the desktop
// entry's texts and every text of the metainfo. Without the rules of
// appstream or shared-mime-info, msgfmt would leave the XML untranslated.
void TestFileTypes::everyLanguageIsInstalled_data()
{
    QTest::addColumn<QString>("language");
    const QStringList languages = translatedLanguages();
    QVERIFY(!languages.isEmpty());
    for (const QString &language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

void TestFileTypes::everyLanguageIsInstalled()
{
    QFETCH(QString, language);

    const QMap<QString, QString> entry = desktopEntry();
    for (const QString &key : {u"GenericName"_s, u"Comment"_s, u"Keywords"_s}) {
        const QString translated = entry.value(key + u'[' + language + u']');
        QVERIFY2(!translated.isEmpty(), qPrintable(key + u" has no "_s + language));
        QVERIFY2(translated != entry.value(key), qPrintable(key + u" is English in "_s + language));
    }
    QVERIFY(entry.value(u"Keywords["_s + language + u']').endsWith(u';'));
    // The product's name is the same everywhere.
    QVERIFY(!entry.contains(u"Name["_s + language + u']'));

    // Each text element of the metainfo in English, and in this language.
    QFile file(generatedPackagingFile(AppId + u".metainfo.xml"_s));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QMap<QString, int> english;
    QMap<QString, int> translated;
    QXmlStreamReader xml(&file);
    const QStringList texts{u"summary"_s, u"p"_s, u"li"_s, u"caption"_s};
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        if (!texts.contains(name))
            continue;
        const QStringView lang = xml.attributes().value("xml:lang"_L1);
        if (lang.isEmpty())
            ++english[name];
        else if (lang == language)
            ++translated[name];
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(english.value(u"summary"_s), 1);
    QVERIFY(english.value(u"caption"_s) > 0);
    QCOMPARE(translated, english);
}

QTEST_GUILESS_MAIN(TestFileTypes)
#include "tst_file_types.moc"
