#pragma once

#include <QByteArray>
#include <QString>

namespace zodiquill {

// File names on Linux are bytes, and Qt reads them as UTF-8: a name in
// another encoding ("caf\xe9.str" in Latin-1) would become U+FFFD and name
// no file. These keep each byte that is not part of valid UTF-8 as a lone
// surrogate, U+DC80 to U+DCFF, so that every name comes back byte for byte.
QString pathFromBytes(const QByteArray &bytes);
QByteArray bytesOfPath(const QString &path);

// The path for messages: escaped bytes shown as U+FFFD.
QString displayedPath(const QString &path);

} // namespace zodiquill
