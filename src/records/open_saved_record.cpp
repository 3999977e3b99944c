#include "open_saved_record.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace zodiquill {

std::optional<ReadingKind> recordKind(const QString &path)
{
    const QString extension = path.right(3);
    if (extension == QLatin1StringView("chi"))
        return ReadingKind::Chinese;
    if (extension == QLatin1StringView("str"))
        return ReadingKind::Star;
    return std::nullopt;
}

namespace {

SavedRecordTexts readFile(const QString &path)
{
    // Only a regular file: opening a FIFO would wait for a writer, and a
    // device may never end.
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readSavedRecord(file);
}

} // namespace

OpenedRecord openSavedRecord(const QString &path)
{
    const std::optional<ReadingKind> kind = recordKind(path);
    if (!kind)
        return {std::nullopt, QCoreApplication::translate("SavedRecord", "Please Check The File.")};
    const SavedRecordTexts texts = readFile(path);
    return {SavedRecord{*kind, texts, readBirthDetails(texts)}, {}};
}

} // namespace zodiquill
