// Writes a PNG's pixels as they stand in a pixmap (premultiplied ARGB32 in the
// machine's byte order, after the width and height), so the program can take
// them at start-up without decoding a PNG. Given a third file, also writes the
// bytes the PNG resource holds, after a word naming their compression: for one
// of Qt's own style pictures, whose pixels the program takes only when the Qt
// it runs on holds the same bytes. Run by the build.
//
// Usage: png-pixels <in.png | :/resource.png> <out.argb> [<out.stored>]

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
    if (argc != 3 && argc != 4) {
        std::fputs("usage: png-pixels <in.png | :/resource.png> <out.argb> [<out.stored>]\n",
                   stderr);
        return 2;
    }
    // Keeps QtWidgets, which holds the style pictures, among the libraries loaded.
    (void)QStyleFactory::keys();
    const QString path = QString::fromLocal8Bit(argv[1]);
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        std::fprintf(stderr, "png-pixels: %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }

    QFile pixels(QString::fromLocal8Bit(argv[2]));
    const qint32 size[2] = {image.width(), image.height()};
    if (!pixels.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        !writeAll(pixels, size, sizeof size))
        return 1;
    for (int y = 0; y < image.height(); ++y) {
        if (!writeAll(pixels, image.constScanLine(y), qint64(image.width()) * 4))
            return 1;
    }
    pixels.close();
    if (pixels.error() != QFileDevice::NoError)
        return 1;
    if (argc == 3)
        return 0;

    const QResource stored(path);
    if (!stored.isValid()) {
        std::fprintf(stderr, "png-pixels: %s is not a resource\n", argv[1]);
        return 1;
    }
    QFile bytes(QString::fromLocal8Bit(argv[3]));
    const qint32 compression = qint32(stored.compressionAlgorithm());
    if (!bytes.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        !writeAll(bytes, &compression, sizeof compression) ||
        !writeAll(bytes, stored.data(), stored.size()))
        return 1;
    bytes.close();
    return bytes.error() == QFileDevice::NoError ? 0 : 1;
}
