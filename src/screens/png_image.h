#pragma once

#include <QImage>
#include <QString>

namespace zodiquill {

// Reads a PNG (a resource or a file) as PNG only. A plain QImage or QPixmap
// load first asks every image plugin whether it can read the file, which
// loads all of them (and the libraries behind them, such as QtSvg) the first
// time; a PNG needs none of them. A null image when the file is missing or is
// not a PNG.
QImage readPngImage(const QString &path);

} // namespace zodiquill
