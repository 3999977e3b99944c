#include "screens/kept_picture.h"
#include "screens/png_image.h"

#include <QDir>
#include <QStyleFactory>
#include <QTest>

using namespace zodiquill;

namespace {

const QString Images = QStringLiteral(":/qt-project.org/styles/commonstyle/images/");
const QString Frame = Images + QStringLiteral("fusion_groupbox.png");
const QString KeptBytes = QStringLiteral(":/style/fusion_groupbox.stored");
const QString KeptPixels = QStringLiteral(":/style/fusion_groupbox.argb");

QImage decoded(const QString &path)
{
    return readPngImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Another PNG among Qt's style pictures.
QString otherPicture()
{
    for (const QString &name : QDir(Images).entryList({QStringLiteral("*.png")})) {
        if (Images + name != Frame)
            return Images + name;
    }
    return {};
}

} // namespace

class TestKeptPicture : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt's style pictures are resources of QtWidgets.
        QVERIFY(!QStyleFactory::keys().isEmpty());
        QVERIFY(!decoded(Frame).isNull());
    }

    // The Qt this was built with holds the same frame: its kept pixels are
    // taken, and they are exactly what decoding the PNG gives.
    void keptFrameIsTheDecodedPng()
    {
        const QImage kept = keptPixelsFor(Frame, KeptBytes, KeptPixels);
        QVERIFY(!kept.isNull());
        QCOMPARE(kept.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(kept, decoded(Frame));
        QCOMPARE(keptPicture(Frame, KeptBytes, KeptPixels), kept);
    }

    // Kept pixels are never taken for bytes they were not decoded from, nor
    // when they are missing; the PNG is decoded then.
    void otherwiseThePngIsDecoded_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<QString>("pixels");

        const QString other = otherPicture();
        QVERIFY(!other.isEmpty());
        QTest::newRow("another picture") << other << KeptBytes << KeptPixels;
        QTest::newRow("kept bytes missing")
            << Frame << QStringLiteral(":/style/missing.stored") << KeptPixels;
        QTest::newRow("kept pixels missing")
            << Frame << KeptBytes << QStringLiteral(":/style/missing.argb");
        QTest::newRow("pixels and bytes swapped") << Frame << KeptPixels << KeptBytes;
    }

    void otherwiseThePngIsDecoded()
    {
        QFETCH(QString, path);
        QFETCH(QString, bytes);
        QFETCH(QString, pixels);

        QVERIFY(keptPixelsFor(path, bytes, pixels).isNull());
        QCOMPARE(
            keptPicture(path, bytes, pixels).convertToFormat(QImage::Format_ARGB32_Premultiplied),
            decoded(path));
    }
};

QTEST_MAIN(TestKeptPicture)
#include "tst_kept_picture.moc"
