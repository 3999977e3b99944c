#include "kept_picture.h"

#include "png_image.h"

#include <QResource>

#include <cstring>

namespace zodiquill {

QImage keptPixelsFor(const QString &path, const QString &keptBytes, const QString &keptPixels)
{
    const QResource used(path);
    const QResource bytes(keptBytes);
    const QResource pixels(keptPixels);
    const auto header = qint64(sizeof(qint32));
    if (!used.isValid() || !bytes.isValid() || !pixels.isValid() ||
        bytes.compressionAlgorithm() != QResource::NoCompression ||
        pixels.compressionAlgorithm() != QResource::NoCompression ||
        bytes.size() != header + used.size() || pixels.size() < 2 * header)
        return {};
    qint32 compression = 0;
    std::memcpy(&compression, bytes.data(), sizeof compression);
    if (compression != qint32(used.compressionAlgorithm()) ||
        std::memcmp(bytes.data() + header, used.data(), size_t(used.size())) != 0)
        return {};

    qint32 size[2] = {0, 0};
    std::memcpy(size, pixels.data(), sizeof size);
    QImage image;
    if (size[0] <= 0 || size[1] <= 0 || size[0] > 4096 || size[1] > 4096)
        return {};
    image = QImage(size[0], size[1], QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || pixels.size() != 2 * header + image.sizeInBytes())
        return {};
    std::memcpy(image.bits(), pixels.data() + 2 * header, size_t(image.sizeInBytes()));
    return image;
}

QImage keptPicture(const QString &path, const QString &keptBytes, const QString &keptPixels)
{
    QImage image = keptPixelsFor(path, keptBytes, keptPixels);
    if (image.isNull())
        image = readPngImage(path);
    return image;
}

} // namespace zodiquill
