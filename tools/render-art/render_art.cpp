// render-art: renders Zodiquill's vector artwork into the shipped bitmaps.
//
//   render-art <source-dir> <output-dir>
//
// <source-dir> is the content folder holding
//   pictures/svg/background.svg      the shared copper background with rays
//   pictures/svg/<sign>.svg          one metallic emblem per star sign
//   icon/zodiquill.svg               the program icon
//   icon/zodiquill-<N>.svg           optional: a simplified drawing for size N
// and <output-dir> receives
//   pictures/<sign>.jpg, pictures/<sign>@2x.jpg   (200 and 400 pixels square)
//   icon/zodiquill-<N>.png                        (N = 16 ... 256)
// Pass the same folder twice to refresh the files in the repository.
//
// A star-sign picture is layered: background, a soft glow made by blurring the
// emblem's own outline, then the emblem itself.
//
// Needs no display: unless QT_QPA_PLATFORM is set, the offscreen platform is used.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace {

constexpr std::array kSigns = {
    "aries", "taurus",  "gemini",      "cancer",    "leo",      "virgo",
    "libra", "scorpio", "sagittarius", "capricorn", "aquarius", "pisces",
};

constexpr std::array kIconSizes = {16, 32, 48, 64, 128, 256};

constexpr int kPictureSize = 200;
constexpr int kJpegQuality = 90;

// The glow colour and strength around each emblem.
const QColor kGlowColour(255, 226, 150);
constexpr double kGlowRadius = 0.022; // as a share of the picture's side
constexpr double kGlowStrength = 0.6;

void complain(const QString &message)
{
    std::fprintf(stderr, "render-art: %s\n", qPrintable(message));
}

bool renderSvg(const QString &file, QImage &target)
{
    QSvgRenderer renderer(file);
    if (!renderer.isValid()) {
        complain(QStringLiteral("cannot read %1").arg(file));
        return false;
    }
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, target.width(), target.height()));
    return true;
}

QImage transparentImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// One horizontal and one vertical running-box pass over a single channel.
void boxBlur(std::vector<float> &values, int width, int height, int radius)
{
    std::vector<float> line(static_cast<size_t>(std::max(width, height)));
    const float scale = 1.0f / float(2 * radius + 1);

    auto blurLine = [&](int count, auto at) {
        float sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += at(std::clamp(i, 0, count - 1));
        for (int i = 0; i < count; ++i) {
            line[size_t(i)] = sum * scale;
            sum += at(std::min(i + radius + 1, count - 1));
            sum -= at(std::max(i - radius, 0));
        }
        for (int i = 0; i < count; ++i)
            at(i) = line[size_t(i)];
    };

    for (int y = 0; y < height; ++y)
        blurLine(width, [&](int x) -> float & { return values[size_t(y * width + x)]; });
    for (int x = 0; x < width; ++x)
        blurLine(height, [&](int y) -> float & { return values[size_t(y * width + x)]; });
}

// A glow layer: the emblem's coverage, blurred (three box passes come close to a
// Gaussian) and tinted.
QImage glowFor(const QImage &emblem, int radius)
{
    const int w = emblem.width();
    const int h = emblem.height();
    std::vector<float> alpha(size_t(w * h));
    for (int y = 0; y < h; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(emblem.constScanLine(y));
        for (int x = 0; x < w; ++x)
            alpha[size_t(y * w + x)] = float(qAlpha(row[x])) / 255.0f;
    }
    for (int pass = 0; pass < 3; ++pass)
        boxBlur(alpha, w, h, radius);

    QImage glow(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(glow.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const float a =
                std::clamp(alpha[size_t(y * w + x)] * float(kGlowStrength) * 1.5f, 0.0f, 1.0f);
            row[x] = qPremultiply(qRgba(kGlowColour.red(), kGlowColour.green(), kGlowColour.blue(),
                                        int(a * 255.0f + 0.5f)));
        }
    }
    return glow;
}

