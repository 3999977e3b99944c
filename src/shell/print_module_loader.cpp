#include "print_module_loader.h"

#include "zodiac/joined_sentences.h"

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
        QObject *instance = loader.instance();
        if (auto *printer = qobject_cast<ReportPrinter *>(instance))
            return printer;
        if (instance) {
            // A Qt plugin, but another kind: the loader itself has no error
            // to give ("Unknown error").
            const QString kind = loader.metaData().value(QStringLiteral("IID")).toString();
            problems.append(QCoreApplication::translate("Printing",
                                                        "%1 is a Qt plugin of another kind (%2), "
                                                        "not the printing module (%3).")
                                .arg(path, kind, QStringLiteral(ZodiquillReportPrinter_iid)));
            loader.unload();
            continue;
        }
        problems.append(loader.errorString());
    }
    error = problems.isEmpty() ? QCoreApplication::translate("Printing", "%1 is missing from %2.")
                                     .arg(ModuleFile, folders.join(QStringLiteral(", ")))
                               : joinedSentences(problems);
    return nullptr;
}

} // namespace zodiquill
