// MetadataEngine against the real ExifTool: the argument lines it sends, and what it reads back
// from a photo the test makes and tags itself.

#include "exiftool/exiftoolprocess.h"
#include "metadata/metadataengine.h"
#include "metadata/tagkeys.h"

#include "exiftoolrun.h"
#include "photofixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr char PhotoDate[] = "2023:05:06 07:08:09";

QByteArray readAll(const QString &path)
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
        QVERIFY2(!findExifTool().isEmpty(), "exiftool is not installed");
        QVERIFY(m_dir.isValid());

        m_photo = m_dir.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(makePicture(m_photo,
                            {"-DateTimeOriginal=" + QString(PhotoDate), "-GPSLatitude=48.137154",
                             "-GPSLatitudeRef=N", "-GPSLongitude=11.575382", "-GPSLongitudeRef=W",
                             "-GPSAltitude=519"}));

        // Runs the real ExifTool and keeps a copy of everything written into its input.
        m_log = m_dir.filePath(QStringLiteral("pipe.log"));
        m_teeExifTool = m_dir.filePath(QStringLiteral("tee-exiftool"));
        QFile script(m_teeExifTool);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\ntee '" + QFile::encodeName(m_log) + "' | '" +
                     QFile::encodeName(findExifTool()) + "' \"$@\"\n");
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
            MetadataEngine meta(std::make_unique<ExifToolProcess>(ExifToolProcess::DefaultTimeLimit,
                                                                  m_teeExifTool));
            QVERIFY(!meta.version().isEmpty());
            // Registrations of an earlier read do not carry over.
            meta.registerGetTag(QStringLiteral("Earlier"), false);
            meta.initGetTags();
            for (int i = 0; i < keys.size(); ++i)
                meta.registerGetTag(keys.at(i), fast.at(i));
            meta.readTags(m_photo);
        }
        const QByteArray expected = "-ver\n-execute\n" + lines + QFile::encodeName(m_photo) +
                                    "\n-execute\n-stay_open\nfalse\n";
        // The stop text reaches the log a moment after the process has gone.
        QTRY_COMPARE(readAll(m_log), expected);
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

        MetadataEngine meta;
        QCOMPARE(meta.version(), exifToolText({"-ver"}).trimmed());
        meta.initGetTags();
        for (const char *keys : PhotoReadKeys)
            meta.registerGetTag(QString::fromLatin1(keys), true);
        QVERIFY(meta.readTags(path));
        SerialDate date = 0, time = 0;
        QVERIFY(tryEncodeDate(2023, 5, 6, date) && tryEncodeTime(7, 8, 9, time));
        QCOMPARE(dateTimeToMilliseconds(meta.dateTaken()), dateTimeToMilliseconds(date + time));
        QCOMPARE(meta.gpsLatitude(), QStringLiteral("48° 8' 13.754\" N"));
        QCOMPARE(meta.gpsLongitude(), QStringLiteral("11° 34' 31.375\" W"));
        QVERIFY(meta.hasGpsTags());
        QCOMPARE(meta.tag(QString::fromLatin1(AltitudeKeys)).toDouble(), 519.0);
    }

    void photoWithoutTags()
    {
        const QString path = m_dir.filePath(QStringLiteral("bare.jpg"));
        QVERIFY(makePicture(path, {}));

        MetadataEngine meta;
        meta.initGetTags();
        for (const char *keys : PhotoReadKeys)
            meta.registerGetTag(QString::fromLatin1(keys), true);
        QVERIFY(!meta.readTags(path));
        QCOMPARE(meta.dateTaken(), SerialDate(0));
        QVERIFY(meta.gpsLatitude().isEmpty());
        QVERIFY(!meta.hasGpsTags());
    }

private:
    QTemporaryDir m_dir;
    QString m_photo;
    QString m_log;
    QString m_teeExifTool;
};

QTEST_GUILESS_MAIN(TestMetaExifTool)
#include "tst_metadataexiftool.moc"
