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

// A PNG's pixels as tools/png-pixels wrote them when the program was built
// (width and height, then premultiplied ARGB32 rows), read from an
// uncompressed resource without decoding anything. A null image when the
// resource is missing or not of that form.
QImage decodedPixels(const QString &resource);

} // namespace zodiquill
