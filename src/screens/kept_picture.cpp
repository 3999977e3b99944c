#include "kept_picture.h"

#include "png_image.h"

#include <QResource>

#include <cstring>

namespace zodiquill {

QImage keptPixelsFor(const QString &path, const QString &keptBytes, const QString &keptPixels)
{
    const QResource used(path);
    const QResource bytes(keptBytes);
    const auto header = qint64(sizeof(qint32));
    if (!used.isValid() || !bytes.isValid() ||
        bytes.compressionAlgorithm() != QResource::NoCompression ||
        bytes.size() != header + used.size())
        return {};
    qint32 compression = 0;
    std::memcpy(&compression, bytes.data(), sizeof compression);
    if (compression != qint32(used.compressionAlgorithm()) ||
        std::memcmp(bytes.data() + header, used.data(), size_t(used.size())) != 0)
        return {};
    return decodedPixels(keptPixels);
}

QImage keptPicture(const QString &path, const QString &keptBytes, const QString &keptPixels)
{
    QImage image = keptPixelsFor(path, keptBytes, keptPixels);
    if (image.isNull())
        image = readPngImage(path);
    return image;
}

} // namespace zodiquill
