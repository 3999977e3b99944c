#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace zodiquill::testing {

// The whole content of the file. A file that cannot be read gives a marker
// that no expected content equals, rather than an empty text.
inline QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

// Writes the bytes as the whole content of the file, creating it or
// replacing what it held; false when that fails.
inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

} // namespace zodiquill::testing
