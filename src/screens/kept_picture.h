#pragma once

#include <QImage>
#include <QString>

namespace zodiquill {

// A PNG resource of Qt's own as premultiplied pixels. Taken from the pixels
// the build decoded (`keptPixels`, a resource written by tools/png-pixels
// with the bytes they came from, `keptBytes`) when the Qt in use holds the
// very same bytes at `path`, so nothing is decoded and no PNG library is
// loaded; decoded from `path` otherwise. A null image when neither works.
QImage keptPicture(const QString &path, const QString &keptBytes, const QString &keptPixels);

// Only the kept pixels, or a null image when the bytes at `path` differ
// from those they were decoded from.
QImage keptPixelsFor(const QString &path, const QString &keptBytes, const QString &keptPixels);

} // namespace zodiquill
