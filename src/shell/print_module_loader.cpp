#include "print_module_loader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPluginLoader>

namespace zodiquill {

namespace {

const QString ModuleFile = QStringLiteral("zodiquill-print.so");

} // namespace

QStringList printModuleFolders()
{
    const QString here = QCoreApplication::applicationDirPath();
    return {here, here + QStringLiteral("/" ZODIQUILL_PRINT_MODULE_FROM_BINDIR)};
}

ReportPrinter *loadReportPrinter(const QStringList &folders, QString &error)
{
    // A module once loaded stays for the rest of the run (the loader is not
    // asked to unload it), and loading it again only finds it loaded.
    QStringList problems;
    for (const QString &folder : folders) {
        const QString path = folder + u'/' + ModuleFile;
        if (!QFileInfo::exists(path))
            continue;
        QPluginLoader loader(path);
        if (auto *printer = qobject_cast<ReportPrinter *>(loader.instance()))
            return printer;
        problems.append(loader.errorString());
    }
    error = problems.isEmpty() ? QCoreApplication::translate("Printing", "%1 is missing from %2.")
                                     .arg(ModuleFile, folders.join(QStringLiteral(", ")))
                               : problems.join(u' ');
    return nullptr;
}

} // namespace zodiquill
