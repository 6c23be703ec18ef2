#include "metadata/photoformats.h"

#include <QTest>

class TestExtensions : public QObject {
    Q_OBJECT

private slots:
    void combinedListsKeepTheirOrder()
    {
        QCOMPARE(JpegTiffExtensions.entries().size(), 5);
        QCOMPARE(RawExtensions.entries().size(), 20);
        QCOMPARE(SidecarOnlyExtensions.entries().size(), 7);
        QCOMPARE(EmbeddableExtensions.entries(), JpegTiffExtensions.entries() +
                                                     RawExtensions.entries() +
                                                     QStringList({".jp2", ".psd"}));
        QCOMPARE(supportedExtensions.entries(),
                 EmbeddableExtensions.entries() + SidecarOnlyExtensions.entries());
        for (const QString &entry : supportedExtensions.entries()) {
            QVERIFY2(entry.startsWith(QLatin1Char('.')), qPrintable(entry));
            QCOMPARE(entry, entry.toLower());
        }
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
        QCOMPARE(supportedExtensions.contains(extension), supported);
        QCOMPARE(EmbeddableExtensions.contains(extension), embeddable);
        QCOMPARE(RawExtensions.contains(extension), raw);
        QCOMPARE(supportedExtensions.contains(extension.toUpper()), supported);
    }
};

QTEST_GUILESS_MAIN(TestExtensions)
#include "tst_photoformats.moc"
