// TMeta against the real ExifTool: the argument lines it sends, and what it reads back from a
// photo the test makes and tags itself.

#include "exiftool/exiftoolprocess.h"
#include "metadata/metadataengine.h"
#include "metadata/tagkeys.h"

#include "exiftoolrun.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr char PhotoDate[] = "2023:05:06 07:08:09";

QString RunExifTool(const QStringList &arguments)
{
    int exitCode = -1;
    const QByteArray output = ExifToolOutput(arguments, &exitCode);
    return exitCode == 0 ? QString::fromUtf8(output) : QString();
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestMetaExifTool : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!FindExifTool().isEmpty(), "exiftool is not installed");
        QVERIFY(m_dir.isValid());

        m_photo = m_dir.filePath(QStringLiteral("photo.jpg"));
        QImage image(32, 24, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(m_photo, "JPEG"));
        QVERIFY(
            !RunExifTool({"-overwrite_original", "-DateTimeOriginal=" + QString(PhotoDate),
                          "-GPSLatitude=48.137154", "-GPSLatitudeRef=N", "-GPSLongitude=11.575382",
                          "-GPSLongitudeRef=W", "-GPSAltitude=519", m_photo})
                 .isEmpty());

        // Runs the real ExifTool and keeps a copy of everything written into its input.
        m_log = m_dir.filePath(QStringLiteral("pipe.log"));
        m_teeExifTool = m_dir.filePath(QStringLiteral("tee-exiftool"));
        QFile script(m_teeExifTool);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\ntee '" + QFile::encodeName(m_log) + "' | '" +
                     QFile::encodeName(FindExifTool()) + "' \"$@\"\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    void readingArgumentLines_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<bool>>("fast");
        QTest::addColumn<QByteArray>("lines");
        const QByteArray options = "-t\n-s\n-G1\n-L\n";
        QStringList photoKeys;
        for (const char *keys : PhotoReadKeys)
            photoKeys << QString::fromLatin1(keys);
        QTest::newRow("the photo's date and position")
            << photoKeys << QList<bool>(photoKeys.size(), true)
            << options + "-fast2\n-e\n"
                         "-ExifIFD:DateTimeOriginal\n-DateTimeOriginal\n-DateTimeDigitized\n"
                         "-CreateDate\n-ModifyDate\n-XMP-tiff:DateTime\n"
                         "-GPS:GPSLatitude#\n-XMP-exif:GPSLatitude#\n"
                         "-GPS:GPSLatitudeRef#\n"
                         "-GPS:GPSLongitude#\n-XMP-exif:GPSLongitude#\n"
                         "-GPS:GPSLongitudeRef#\n"
                         "-GPS:GPSAltitude#\n-XMP-exif:GPSAltitude#\n"
                         "-GPS:GPSAltitudeRef#\n-XMP-exif:GPSAltitudeRef#\n";
        QTest::newRow("nothing registered")
            << QStringList() << QList<bool>() << options + "-fast2\n-e\n\n";
        QTest::newRow("empty keys change nothing")
            << QStringList {""} << QList<bool> {false} << options + "-fast2\n-e\n\n";
        QTest::newRow("one slow key")
            << QStringList {"ModifyDate", "Make"} << QList<bool> {true, false}
            << options + "-fast\n-ModifyDate\n-Make\n";
        QTest::newRow("twice the same") << QStringList {"Make", "Make"} << QList<bool> {true, true}
                                        << options + "-fast2\n-e\n-Make\n-Make\n";
        QTest::newRow("spaces and hash kept") << QStringList {"A B#, C"} << QList<bool> {true}
                                              << options + "-fast2\n-e\n-A B#\n- C\n";
    }

    void readingArgumentLines()
    {
        QFETCH(QStringList, keys);
        QFETCH(QList<bool>, fast);
        QFETCH(QByteArray, lines);
        QFile::remove(m_log);
        {
            TMeta meta(std::make_unique<TETThread>(TETThread::DefaultTimeLimit, m_teeExifTool));
            QVERIFY(!meta.Version().isEmpty());
            // Registrations of an earlier read do not carry over.
            meta.RegisterGetTag(QStringLiteral("Earlier"), false);
            meta.InitGetTags();
            for (int i = 0; i < keys.size(); ++i)
                meta.RegisterGetTag(keys.at(i), fast.at(i));
            meta.ReadTags(m_photo);
        }
        const QByteArray expected = "-ver\n-execute\n" + lines + QFile::encodeName(m_photo) +
                                    "\n-execute\n-stay_open\nfalse\n";
        // The stop text reaches the log a moment after the bridge has gone.
        QTRY_COMPARE(ReadAll(m_log), expected);
    }

    void readsTheTaggedPhoto_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << QStringLiteral("plain.jpg");
        QTest::newRow("accents and blanks") << QStringLiteral("café Ω 1.JPG");
        QTest::newRow("line break") << QStringLiteral("line\nbreak.jpg");
        QTest::newRow("backslash and line break") << QStringLiteral("a\\b\n-o\n.jpg");
        QTest::newRow("carriage return at the end") << QStringLiteral("end.jpg\r");
    }

    void readsTheTaggedPhoto()
    {
        QFETCH(QString, name);
        const QString path = m_dir.filePath(name);
        QFile::remove(path);
        QVERIFY(QFile::copy(m_photo, path));

        TMeta meta;
        QCOMPARE(meta.Version(), RunExifTool({"-ver"}).trimmed());
        meta.InitGetTags();
        for (const char *keys : PhotoReadKeys)
            meta.RegisterGetTag(QString::fromLatin1(keys), true);
        QVERIFY(meta.ReadTags(path));
        TDateTime date = 0, time = 0;
        QVERIFY(TryEncodeDate(2023, 5, 6, date) && TryEncodeTime(7, 8, 9, time));
        QCOMPARE(DateTimeToMilliseconds(meta.GetDateTaken()), DateTimeToMilliseconds(date + time));
        QCOMPARE(meta.GetGPSLatitude(), QStringLiteral("48° 8' 13.754\" N"));
        QCOMPARE(meta.GetGPSLongitude(), QStringLiteral("11° 34' 31.375\" W"));
        QVERIFY(meta.HasGPS());
        QCOMPARE(meta.GetTag(QString::fromLatin1(AltitudeKeys)).toDouble(), 519.0);
    }

    void photoWithoutTags()
    {
        const QString path = m_dir.filePath(QStringLiteral("bare.jpg"));
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::white);
        QVERIFY(image.save(path, "JPEG"));

        TMeta meta;
        meta.InitGetTags();
        for (const char *keys : PhotoReadKeys)
            meta.RegisterGetTag(QString::fromLatin1(keys), true);
        QVERIFY(!meta.ReadTags(path));
        QCOMPARE(meta.GetDateTaken(), TDateTime(0));
        QVERIFY(meta.GetGPSLatitude().isEmpty());
        QVERIFY(!meta.HasGPS());
    }

private:
    QTemporaryDir m_dir;
    QString m_photo;
    QString m_log;
    QString m_teeExifTool;
};

QTEST_GUILESS_MAIN(TestMetaExifTool)
#include "tst_metadataexiftool.moc"
