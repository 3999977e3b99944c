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

} // namespace zodiquill::testing
