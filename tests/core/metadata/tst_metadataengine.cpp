// TMeta's readings from canned ExifTool replies: the fake ExifTool answers a read with the
// content of the file it is given.

#include "metadata/gpstext.h"
#include "metadata/metadataengine.h"
#include "metadata/tagkeys.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

std::unique_ptr<TETThread> FakeBridge(const QString &program = QStringLiteral(FAKE_EXIFTOOL))
{
    return std::make_unique<TETThread>(1000, program);
}

TDateTime Date(int year, int month, int day, int hour, int minute, int second)
{
    TDateTime date = 0, time = 0;
    TryEncodeDate(year, month, day, date);
    TryEncodeTime(hour, minute, second, time);
    return date + time;
}

}  // namespace

class TestMeta : public QObject {
    Q_OBJECT

private slots:
    void versionTrimmed()
    {
        TMeta meta(FakeBridge());
        QCOMPARE(meta.Version(), QStringLiteral("99.01"));
        QVERIFY(meta.ExifToolRunning());
    }

    void readings_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("found");
        QTest::addColumn<TDateTime>("date");
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<QString>("longitude");
        QTest::addColumn<bool>("hasGps");

        QTest::newRow("EXIF date and GPS, south and east")
            << QByteArray("ExifIFD\tDateTimeOriginal\t2019:07:14 10:22:05\n"
                          "GPS\tGPSLatitude\t48.5\nGPS\tGPSLatitudeRef\tS\n"
                          "GPS\tGPSLongitude\t11.25\nGPS\tGPSLongitudeRef\tE\n")
            << true << Date(2019, 7, 14, 10, 22, 5) << LatToDMS(-48.5) << LngToDMS(11.25) << true;
        QTest::newRow("references are upper case")
            << QByteArray("GPS\tGPSLatitude\t48.5\nGPS\tGPSLatitudeRef\ts\n"
                          "GPS\tGPSLongitude\t11.25\nGPS\tGPSLongitudeRef\tw\n")
            << true << TDateTime(0) << LatToDMS(48.5) << LngToDMS(11.25) << true;
        QTest::newRow("west") << QByteArray("GPS\tGPSLongitude\t11.25\nGPS\tGPSLongitudeRef\tW\n")
                              << true << TDateTime(0) << QString() << LngToDMS(-11.25) << false;
        QTest::newRow("empty EXIF date, digitized beats modified")
            << QByteArray("ExifIFD\tDateTimeOriginal\t\nIFD0\tModifyDate\t2020:01:02 03:04:05\n"
                          "XMP-exif\tDateTimeDigitized\t2021:02:03 04:05:06\n")
            << true << Date(2021, 2, 3, 4, 5, 6) << QString() << QString() << false;
        QTest::newRow("XMP-tiff date last")
            << QByteArray("XMP-tiff\tDateTime\t2018:03:04 05:06:07\n") << true
            << Date(2018, 3, 4, 5, 6, 7) << QString() << QString() << false;
        QTest::newRow("GPS not a number, XMP signed")
            << QByteArray("GPS\tGPSLatitude\tabc\nXMP-exif\tGPSLatitude\t-33.25\n"
                          "XMP-exif\tGPSLongitude\t12.5W\n")
            << true << TDateTime(0) << LatToDMS(-33.25) << LngToDMS(-12.5) << false;
        QTest::newRow("XMP longitude east letter")
            << QByteArray("XMP-exif\tGPSLongitude\t12.5E\n") << true << TDateTime(0) << QString()
            << LngToDMS(12.5) << false;
        QTest::newRow("XMP longitude lower-case letter")
            << QByteArray("XMP-exif\tGPSLongitude\t12.5w\n") << true << TDateTime(0) << QString()
            << QString() << false;
        QTest::newRow("XMP latitude takes no letter")
            << QByteArray("XMP-exif\tGPSLatitude\t48.5N\n") << true << TDateTime(0) << QString()
            << QString() << false;
        QTest::newRow("unreadable date") << QByteArray("ExifIFD\tDateTimeOriginal\tunknown\n")
                                         << true << TDateTime(0) << QString() << QString() << false;
        QTest::newRow("no tags") << QByteArray() << false << TDateTime(0) << QString() << QString()
                                 << false;
    }

    void readings()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, found);
        QFETCH(TDateTime, date);
        QFETCH(QString, latitude);
        QFETCH(QString, longitude);
        QFETCH(bool, hasGps);
        QTemporaryDir dir;
        const QString replyFile = dir.filePath(QStringLiteral("reply.txt"));
        QFile file(replyFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(reply);
        file.close();

        TMeta meta(FakeBridge());
        meta.InitGetTags();
        for (const char *keys : PhotoReadKeys)
            meta.RegisterGetTag(QString::fromLatin1(keys), true);
        QCOMPARE(meta.ReadTags(replyFile), found);
        QCOMPARE(meta.Filename(), replyFile);
        QCOMPARE(DateTimeToMilliseconds(meta.GetDateTaken()), DateTimeToMilliseconds(date));
        QCOMPARE(meta.GetGPSLatitude(), latitude);
        QCOMPARE(meta.GetGPSLongitude(), longitude);
        QCOMPARE(meta.HasGPS(), hasGps);
        QCOMPARE(meta.MetaFileMode(), mfmNone);
    }

    void nextReadReplacesTheTags()
    {
        QTemporaryDir dir;
        const QString withDate = dir.filePath(QStringLiteral("a.txt"));
        QFile file(withDate);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("ExifIFD\tDateTimeOriginal\t2019:07:14 10:22:05\n");
        file.close();

        TMeta meta(FakeBridge());
        meta.InitGetTags();
        meta.RegisterGetTag(QString::fromLatin1(DateTakenKeys), true);
        QVERIFY(meta.ReadTags(withDate));
        QVERIFY(meta.GetDateTaken() != 0);
        QVERIFY(!meta.ReadTags(dir.filePath(QStringLiteral("missing.txt"))));
        QCOMPARE(meta.GetDateTaken(), TDateTime(0));
    }

    void withoutExifToolEveryReadIsEmpty()
    {
        TMeta meta(FakeBridge(QStringLiteral("/nonexistent/exiftool")));
        QVERIFY(meta.Version().isEmpty());
        QVERIFY(!meta.ExifToolRunning());
        meta.InitGetTags();
        meta.RegisterGetTag(QString::fromLatin1(DateTakenKeys), true);
        QVERIFY(!meta.ReadTags(QStringLiteral("/photo.jpg")));
        QVERIFY(meta.Output().isEmpty());
        QCOMPARE(meta.GetDateTaken(), TDateTime(0));
    }
};

QTEST_GUILESS_MAIN(TestMeta)
#include "tst_metadataengine.moc"
