#include "png_image.h"

#include <QImageReader>
#include <QResource>

#include <cstring>

namespace zodiquill {

QImage readPngImage(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage decodedPixels(const QString &resource)
{
    const QResource pixels(resource);
    const auto header = qint64(2 * sizeof(qint32));
    if (!pixels.isValid() || pixels.compressionAlgorithm() != QResource::NoCompression ||
        pixels.size() < header)
        return {};
    qint32 size[2] = {0, 0};
    std::memcpy(size, pixels.data(), sizeof size);
    if (size[0] <= 0 || size[1] <= 0 || size[0] > 4096 || size[1] > 4096)
        return {};
    QImage image(size[0], size[1], QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || pixels.size() != header + image.sizeInBytes())
        return {};
    std::memcpy(image.bits(), pixels.data() + header, size_t(image.sizeInBytes()));
    return image;
}

} // namespace zodiquill
