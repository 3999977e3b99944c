#include "png_image.h"

#include <QImageReader>

namespace zodiquill {

QImage readPngImage(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace zodiquill
