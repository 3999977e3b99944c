#pragma once

#include "services/dialogs.h"

#include <QString>

namespace zodiquill {

// Qt's message boxes and file dialogs, modal over their parent. The open and
// save dialogs start where a record was last opened or saved in this run (at
// first in the working folder).
class QtDialogs : public Dialogs {
public:
    void showMessage(QWidget *parent, MessageIcon icon, const QString &text) override;
    bool askYesNo(QWidget *parent, const QString &text) override;
    QString chooseFileToOpen(QWidget *parent, const FileDialogRequest &request) override;
    QString chooseFileToSave(QWidget *parent, const FileDialogRequest &request) override;

private:
    QString recordFolder;
};

} // namespace zodiquill
