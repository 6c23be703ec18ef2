// The zone list's texts and what they convert to: the listed offset, plus the daylight hour when
// it is ticked, must give the zone's own offset in winter and in summer, wherever the tz
// database puts its "standard" time.

#include "time/timesettings.h"
#include "time/zonenames.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>

class TestZoneNames : public QObject {
    Q_OBJECT

private slots:
    void offsets_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QDate>("plain");     // a day the zone's offset is the listed one
        QTest::addColumn<QDate>("daylight");  // a day it is one hour more; invalid: none
        const int year = QDate::currentDate().year();
        const QDate january(year, 1, 15), july(year, 7, 15);
        QTest::newRow("Dublin: summer time is \"standard\"")
            << QByteArray("Europe/Dublin") << "(UTC+00:00) " << january << july;
        QTest::newRow("London") << QByteArray("Europe/London") << "(UTC+00:00) " << january << july;
        QTest::newRow("Berlin") << QByteArray("Europe/Berlin") << "(UTC+01:00) " << january << july;
        QTest::newRow("Sydney, southern")
            << QByteArray("Australia/Sydney") << "(UTC+10:00) " << july << january;
        QTest::newRow("Santiago, southern")
            << QByteArray("America/Santiago") << "(UTC-04:00) " << july << january;
        QTest::newRow("Windhoek, no daylight time")
            << QByteArray("Africa/Windhoek") << "(UTC+02:00) " << january << QDate();
        QTest::newRow("Kathmandu")
            << QByteArray("Asia/Kathmandu") << "(UTC+05:45) " << july << QDate();
    }

    void offsets()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, prefix);
        QFETCH(QDate, plain);
        QFETCH(QDate, daylight);
        const QString id = QString::fromLatin1(zone);
        QString text;
        for (const QString &candidate : systemZoneDisplayTexts()) {
            if (candidate.section(u' ', 1, 1) == id)
                text = candidate;
        }
        QVERIFY2(text.startsWith(prefix + id), qPrintable(text));

        const QTimeZone tz(zone);
        TimeSettings settings;
        settings.useLocalTime = false;
        settings.selectedZone = text;
        QCOMPARE(trackZoneOffset(settings) * 60,
                 tz.offsetFromUtc(QDateTime(plain, QTime(12, 0), Qt::UTC)));
        if (daylight.isValid()) {
            settings.useDst = true;
            QCOMPARE(trackZoneOffset(settings) * 60,
                     tz.offsetFromUtc(QDateTime(daylight, QTime(12, 0), Qt::UTC)));
        }
    }
};

QTEST_GUILESS_MAIN(TestZoneNames)
#include "tst_zonenames.moc"
