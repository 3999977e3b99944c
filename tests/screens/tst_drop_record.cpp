#include "../support/fake_platform_services.h"
#include "records/saved_record.h"
#include "screens/main_screen.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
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

QTEST_MAIN(TestDropRecord)
#include "tst_drop_record.moc"
