#include "qt_platform_services.h"

#include "instance_lock.h"
#include "print_module_loader.h"
#include "record_hand_over.h"
#include "screens/window_conventions.h"
#include "settings_file.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>

namespace zodiquill {

namespace {

// Keyed by the executable's name, as the stored reminder always was. The
// file is named outright, without the system-wide fallbacks, so that only a
// file whose size has been checked is ever read.
QString programSettingsPath()
{
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return settingsFilePath(program);
}

} // namespace

QtPlatformServices::QtPlatformServices()
    : random(quint32(QDateTime::currentMSecsSinceEpoch() ^ QCoreApplication::applicationPid()))
{
}

QtPlatformServices::~QtPlatformServices() = default;

void QtPlatformServices::showMessage(QWidget *parent, MessageIcon icon, const QString &text)
{
    QMessageBox box(icon == MessageIcon::Critical ? QMessageBox::Critical
                                                  : QMessageBox::Information,
                    ApplicationTitle, text, QMessageBox::Ok, parent);
    box.exec();
}

bool QtPlatformServices::askYesNo(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Information, ApplicationTitle, text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    return box.exec() == QMessageBox::Yes;
}

namespace {

QString runFileDialog(QWidget *parent, const FileDialogRequest &request,
                      QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setNameFilters(request.filters);
    if (!request.selectedFilter.isEmpty())
        dialog.selectNameFilter(request.selectedFilter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

} // namespace

QString QtPlatformServices::chooseFileToOpen(QWidget *parent, const FileDialogRequest &request)
{
    return runFileDialog(parent, request, QFileDialog::AcceptOpen);
}

QString QtPlatformServices::chooseFileToSave(QWidget *parent, const FileDialogRequest &request)
{
    return runFileDialog(parent, request, QFileDialog::AcceptSave);
}

void QtPlatformServices::openUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

PrintResult QtPlatformServices::print(QWidget *parent, const QTextDocument &document)
{
    // Printing brings in Qt's print support and libcups: loaded on first use.
    QString why;
    ReportPrinter *printer = loadReportPrinter(printModuleFolders(), why);
    if (!printer)
        return {PrintOutcome::Failed, QCoreApplication::translate(
                                          "Printing", "The printing module could not be loaded. %1")
                                          .arg(why)};
    return printer->print(document, parent, choosePrinter);
}

void QtPlatformServices::replacePrintDialog(ChoosePrinter choose)
{
    choosePrinter = std::move(choose);
}

QDate QtPlatformServices::today()
{
    return QDate::currentDate();
}

std::optional<QString> QtPlatformServices::readSetting(const QString &key)
{
    const QString path = programSettingsPath();
    if (!settingsFileUsable(path))
        return std::nullopt;
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return std::nullopt;
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return QString();
    if (!value.canConvert<QString>())
        return std::nullopt;
    return value.toString();
}

bool QtPlatformServices::writeSetting(const QString &key, const QString &value)
{
    const QString path = programSettingsPath();
    if (!settingsFileUsable(path))
        return false;
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool QtPlatformServices::acquireSingleInstanceLock()
{
    // One lock per user, in the user's runtime folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    instanceLock = std::make_unique<QLockFile>(folder + QStringLiteral("/zodiquill.lock"));
    return acquireInstanceLock(*instanceLock,
                               QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

QString QtPlatformServices::handOverSocket() const
{
    // Beside the lock, in a folder that is the user's own.
    if (!instanceLock)
        return {};
    return handOverSocketPath(QFileInfo(instanceLock->fileName()).absolutePath());
}

bool QtPlatformServices::handRecordToRunningInstance(const QString &path)
{
    const QString socket = handOverSocket();
    return !socket.isEmpty() && handRecordOver(socket, path);
}

void QtPlatformServices::acceptHandedRecords(std::function<void(const QString &path)> open)
{
    // Only the holder of the lock may replace a socket that is there.
    if (!instanceLock || !instanceLock->isLocked() || handOverServer)
        return;
    handOverServer = std::make_unique<RecordHandOverServer>(std::move(open));
    handOverServer->listen(handOverSocket());
}

float QtPlatformServices::randomUnit()
{
    // 24 random bits give every float in [0, 1) on a regular grid, never 1.
    return float(random.bounded(1u << 24)) / float(1u << 24);
}

void QtPlatformServices::quit()
{
    QCoreApplication::exit(0);
}

} // namespace zodiquill
