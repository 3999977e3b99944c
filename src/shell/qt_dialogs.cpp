#include "qt_dialogs.h"

#include "screens/window_conventions.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>

namespace zodiquill {

namespace {

// The box's icon is a picture without words; a screen reader gets the words.
void nameIcon(QMessageBox &box, const QString &name)
{
    if (auto *icon = box.findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label")))
        icon->setAccessibleName(name);
}

} // namespace

void QtDialogs::showMessage(QWidget *parent, MessageIcon icon, const QString &text)
{
    const bool critical = icon == MessageIcon::Critical;
    QMessageBox box(critical ? QMessageBox::Critical : QMessageBox::Information, ApplicationTitle,
                    text, QMessageBox::Ok, parent);
    // An address or a file name in the message can be copied.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    nameIcon(box, critical ? QCoreApplication::translate("Message", "Error")
                           : QCoreApplication::translate("Message", "Information"));
    box.exec();
}

bool QtDialogs::askYesNo(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Information, ApplicationTitle, text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    nameIcon(box, QCoreApplication::translate("Message", "Question"));
    return box.exec() == QMessageBox::Yes;
}

namespace {

// Starts in `folder` when it is set, and sets it to the chosen file's folder.
QString runFileDialog(QWidget *parent, const FileDialogRequest &request,
                      QFileDialog::AcceptMode mode, QString &folder)
{
    QFileDialog dialog(parent, request.title);
    if (!folder.isEmpty())
        dialog.setDirectory(folder);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setNameFilters(request.filters);
    if (!request.selectedFilter.isEmpty())
        dialog.selectNameFilter(request.selectedFilter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QString chosen = dialog.selectedFiles().value(0);
    if (!chosen.isEmpty())
        folder = QFileInfo(chosen).absolutePath();
    return chosen;
}

} // namespace

QString QtDialogs::chooseFileToOpen(QWidget *parent, const FileDialogRequest &request)
{
    return runFileDialog(parent, request, QFileDialog::AcceptOpen, recordFolder);
}

QString QtDialogs::chooseFileToSave(QWidget *parent, const FileDialogRequest &request)
{
    return runFileDialog(parent, request, QFileDialog::AcceptSave, recordFolder);
}

} // namespace zodiquill
