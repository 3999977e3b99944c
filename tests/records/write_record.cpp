// Saves a record for the given name (Female, 7 March 1990) at the given path
// and prints the error, if any. Exit code 0 when saved, 1 when not.

#include "records/saved_record.h"

#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    const zodiquill::SavedRecordTexts texts{QString::fromLocal8Bit(argv[2]),
                                            QStringLiteral("Female"), QStringLiteral("7"),
                                            QStringLiteral("March"), QStringLiteral("1990")};
    const zodiquill::SaveResult result =
        zodiquill::writeSavedRecord(QString::fromLocal8Bit(argv[1]), texts);
    std::fputs(result.error.toUtf8().constData(), stdout);
    return result.ok() ? 0 : 1;
}
