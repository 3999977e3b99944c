#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void everyPictureLoadsAtItsSize_data();
    void everyPictureLoadsAtItsSize();
    void everyEmblemIsCentredWithRoomAround_data();
    void everyEmblemIsCentredWithRoomAround();
    void everyEmblemHasTheSameLineWeight_data();
    void everyEmblemHasTheSameLineWeight();
};

namespace {

constexpr const char *kSigns[] = {"aries",       "taurus",    "gemini",   "cancer",
                                  "leo",         "virgo",     "libra",    "scorpio",
                                  "sagittarius", "capricorn", "aquarius", "pisces"};

// The part of an image that an emblem covers noticeably.
QRect coveredRect(const QImage &image)
{
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) < 32)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QString emblemFile(const char *sign)
{
    return u"%1/%2.svg"_s.arg(QStringLiteral(ZODIQUILL_EMBLEM_DIR), QLatin1StringView(sign));
}

// What sets an emblem's line weight once rendered: the scale on its outer group
// and the width of every pass drawn from its outlines. Anything inside the
// outlines that would scale or override a stroke is listed too, so that it
// shows up as a difference.
QString lineWeightOf(const QString &svgPath)
{
    QFile file(svgPath);
    if (!file.open(QIODevice::ReadOnly))
        return u"cannot read "_s + svgPath;
    QStringList parts;
    QXmlStreamReader xml(&file);
    bool inDefs = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == "defs"_L1)
            inDefs = false;
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QString transform = attributes.value("transform"_L1).toString();
        if (xml.name() == "defs"_L1) {
            inDefs = true;
        } else if (inDefs) {
            if (transform.contains("scale"_L1) || transform.contains("matrix"_L1))
                parts << u"inner %1"_s.arg(transform);
            if (attributes.hasAttribute("stroke-width"_L1))
                parts << u"inner width %1"_s.arg(attributes.value("stroke-width"_L1));
        } else if (xml.name() == "g"_L1 && transform.contains("scale"_L1)) {
            // by value, so that "0.95" and "0.950" agree
            const QString scale = transform.section("scale("_L1, 1).section(')'_L1, 0, 0);
            parts << u"scale %1"_s.arg(scale.toDouble());
        } else if (xml.name() == "use"_L1) {
            parts << u"%1 %2"_s.arg(attributes.value("xlink:href"_L1),
                                    attributes.value("stroke-width"_L1));
        }
    }
    if (xml.hasError())
        parts << xml.errorString();
    return parts.join(", "_L1);
}

} // namespace

void TestPictures::everyPictureLoadsAtItsSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");
    for (const char *sign : kSigns) {
        QTest::addRow("%s", sign) << u":/pictures/%1.jpg"_s.arg(QLatin1StringView(sign)) << 200;
        QTest::addRow("%s@2x", sign)
            << u":/pictures/%1@2x.jpg"_s.arg(QLatin1StringView(sign)) << 400;
    }
    for (int size : {16, 32, 48, 64, 128, 256})
        QTest::addRow("icon %d", size) << u":/icon/zodiquill-%1.png"_s.arg(size) << size;
}

void TestPictures::everyPictureLoadsAtItsSize()
{
    QFETCH(QString, path);
    QFETCH(int, size);
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), QSize(size, size));
    // Not a blank: the emblem's bright outline stands out of the background.
    int darkest = 255, brightest = 0;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4) {
            const int grey = qGray(image.pixel(x, y));
            darkest = std::min(darkest, grey);
            brightest = std::max(brightest, grey);
        }
    }
    QVERIFY(brightest - darkest > 100);
}

void TestPictures::everyEmblemIsCentredWithRoomAround_data()
{
    QTest::addColumn<QString>("svg");
    for (const char *sign : kSigns)
        QTest::addRow("%s", sign) << emblemFile(sign);
}

// Each emblem, drawn alone at the picture's size, keeps clear of the edges and
// sits in the middle, so that the glow around it is not cut and no sign looks
// pushed aside next to the others.
void TestPictures::everyEmblemIsCentredWithRoomAround()
{
    QFETCH(QString, svg);
    constexpr int size = 200;
    constexpr int leastMargin = 14;
    constexpr int mostUneven = 2; // left against right, top against bottom

    QSvgRenderer renderer(svg);
    QVERIFY2(renderer.isValid(), qPrintable(svg));
    QImage emblem(size, size, QImage::Format_ARGB32_Premultiplied);
    emblem.fill(Qt::transparent);
    {
        QPainter painter(&emblem);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, size, size));
    }
    const QRect r = coveredRect(emblem);
    QVERIFY2(!r.isNull(), "nothing drawn");
    const int left = r.left(), top = r.top();
    const int right = size - 1 - r.right(), bottom = size - 1 - r.bottom();
    const QByteArray margins = QByteArray("left %1, top %2, right %3, bottom %4")
                                   .replace("%1", QByteArray::number(left))
                                   .replace("%2", QByteArray::number(top))
                                   .replace("%3", QByteArray::number(right))
                                   .replace("%4", QByteArray::number(bottom));
    QVERIFY2(std::min({left, top, right, bottom}) >= leastMargin, margins.constData());
    QVERIFY2(std::abs(left - right) <= mostUneven, margins.constData());
    QVERIFY2(std::abs(top - bottom) <= mostUneven, margins.constData());
}

void TestPictures::everyEmblemHasTheSameLineWeight_data()
{
    everyEmblemIsCentredWithRoomAround_data();
}

// Twelve pictures side by side show a thicker or thinner outline at once, so
// every emblem is sized in its own coordinates and shares one outer scale.
void TestPictures::everyEmblemHasTheSameLineWeight()
{
    QFETCH(QString, svg);
    const QString reference = lineWeightOf(emblemFile(kSigns[0]));
    QVERIFY2(reference.contains("scale "_L1) && reference.contains("#lines"_L1),
             qPrintable(reference));
    QCOMPARE(lineWeightOf(svg), reference);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
