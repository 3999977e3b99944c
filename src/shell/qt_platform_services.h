#pragma once

#include "printing/report_printer.h"
#include "screens/platform_services.h"

#include <QLockFile>
#include <QRandomGenerator>

#include <memory>

namespace zodiquill {

class RecordHandOverServer;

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
    PrintResult print(QWidget *parent, const QTextDocument &document) override;
    QDate today() override;
    std::optional<QString> readSetting(const QString &key) override;
    bool writeSetting(const QString &key, const QString &value) override;
    bool acquireSingleInstanceLock() override;
    bool handRecordToRunningInstance(const QString &path) override;
    void acceptHandedRecords(std::function<void(const QString &path)> open) override;
    float randomUnit() override;
    void quit() override;

    // Stands in for the print dialog, so that tests can choose a printer or
    // a file without a window; an empty one brings back Qt's dialog.
    void replacePrintDialog(ChoosePrinter choose);

private:
    QString handOverSocket() const;

    ChoosePrinter choosePrinter; // empty: Qt's print dialog
    std::unique_ptr<QLockFile> instanceLock;
    std::unique_ptr<RecordHandOverServer> handOverServer;
    QRandomGenerator random;
};

} // namespace zodiquill
