#pragma once

#include "screens/platform_services.h"

#include <QList>
#include <QMap>
#include <QTextDocument>
#include <QUrl>

#include <deque>
#include <functional>

namespace zodiquill::testing {

// Records every request and answers from what the test queued beforehand,
// so no test ever opens a real dialog, browser or printer.
class FakePlatformServices final : public PlatformServices {
public:
    struct Message {
        MessageIcon icon;
        QString text;
    };

    // Recorded requests.
    QList<Message> messages;
    QStringList questions;
    QList<FileDialogRequest> openRequests;
    QList<FileDialogRequest> saveRequests;
    QList<QUrl> openedUrls;
    QStringList printedTexts;
    QList<const QWidget *> printParents; // the window a print dialog would belong to
    int quitCount = 0;
    QStringList handedRecords; // paths handed to a running instance
    // Set once the program listens for records from later starts; a test
    // calls it to hand one over.
    std::function<void(const QString &)> handedRecordOpener;

    // Answers.
    std::deque<bool> yesNoAnswers;
    std::deque<QString> fileAnswers; // an empty text cancels the dialog
    PrintResult printResult;
    QDate todayDate{2026, 12, 13};
    QMap<QString, QString> settings;
    bool settingsReadable = true;
    bool settingsWritable = true;
    bool instanceLockFree = true;
    bool runningInstanceTakesRecords = true;
    std::deque<float> draws;
    // Called as a page is opened, to look at the program at that moment.
    std::function<void()> whenUrlOpened;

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
    void openUrl(const QUrl &url) override
    {
        openedUrls.append(url);
        if (whenUrlOpened)
            whenUrlOpened();
    }
    PrintResult print(QWidget *parent, const QTextDocument &document) override
    {
        printParents.append(parent);
        printedTexts.append(document.toPlainText());
        return printResult;
    }
    QDate today() override { return todayDate; }
    std::optional<QString> readSetting(const QString &key) override
    {
        if (!settingsReadable)
            return std::nullopt;
        return settings.value(key);
    }
    bool writeSetting(const QString &key, const QString &value) override
    {
        if (!settingsWritable)
            return false;
        settings.insert(key, value);
        return true;
    }
    bool acquireSingleInstanceLock() override { return instanceLockFree; }
    bool handRecordToRunningInstance(const QString &path) override
    {
        handedRecords.append(path);
        return runningInstanceTakesRecords;
    }
    void acceptHandedRecords(std::function<void(const QString &)> open) override
    {
        handedRecordOpener = std::move(open);
    }
    float randomUnit() override { return takeFront(draws, 0.0f); }
    void quit() override { ++quitCount; }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const Message &m : messages)
            texts.append(m.text);
        return texts;
    }

private:
    template <typename T> static T takeFront(std::deque<T> &queue, T fallback)
    {
        if (queue.empty())
            return fallback;
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};

} // namespace zodiquill::testing
