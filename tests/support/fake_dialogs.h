#pragma once

#include "queued_answers.h"
#include "services/dialogs.h"

#include <QList>

#include <deque>

namespace zodiquill::testing {

// Records every message and question and answers file choosers from what
// the test queued, so that no test opens a real dialog.
class FakeDialogs : public Dialogs {
public:
    struct Message {
        MessageIcon icon;
        QString text;
    };

    QList<Message> messages;
    QStringList questions;
    QList<FileDialogRequest> openRequests;
    QList<FileDialogRequest> saveRequests;

    std::deque<bool> yesNoAnswers;
    std::deque<QString> fileAnswers; // an empty text cancels the dialog

    void showMessage(QWidget *, MessageIcon icon, const QString &text) override
    {
        messages.append({icon, text});
    }
    bool askYesNo(QWidget *, const QString &text) override
    {
        questions.append(text);
        return takeFront(yesNoAnswers, false);
    }
    QString chooseFileToOpen(QWidget *, const FileDialogRequest &request) override
    {
        openRequests.append(request);
        return takeFront(fileAnswers, QString());
    }
    QString chooseFileToSave(QWidget *, const FileDialogRequest &request) override
    {
        saveRequests.append(request);
        return takeFront(fileAnswers, QString());
    }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const Message &m : messages)
            texts.append(m.text);
        return texts;
    }
};

} // namespace zodiquill::testing
