#include <QImage>
#include <QTest>

using namespace Qt::StringLiterals;

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void everyPictureLoadsAtItsSize_data();
    void everyPictureLoadsAtItsSize();
};

void TestPictures::everyPictureLoadsAtItsSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");
    for (const char *sign : {"aries", "taurus", "gemini", "cancer", "leo", "virgo", "libra",
                             "scorpio", "sagittarius", "capricorn", "aquarius", "pisces"}) {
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

QTEST_APPLESS_MAIN(TestPictures)
#include "tst_pictures.moc"
