#pragma once

#include <QString>
#include <QStringList>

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

// Messages, questions and file choosers: each waits for the user.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A message box titled "Zodiquill" with a single OK button.
    virtual void showMessage(QWidget *parent, MessageIcon icon, const QString &text) = 0;
    // A Yes/No question titled "Zodiquill" with the information icon.
    virtual bool askYesNo(QWidget *parent, const QString &text) = 0;
    // The chosen path, or an empty text when the user cancels.
    virtual QString chooseFileToOpen(QWidget *parent, const FileDialogRequest &request) = 0;
    virtual QString chooseFileToSave(QWidget *parent, const FileDialogRequest &request) = 0;
};

} // namespace zodiquill
