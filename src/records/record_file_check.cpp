#include "record_file_check.h"

#include "path_bytes.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zodiquill {

QString whyRecordUnreadable(const QString &path)
{
    // By the name's own bytes, as the record is opened: a name that is not
    // UTF-8 would otherwise look missing.
    const QByteArray name = bytesOfPath(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return QCoreApplication::translate("RecordFileCheck", "there is no such file");
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    if (S_ISDIR(info.st_mode))
        return QCoreApplication::translate("RecordFileCheck", "it is a folder");
    if (!S_ISREG(info.st_mode))
        return QCoreApplication::translate("RecordFileCheck", "it is not a regular file");
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    if (info.st_size == 0)
        return QCoreApplication::translate("RecordFileCheck", "it is empty");
    return {};
}

} // namespace zodiquill
