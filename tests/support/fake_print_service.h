#pragma once

#include "services/print_service.h"

#include <QList>
#include <QStringList>
#include <QTextDocument>

namespace zodiquill::testing {

// Records what would have been printed and answers with printResult.
class FakePrintService : public PrintService {
public:
    QStringList printedTexts;
    QList<const QWidget *> printParents; // the window a print dialog would belong to
    PrintResult printResult;

    PrintResult print(QWidget *parent, const QTextDocument &document) override
    {
        printParents.append(parent);
        printedTexts.append(document.toPlainText());
        return printResult;
    }
};

} // namespace zodiquill::testing
