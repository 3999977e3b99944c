#pragma once

#include "printing/print_result.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QTextDocument;
class QUrl;
class QWidget;

namespace zodiquill {

enum class MessageIcon { Information, Critical };

// What a file dialog shows. Filters are in Qt's form, "Description (*.ext)".
struct FileDialogRequest {
    QString title;
    QStringList filters;
    QString selectedFilter;
    QString defaultSuffix;
};

// Everything that blocks, leaves the process or depends on the world outside:
// the program reaches these only through this interface, so the screens and
// the start-up can be tested with a recording fake.
class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    // A message box titled "Zodiquill" with a single OK button.
    virtual void showMessage(QWidget *parent, MessageIcon icon, const QString &text) = 0;
    // A Yes/No question titled "Zodiquill" with the information icon.
    virtual bool askYesNo(QWidget *parent, const QString &text) = 0;
    // The chosen path, or an empty text when the user cancels.
    virtual QString chooseFileToOpen(QWidget *parent, const FileDialogRequest &request) = 0;
    virtual QString chooseFileToSave(QWidget *parent, const FileDialogRequest &request) = 0;

    // Hands the address to the user's browser and returns at once.
    virtual void openUrl(const QUrl &url) = 0;
    // Prints the whole document at once on the default printer, without a
    // dialog. Where there is no default printer, the user chooses a printer
    // or a PDF file in the print dialog instead.
    virtual PrintResult print(QWidget *parent, const QTextDocument &document) = 0;

    virtual QDate today() = 0;
    // Per-user settings store. A missing value reads as an empty text;
    // nullopt means the store itself could not be read.
    virtual std::optional<QString> readSetting(const QString &key) = 0;
    virtual bool writeSetting(const QString &key, const QString &value) = 0;
    // False when another instance of the program already holds the lock.
    virtual bool acquireSingleInstanceLock() = 0;
    // Hands a saved reading's path to the instance that holds the lock; true
    // once that instance has taken it.
    virtual bool handRecordToRunningInstance(const QString &path) = 0;
    // From now on, paths that later starts hand over reach `open`. Only the
    // instance that holds the lock listens.
    virtual void acceptHandedRecords(std::function<void(const QString &path)> open) = 0;
    // A uniform draw in [0, 1).
    virtual float randomUnit() = 0;
    // Ends the event loop and with it the process.
    virtual void quit() = 0;
};

} // namespace zodiquill
