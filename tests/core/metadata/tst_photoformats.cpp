/*
 * Pins the fixed extension lists, the mapping of file names to them, and chooseWriteTarget's
 * choice of file for a write. theLists checks each list entry by entry in order, and how the
 * combined lists are concatenated from the basic ones. membership shows that the last full stop
 * decides the extension and that lookups ignore case. writeTarget places at most one sidecar on
 * disk in a fresh folder, then compares the chosen kind, file and copy flag for each photo type,
 * force flag and pipe encoding.
 */
#include "metadata/photoformats.h"
#include "metadata/writetarget.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Registering WriteInto as a metatype lets it serve as a QTest data column and be fetched with
// QFETCH.
Q_DECLARE_METATYPE(WriteInto)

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
        // Embeddable is JPEG/TIFF, then RAW, then ".jp2" and ".psd". Because QCOMPARE on lists
        // checks order, any reordering of the basic lists fails here too.
        const QStringList embeddable = jpegTiff + raw + QStringList({".jp2", ".psd"});
        QCOMPARE(EmbeddableExtensions.entries(), embeddable);
        // Supported is the embeddable list followed by the sidecar-only list.
        QCOMPARE(SupportedExtensions.entries(), embeddable + sidecarOnly);
        const QStringList videos = {".mp4", ".m4v", ".mov", ".qt", ".3gp", ".3g2", ".mqv", ".f4v"};
        QCOMPARE(VideoExtensions.entries(), videos);
        QCOMPARE(SupportedWithVideoExtensions.entries(), embeddable + sidecarOnly + videos);
        // Only the file name's own extension counts, without regard to case. "CLIP.MOV" is a video
        // despite the dot in its folder, and "clip" in the folder "a.mp4" is not.
        QVERIFY(isVideoFile(QStringLiteral("/a.b/CLIP.MOV")));
        QVERIFY(!isVideoFile(QStringLiteral("/a.mp4/clip")));
    }

    void membership_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("supported");
        QTest::addColumn<bool>("embeddable");
        QTest::addColumn<bool>("raw");
        // The extension comes back in lower case with its dot: "IMG_0001.JPG" gives ".jpg".
        QTest::newRow("upper-case JPEG") << "IMG_0001.JPG"
                                         << ".jpg" << true << true << false;
        QTest::newRow("mixed-case jpeg") << "img_0002.Jpeg"
                                         << ".jpeg" << true << true << false;
        // HEIC counts both as RAW and as embeddable.
        QTest::newRow("HEIC is a RAW type") << "phone.HEIC"
                                            << ".heic" << true << true << true;
        // X3F is supported but not embeddable, so its tags can only go to a sidecar.
        QTest::newRow("sidecar-only X3F") << "sigma.x3f"
                                          << ".x3f" << true << false << false;
        QTest::newRow("Photoshop") << "layered.psd"
                                   << ".psd" << true << true << false;
        // "photo.jpg.bak" yields ".bak", which no list holds.
        QTest::newRow("last full stop counts") << "photo.jpg.bak"
                                               << ".bak" << false << false << false;
        // A name that is nothing but ".jpg" still has the extension ".jpg".
        QTest::newRow("name of only an extension") << ".jpg"
                                                   << ".jpg" << true << true << false;
        // A name without a full stop yields an empty extension, which no list contains.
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
        // The upper-case form, such as ".JPG", must give the same answer, so contains() ignores
        // case.
        QCOMPARE(SupportedExtensions.contains(extension.toUpper()), supported);
    }

    // Which file a write goes to, from the names on disk alone.
    void writeTarget_data()
    {
        QTest::addColumn<QString>("photo");
        QTest::addColumn<QString>("existingSidecar");  // empty: none
        QTest::addColumn<bool>("force");
        QTest::addColumn<QByteArray>("codePage");  // empty: the locale's
        QTest::addColumn<WriteInto>("into");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("viaCopy");
        // An empty code page name means the locale's encoding. cp1252 gives a single-byte pipe
        // that cannot hold "Ω".
        const QByteArray utf8;
        const QByteArray cp1252 = "windows-1252";
        QTest::newRow("jpeg") << "a.jpg"
                              << "" << false << utf8 << WriteInto::Photo << "a.jpg" << false;
        QTest::newRow("jpeg, force") << "a.jpg"
                                     << "" << true << utf8 << WriteInto::Photo << "a.jpg" << false;
        // An existing sidecar is found whatever the case of its extension, and the target keeps
        // the name as found on disk: "a.XMP".
        QTest::newRow("jpeg with upper-case sidecar")
            << "a.jpg"
            << "a.XMP" << false << utf8 << WriteInto::Sidecar << "a.XMP" << false;
        // A DNG is written in place unless force is set, which makes it a new sidecar "a.xmp".
        QTest::newRow("dng") << "a.dng"
                             << "" << false << utf8 << WriteInto::Photo << "a.dng" << false;
        QTest::newRow("dng, force")
            << "a.dng"
            << "" << true << utf8 << WriteInto::NewSidecar << "a.xmp" << false;
        QTest::newRow("heic, force")
            << "a.heic"
            << "" << true << utf8 << WriteInto::NewSidecar << "a.xmp" << false;
        // Videos take their GPS coordinates in the file, or a sidecar as RAW files do.
        QTest::newRow("mp4") << "a.mp4"
                             << "" << false << utf8 << WriteInto::Photo << "a.mp4" << false;
        QTest::newRow("mov, force")
            << "a.MOV"
            << "" << true << utf8 << WriteInto::NewSidecar << "a.xmp" << false;
        // A sidecar-only type such as DCR, or a name without an extension, always gets a new
        // sidecar.
        QTest::newRow("dcr") << "a.dcr"
                             << "" << false << utf8 << WriteInto::NewSidecar << "a.xmp" << false;
        QTest::newRow("no extension")
            << "a"
            << "" << false << utf8 << WriteInto::NewSidecar << "a.xmp" << false;
        // X3F gets a new plain sidecar, and its name takes a lower-case ".xmp" even for "a.X3F".
        QTest::newRow("x3f") << "a.X3F"
                             << "" << false << utf8 << WriteInto::NewPlainSidecar << "a.xmp"
                             << false;
        QTest::newRow("x3f with sidecar")
            << "a.x3f"
            << "a.xmp" << false << utf8 << WriteInto::Sidecar << "a.xmp" << false;
        // A name the single-byte encoding cannot hold sets viaCopy, whether the target is the
        // photo, an existing sidecar or a new one.
        QTest::newRow("cp1252, jpeg")
            << "Ωmega.jpg"
            << "" << false << cp1252 << WriteInto::Photo << "Ωmega.jpg" << true;
        QTest::newRow("cp1252, jpeg with sidecar")
            << "Ωmega.jpg"
            << "Ωmega.xmp" << false << cp1252 << WriteInto::Sidecar << "Ωmega.xmp" << true;
        QTest::newRow("cp1252, dcr")
            << "Ωmega.dcr"
            << "" << false << cp1252 << WriteInto::NewSidecar << "Ωmega.xmp" << true;
        // An ASCII name needs no copy, even under windows-1252.
        QTest::newRow("cp1252, plain name")
            << "a.dcr"
            << "" << false << cp1252 << WriteInto::NewSidecar << "a.xmp" << false;
    }

    void writeTarget()
    {
        QFETCH(QString, photo);
        QFETCH(QString, existingSidecar);
        QFETCH(bool, force);
        QFETCH(QByteArray, codePage);
        QFETCH(WriteInto, into);
        QFETCH(QString, file);
        QFETCH(bool, viaCopy);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The braces close the QFile right away, leaving an empty sidecar on disk whose name is
        // all chooseWriteTarget can see.
        if (!existingSidecar.isEmpty()) {
            QFile sidecar(dir.filePath(existingSidecar));
            QVERIFY(sidecar.open(QIODevice::WriteOnly));
        }
        PipeEncoding encoding;
        if (!codePage.isEmpty()) {
            // A code page the library does not know fails the row here, before chooseWriteTarget
            // is called.
            const std::optional<PipeEncoding> singleByte =
                PipeEncoding::singleByte(codePage.constData());
            QVERIFY(singleByte);
            encoding = *singleByte;
        }
        const WriteTarget target = chooseWriteTarget(dir.filePath(photo), force, encoding);
        QCOMPARE(target.into, into);
        // The expected file is always in the same folder as the photo.
        QCOMPARE(target.file, dir.filePath(file));
        QCOMPARE(target.viaCopy, viaCopy);
        // inSidecar() holds for every kind other than Photo. makesSidecar() holds only for the two
        // new-sidecar kinds.
        QCOMPARE(target.inSidecar(), into != WriteInto::Photo);
        QCOMPARE(target.makesSidecar(),
                 into == WriteInto::NewSidecar || into == WriteInto::NewPlainSidecar);
        // Only the names on disk were looked at.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 existingSidecar.isEmpty() ? QStringList() : QStringList {existingSidecar});
    }
};

// Runs the tests with a core application only.
QTEST_GUILESS_MAIN(TestPhotoFormats)
#include "tst_photoformats.moc"
