#include "../support/fake_platform_services.h"
#include "records/saved_record.h"
#include "screens/main_screen.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <fcntl.h>
#include <unistd.h>

using namespace zodiquill;
using namespace Qt::StringLiterals;
using zodiquill::testing::FakePlatformServices;

class TestDropRecord : public QObject {
    Q_OBJECT

private slots:
    void droppedFileOpensLikeOpen_data();
    void droppedFileOpensLikeOpen();
    void givenRecordThatCannotBeReadSaysWhy_data();
    void givenRecordThatCannotBeReadSaysWhy();
    void openCommandKeepsItsOwnMessage();

private:
    QTemporaryDir folder;
};

void TestDropRecord::droppedFileOpensLikeOpen_data()
{
    QTest::addColumn<QStringList>("urls");
    QTest::addColumn<int>("kind"); // -1: the drop is refused

    const auto file = [this](const QString &name) {
        return QUrl::fromLocalFile(folder.filePath(name)).toString();
    };
    QTest::newRow(".chi") << QStringList{file(u"ann.chi"_s)} << int(ReadingKind::Chinese);
    QTest::newRow(".str") << QStringList{file(u"ann.str"_s)} << int(ReadingKind::Star);
    QTest::newRow(".txt") << QStringList{file(u"ann.txt"_s)} << -1;
    QTest::newRow("capitals") << QStringList{file(u"ann.CHI"_s)} << -1;
    QTest::newRow("two files") << QStringList{file(u"ann.chi"_s), file(u"ann.str"_s)} << -1;
    QTest::newRow("a web address") << QStringList{u"https://example.com/ann.chi"_s} << -1;
    // A name in Latin-1, as a file manager sends it: its bytes percent-encoded.
    QTest::newRow("name not in UTF-8")
        << QStringList{QUrl::fromLocalFile(folder.path()).toString() + u"/caf%E9.str"_s}
        << int(ReadingKind::Star);
}

void TestDropRecord::droppedFileOpensLikeOpen()
{
    QFETCH(QStringList, urls);
    QFETCH(int, kind);

    QVERIFY(folder.isValid());
    QList<QUrl> dropped;
    for (const QString &url : urls) {
        dropped.append(QUrl(url));
        if (!dropped.back().isLocalFile())
            continue;
        // Written by the name's bytes, which Qt's own file names cannot all carry.
        QByteArray content;
        QVERIFY(encodeSavedRecord({u"Ann"_s, u"Female"_s, u"3"_s, u"March"_s, u"1980"_s}, content)
                    .ok());
        const QByteArray name =
            QByteArray::fromPercentEncoding(dropped.back().path(QUrl::FullyEncoded).toLatin1());
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, content.constData(), size_t(content.size())), ssize_t(content.size()));
        ::close(fd);
    }

    CurrentReading reading;
    FakePlatformServices services;
    MainScreen screen(reading, services);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QSignalSpy accepted(&screen, &MainScreen::proceedAccepted);

    QMimeData data;
    data.setUrls(dropped);
    const QPoint at = screen.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&screen, &enter);
    QCOMPARE(enter.isAccepted(), kind >= 0);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&screen, &drop);
    // The record is opened once the drop's own handling is over.
    QCOMPARE(accepted.size(), 0);
    QCoreApplication::processEvents();

    QVERIFY(services.messages.isEmpty());
    QVERIFY(services.openRequests.isEmpty()); // no file dialog
    if (kind < 0) {
        QCOMPARE(accepted.size(), 0);
        QVERIFY(screen.findChild<QLineEdit *>(u"nameEdit"_s)->text().isEmpty());
        return;
    }
    QCOMPARE(accepted.size(), 1);
    QCOMPARE(accepted.front().front().value<ReadingKind>(), ReadingKind(kind));
    QCOMPARE(reading.birthDetails.name, u"Ann"_s);
    QCOMPARE(reading.birthDetails.dateOfBirth, QDate(1980, 3, 3));
    ::unlink(QByteArray(QFile::encodeName(folder.path()) + "/caf\xe9.str").constData());
}

void TestDropRecord::givenRecordThatCannotBeReadSaysWhy_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("why");
    QTest::newRow("missing") << u"gone.chi"_s << u"there is no such file"_s;
    QTest::newRow("empty") << u"empty.chi"_s << u"it is empty"_s;
    QTest::newRow("a folder") << u"folder.str"_s << u"it is a folder"_s;
    QTest::newRow("not allowed") << u"locked.chi"_s << u"Permission denied"_s;
}

void TestDropRecord::givenRecordThatCannotBeReadSaysWhy()
{
    // From the command line, a drop or a later start: what went wrong, not
    // "Please Enter Your Name" for an empty record.
    QFETCH(QString, file);
    QFETCH(QString, why);
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(file);
    if (file.startsWith(u"empty"_s) || file.startsWith(u"locked"_s)) {
        QFile made(path);
        QVERIFY(made.open(QIODevice::WriteOnly));
        if (file.startsWith(u"locked"_s))
            QVERIFY(made.write("\x1f\r\n") > 0);
    }
    if (file.startsWith(u"folder"_s))
        QVERIFY(QDir(folder.path()).mkdir(file));
    if (file.startsWith(u"locked"_s)) {
        QVERIFY(QFile::setPermissions(path, {}));
        // Others may pass through the folder, not read the file.
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                         QFile::ExeOwner | QFile::ExeGroup |
                                                         QFile::ExeOther));
    }

    CurrentReading reading;
    FakePlatformServices services;
    MainScreen screen(reading, services);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QSignalSpy accepted(&screen, &MainScreen::proceedAccepted);
    // Root reads any file: it reads this one as nobody.
    const bool asNobody = file.startsWith(u"locked"_s) && geteuid() == 0;
    if (asNobody)
        QCOMPARE(seteuid(65534), 0);
    screen.openGivenRecord(path);
    if (asNobody)
        QCOMPARE(seteuid(0), 0);

    QCOMPARE(services.messageTexts(),
             QStringList{u"The record %1 could not be read: %2."_s.arg(path, why)});
    QCOMPARE(services.messages.front().icon, MessageIcon::Critical);
    QCOMPARE(accepted.size(), 0);

    // A drop says the same.
    services.messages.clear();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at = screen.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&screen, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    if (asNobody)
        QCOMPARE(seteuid(65534), 0);
    QApplication::sendEvent(&screen, &drop);
    QCoreApplication::processEvents();
    if (asNobody)
        QCOMPARE(seteuid(0), 0);
    QCOMPARE(services.messageTexts().size(), 1);
    QVERIFY(services.messageTexts().front().endsWith(why + u'.'));
}

void TestDropRecord::openCommandKeepsItsOwnMessage()
{
    // A file chosen in the open dialog is read as it is: an empty one is a
    // record without a name.
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"blank.chi"_s);
    QFile made(path);
    QVERIFY(made.open(QIODevice::WriteOnly));
    made.close();
    CurrentReading reading;
    FakePlatformServices services;
    services.fileAnswers.push_back(path);
    MainScreen screen(reading, services);
    screen.openRecord();
    QCOMPARE(services.messageTexts(), QStringList{u"Please Enter Your Name"_s});
}

QTEST_MAIN(TestDropRecord)
#include "tst_drop_record.moc"
