#include "record_file_check.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace zodiquill {

QString whyRecordUnreadable(const QString &path)
{
    const auto tr = [](const char *text) {
        return QCoreApplication::translate("RecordFileCheck", text);
    };
    const QFileInfo info(path);
    if (!info.exists())
        return tr("there is no such file");
    if (info.isDir())
        return tr("it is a folder");
    if (!info.isFile())
        return tr("it is not a regular file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    if (file.size() == 0)
        return tr("it is empty");
    return {};
}

} // namespace zodiquill
