// Writes one of Qt's own style pictures (a resource of QtWidgets) in two
// files: the bytes the resource holds, after a word naming their compression,
// and the decoded pixels as they stand in a pixmap (premultiplied ARGB32 in
// the machine's byte order, after its width and height), so the program can
// take the pixels without decoding a PNG at start-up whenever the Qt it runs
// on holds the same bytes. Run by the build.
//
// Usage: style-pixels <:/resource.png> <out.stored> <out.argb>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QStyleFactory>

#include <cstdio>

namespace {

bool writeAll(QFile &out, const void *data, qint64 size)
{
    return out.write(static_cast<const char *>(data), size) == size;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fputs("usage: style-pixels <:/resource.png> <out.stored> <out.argb>\n", stderr);
        return 2;
    }
    // Keeps QtWidgets, which holds the style pictures, among the libraries loaded.
    (void)QStyleFactory::keys();
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QResource stored(path);
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!stored.isValid() || image.isNull()) {
        std::fprintf(stderr, "style-pixels: %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }

    QFile bytes(QString::fromLocal8Bit(argv[2]));
    const qint32 compression = qint32(stored.compressionAlgorithm());
    if (!bytes.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        !writeAll(bytes, &compression, sizeof compression) ||
        !writeAll(bytes, stored.data(), stored.size()))
        return 1;
    bytes.close();

    QFile pixels(QString::fromLocal8Bit(argv[3]));
    const qint32 size[2] = {image.width(), image.height()};
    if (!pixels.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        !writeAll(pixels, size, sizeof size))
        return 1;
    for (int y = 0; y < image.height(); ++y) {
        if (!writeAll(pixels, image.constScanLine(y), qint64(image.width()) * 4))
            return 1;
    }
    pixels.close();
    return bytes.error() == QFileDevice::NoError && pixels.error() == QFileDevice::NoError ? 0 : 1;
}
