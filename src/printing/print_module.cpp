// The entry of the printing module, found by QPluginLoader.

#include "report_printing.h"

#include <QObject>

namespace zodiquill {

class PrintModule final : public QObject, public ReportPrinter {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZodiquillReportPrinter_iid)
    Q_INTERFACES(zodiquill::ReportPrinter)

public:
    PrintResult print(const QTextDocument &document, QWidget *parent,
                      const ChoosePrinter &choose) override
    {
        return printReport(document, parent, choose ? choose : ChoosePrinter(runPrintDialog));
    }
    bool printToFile(const QTextDocument &document, const QString &path) override
    {
        return printReportToFile(document, path);
    }
};

} // namespace zodiquill

#include "print_module.moc"
