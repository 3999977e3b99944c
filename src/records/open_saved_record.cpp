#include "open_saved_record.h"

#include "path_bytes.h"

#include <QCoreApplication>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // Only a regular file: a FIFO would wait for a writer (not opened
    // blocking, it does not), and a device may never end.
    const int fd =
        ::open(bytesOfPath(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return {};
    struct stat info {};
    QFile file;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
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
