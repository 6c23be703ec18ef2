#include "metadata/photoformats.h"

#include <QTest>

class TestPhotoFormats : public QObject {
    Q_OBJECT

private slots:
    // What the folder scan lists and where the tags go, in the order the lists are made.
    void theLists()
    {
        const QStringList jpegTiff = {".jpg", ".jpeg", ".jpe", ".tif", ".tiff"};
        const QStringList raw = {".crw", ".dng", ".nef", ".pef", ".orf",  ".cr2", ".cr3",
                                 ".raw", ".raf", ".mrw", ".srw", ".arw",  ".mef", ".erf",
                                 ".sr2", ".rw2", ".rwl", ".nrw", ".heif", ".heic"};
        const QStringList sidecarOnly = {".bay", ".srf", ".dcr", ".kdc", ".3fr", ".k25", ".x3f"};
        QCOMPARE(JpegTiffExtensions.entries(), jpegTiff);
        QCOMPARE(RawExtensions.entries(), raw);
        QCOMPARE(SidecarOnlyExtensions.entries(), sidecarOnly);
        const QStringList embeddable = jpegTiff + raw + QStringList({".jp2", ".psd"});
        QCOMPARE(EmbeddableExtensions.entries(), embeddable);
        QCOMPARE(SupportedExtensions.entries(), embeddable + sidecarOnly);
    }

    void membership_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("supported");
        QTest::addColumn<bool>("embeddable");
        QTest::addColumn<bool>("raw");
        QTest::newRow("upper-case JPEG") << "IMG_0001.JPG"
                                         << ".jpg" << true << true << false;
        QTest::newRow("mixed-case jpeg") << "img_0002.Jpeg"
                                         << ".jpeg" << true << true << false;
        QTest::newRow("HEIC is a RAW type") << "phone.HEIC"
                                            << ".heic" << true << true << true;
        QTest::newRow("sidecar-only X3F") << "sigma.x3f"
                                          << ".x3f" << true << false << false;
        QTest::newRow("Photoshop") << "layered.psd"
                                   << ".psd" << true << true << false;
        QTest::newRow("last full stop counts") << "photo.jpg.bak"
                                               << ".bak" << false << false << false;
        QTest::newRow("name of only an extension") << ".jpg"
                                                   << ".jpg" << true << true << false;
        QTest::newRow("no extension") << "README"
                                      << "" << false << false << false;
        QTest::newRow("sidecar itself") << "IMG_0001.xmp"
                                        << ".xmp" << false << false << false;
    }

    void membership()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, extension);
        QFETCH(bool, supported);
        QFETCH(bool, embeddable);
        QFETCH(bool, raw);
        QCOMPARE(fileExtension(fileName), extension);
        QCOMPARE(SupportedExtensions.contains(extension), supported);
        QCOMPARE(EmbeddableExtensions.contains(extension), embeddable);
        QCOMPARE(RawExtensions.contains(extension), raw);
        QCOMPARE(SupportedExtensions.contains(extension.toUpper()), supported);
    }
};

QTEST_GUILESS_MAIN(TestPhotoFormats)
#include "tst_photoformats.moc"
