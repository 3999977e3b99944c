// The real open and save dialogs start where a record was last opened or
// saved in this run. Each dialog is answered from the event loop it runs.

#include "shell/qt_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

using namespace zodiquill;
using namespace Qt::StringLiterals;

namespace {

// Once the dialog is open: notes the folder it shows, then chooses `path`
// (or cancels when it is empty).
void answerDialog(QString &shownFolder, const QString &path)
{
    QMetaObject::invokeMethod(
        qApp,
        [&shownFolder, path] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            shownFolder = dialog->directory().absolutePath();
            if (path.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept");
        },
        Qt::QueuedConnection);
}

} // namespace

class TestRecordFolder : public QObject {
    Q_OBJECT

private slots:
    void dialogsStartWhereTheLastRecordWas();
};

void TestRecordFolder::dialogsStartWhereTheLastRecordWas()
{
    QTemporaryDir first, second;
    QVERIFY(first.isValid() && second.isValid());
    const QString ann = first.filePath(u"ann.chi"_s);
    QFile made(ann);
    QVERIFY(made.open(QIODevice::WriteOnly));
    made.close();

    QtDialogs services;
    const FileDialogRequest request{u"Open"_s, {u"Chinese (*.chi)"_s}, {}, u"chi"_s};
    QString shown;

    // The first dialog of a run starts in the working folder.
    answerDialog(shown, ann);
    QCOMPARE(services.chooseFileToOpen(nullptr, request), ann);
    QCOMPARE(shown, QDir::currentPath());

    // The next starts where that record was; so does a save.
    answerDialog(shown, second.filePath(u"bo.chi"_s));
    QCOMPARE(services.chooseFileToSave(nullptr, request), second.filePath(u"bo.chi"_s));
    QCOMPARE(shown, first.path());

    // After the save, the open dialog starts in the saved record's folder; a
    // cancelled dialog changes nothing.
    answerDialog(shown, {});
    QCOMPARE(services.chooseFileToOpen(nullptr, request), QString());
    QCOMPARE(shown, second.path());
    answerDialog(shown, {});
    services.chooseFileToOpen(nullptr, request);
    QCOMPARE(shown, second.path());
}

QTEST_MAIN(TestRecordFolder)
#include "tst_record_folder.moc"
