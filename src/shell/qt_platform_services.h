#pragma once

#include "screens/platform_services.h"

#include <QLockFile>
#include <QRandomGenerator>

#include <memory>

class QPrinter;

namespace zodiquill {

// The platform services on the real desktop.
class QtPlatformServices final : public PlatformServices {
public:
    QtPlatformServices();
    ~QtPlatformServices() override;

    void showMessage(QWidget *parent, MessageIcon icon, const QString &text) override;
    bool askYesNo(QWidget *parent, const QString &text) override;
    QString chooseFileToOpen(QWidget *parent, const FileDialogRequest &request) override;
    QString chooseFileToSave(QWidget *parent, const FileDialogRequest &request) override;
    void openUrl(const QUrl &url) override;
    PrintOutcome print(const QTextDocument &document) override;
    QDate today() override;
    std::optional<QString> readSetting(const QString &key) override;
    bool writeSetting(const QString &key, const QString &value) override;
    bool acquireSingleInstanceLock() override;
    float randomUnit() override;
    void quit() override;

private:
    std::unique_ptr<QLockFile> instanceLock;
    QRandomGenerator random;
};

// Prints the whole document on the given printer; shared by the default
// printer and by PDF output.
PrintOutcome printDocument(const QTextDocument &document, QPrinter &printer);

} // namespace zodiquill