// The emblem's extent: every pixel it covers noticeably (the glow aside).
QRect coveredRect(const QImage &emblem)
{
    int left = emblem.width(), top = emblem.height(), right = -1, bottom = -1;
    for (int y = 0; y < emblem.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(emblem.constScanLine(y));
        for (int x = 0; x < emblem.width(); ++x) {
            if (qAlpha(row[x]) < 32)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Reports the free space around an emblem, so that an artist can see at once
// whether it sits centred and clear of the edges.
void reportMargins(const QString &name, const QImage &emblem)
{
    const QRect r = coveredRect(emblem);
    if (r.isNull()) {
        complain(QStringLiteral("%1: the emblem is empty").arg(name));
        return;
    }
    std::printf("%-12s margins at %d px: left %d, top %d, right %d, bottom %d\n", qPrintable(name),
                emblem.width(), r.left(), r.top(), emblem.width() - 1 - r.right(),
                emblem.height() - 1 - r.bottom());
}

bool renderPicture(const QString &backgroundFile, const QString &emblemFile, int size,
                   const QString &outFile)
{
    QImage picture = transparentImage(size);
    if (!renderSvg(backgroundFile, picture))
        return false;

    QImage emblem = transparentImage(size);
    if (!renderSvg(emblemFile, emblem))
        return false;
    if (size == kPictureSize)
        reportMargins(QFileInfo(emblemFile).completeBaseName(), emblem);

    const int radius = std::max(1, int(size * kGlowRadius + 0.5));
    {
        QPainter painter(&picture);
        painter.setCompositionMode(QPainter::CompositionMode_Screen);
        painter.drawImage(0, 0, glowFor(emblem, radius));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawImage(0, 0, emblem);
    }

    const QImage flat = picture.convertToFormat(QImage::Format_RGB32);
    if (!flat.save(outFile, "JPG", kJpegQuality)) {
        complain(QStringLiteral("cannot write %1").arg(outFile));
        return false;
    }
    return true;
}

bool renderIcon(const QString &iconFile, int size, const QString &outFile)
{
    QImage icon = transparentImage(size);
    if (!renderSvg(iconFile, icon))
        return false;
    if (!icon.save(outFile, "PNG")) {
        complain(QStringLiteral("cannot write %1").arg(outFile));
        return false;
    }
    return true;
}

bool makeFolder(const QString &path)
{
    if (QDir().mkpath(path))
        return true;
    complain(QStringLiteral("cannot create folder %1").arg(path));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: render-art <source-dir> <output-dir>\n"
                             "  e.g. render-art src/content src/content\n");
        return 2;
    }
    const QDir source(args.at(1));
    const QDir output(args.at(2));
    if (!source.exists()) {
        complain(QStringLiteral("no such folder %1").arg(args.at(1)));
        return 2;
    }

    const QString picturesOut = output.filePath(QStringLiteral("pictures"));
    const QString iconOut = output.filePath(QStringLiteral("icon"));
    if (!makeFolder(picturesOut) || !makeFolder(iconOut))
        return 1;

    const QString svgDir = source.filePath(QStringLiteral("pictures/svg"));
    const QString background = QDir(svgDir).filePath(QStringLiteral("background.svg"));

    int failures = 0;
    for (const char *sign : kSigns) {
        const QString name = QString::fromLatin1(sign);
        const QString emblem = QDir(svgDir).filePath(name + QStringLiteral(".svg"));
        for (int scale : {1, 2}) {
            const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
            const QString out = QDir(picturesOut).filePath(name + suffix + QStringLiteral(".jpg"));
            if (!renderPicture(background, emblem, kPictureSize * scale, out))
                ++failures;
        }
    }

    const QString iconSvg = source.filePath(QStringLiteral("icon/zodiquill.svg"));
    for (int size : kIconSizes) {
        const QString out = QDir(iconOut).filePath(QStringLiteral("zodiquill-%1.png").arg(size));
        // The smallest sizes have simplified drawings of their own; a plain
        // downscale of the large icon blurs the face into a smudge.
        const QString ownSvg = source.filePath(QStringLiteral("icon/zodiquill-%1.svg").arg(size));
        if (!renderIcon(QFileInfo::exists(ownSvg) ? ownSvg : iconSvg, size, out))
            ++failures;
    }

    if (failures) {
        complain(QStringLiteral("%1 file(s) not rendered").arg(failures));
        return 1;
    }
    std::printf("render-art: %zu pictures and %zu icons written under %s\n", kSigns.size() * 2,
                kIconSizes.size(), qPrintable(QFileInfo(args.at(2)).absoluteFilePath()));
    return 0;
}
