#pragma once

#include "services/dialogs.h"

namespace zodiquill {

// Qt's message boxes and file dialogs, modal over their parent.
class QtDialogs : public Dialogs {
public:
    void showMessage(QWidget *parent, MessageIcon icon, const QString &text) override;
    bool askYesNo(QWidget *parent, const QString &text) override;
    QString chooseFileToOpen(QWidget *parent, const FileDialogRequest &request) override;
    QString chooseFileToSave(QWidget *parent, const FileDialogRequest &request) override;
};

} // namespace zodiquill
