/*
 * Checks the helpers that turn track and camera time stamps into serial dates, counted in days
 * from 30 December 1899, and back again. It also checks how TimeSettings is written to and read
 * from the program's settings file. Expected values are built as wall-clock QDateTimes, turned
 * into the same serial form by valueOf, and compared to the millisecond through ms. Conversions
 * run in one of two ways: with a fixed offset in minutes, which trackZoneOffset derives from the
 * zone-list text plus the daylight hour, or through a LocalZone that follows a QTimeZone's rules.
 * init gives every test function a fresh IsolatedConfig, so no settings file carries over from one
 * test to the next.
 */
#include "time/timesettings.h"

#include "settings/programsettings.h"
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"

#include "isolatedconfig.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <cmath>
#include <memory>

// Registers TimeSettings as a metatype so it can serve as a QTest data column and be read back
// with QFETCH; the data functions below rely on this.
Q_DECLARE_METATYPE(TimeSettings)

namespace {

// Zone ids handed to QTimeZone: Berlin has daylight time and the fixed UTC-05:00 zone has none,
// which the local-mode rows rely on.
const QByteArray Berlin("Europe/Berlin");
const QByteArray MinusFive("UTC-05:00");

// A zone-list text in the "(UTC+hh:mm) names" form; trackZoneOffset reads 60 minutes from it, or
// 120 with the daylight hour.
const QString Amsterdam =
    QStringLiteral("(UTC+01:00) Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna");

// Gives the serial form the code under test returns: whole days since 30 December 1899 plus the
// fraction of the day, so 1900-01-01 12:00 gives 2.5. Only the date and time fields count, not the
// QDateTime's zone.
double valueOf(const QDateTime &wallClock)
{
    return QDate(1899, 12, 30).daysTo(wallClock.date()) +
           wallClock.time().msecsSinceStartOfDay() / 86400000.0;
}

// Tagged UTC only so that date() and time() return exactly the fields passed, whether the value
// stands for a UTC instant or for a wall clock.
QDateTime at(int year, int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}

// Rounds a serial date to whole milliseconds, so values that differ only by floating-point error
// compare equal; half a day gives 43200000.
qint64 ms(double value)
{
    return std::llround(value * 86400000.0);
}

// Only the three fields shown are set; namedZone and zoneByPosition keep TimeSettings' defaults.
TimeSettings makeSettings(bool useLocalTime, const QString &zone, bool useDst)
{
    TimeSettings settings;
    settings.useLocalTime = useLocalTime;
    settings.selectedZone = zone;
    settings.useDst = useDst;
    return settings;
}

}  // namespace

class TestTimeSettings : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void trackZoneOffset_data();
    void trackZoneOffset();
    void trackTimeToLocal_data();
    void trackTimeToLocal();
    void cameraTimeToUtc_data();
    void cameraTimeToUtc();
    void namedZoneByItsRules_data();
    void namedZoneByItsRules();
    void parseUtcOffset_data();
    void parseUtcOffset();
    void defaultsOnCleanFolder();
    void storeAndLoad_data();
    void storeAndLoad();
    void unknownNamedZoneIsDropped();
    void storeKeepsOtherValues();

private:
    QByteArray optionsFileText() const;

    // Created by init and released by cleanup around every test function, so settings written by
    // one test never reach the next.
    std::unique_ptr<IsolatedConfig> m_config;
};

void TestTimeSettings::init()
{
    m_config = std::make_unique<IsolatedConfig>();
    QVERIFY(m_config->isValid());
    // Stops the test early unless SettingsStore now resolves to the isolated folder; otherwise the
    // store and load tests would work on some other folder's files.
    QCOMPARE(SettingsStore::settingsFolder(), m_config->path());
}

void TestTimeSettings::cleanup()
{
    m_config.reset();
}

QByteArray TestTimeSettings::optionsFileText() const
{
    QFile file(m_config->filePath(QStringLiteral("Quorvel/Wayfixer.conf")));
    // A file that cannot be opened and an empty one both give an empty array, so a caller that
    // needs to tell them apart also checks QFile::exists, as defaultsOnCleanFolder does.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestTimeSettings::trackZoneOffset_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<bool>("useDst");
    // Offset east of UTC in minutes: the listed hh:mm, plus 60 when useDst is set.
    QTest::addColumn<int>("expected");

    QTest::newRow("+01:00") << Amsterdam << false << 60;
    QTest::newRow("+01:00 with dst") << Amsterdam << true << 120;
    // -03:30 is -210 minutes, and the daylight hour brings it to -150.
    QTest::newRow("-03:30 with dst") << "(UTC-03:30) Newfoundland" << true << -150;
    QTest::newRow("+05:45") << "(UTC+05:45) Kathmandu" << false << 345;
    // The daylight hour is added even for a zone text with no offset.
    QTest::newRow("utc with dst") << "(UTC) Coordinated Universal Time" << true << 60;
    // An empty zone text reads as offset 0, yet in the next row useDst still adds its hour.
    QTest::newRow("no zone") << "" << false << 0;
    QTest::newRow("no zone with dst") << "" << true << 60;
}

void TestTimeSettings::trackZoneOffset()
{
    QFETCH(QString, zone);
    QFETCH(bool, useDst);
    QFETCH(int, expected);

    // The offset is the same in local-time mode; the loader just does not use it there.
    QCOMPARE(::trackZoneOffset(makeSettings(false, zone, useDst)), expected);
    QCOMPARE(::trackZoneOffset(makeSettings(true, zone, useDst)), expected);
}

void TestTimeSettings::trackTimeToLocal_data()
{
    QTest::addColumn<TimeSettings>("settings");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("localZone");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("expected");

    // A chosen zone gives one fixed offset all year; the local zone is not consulted.
    const TimeSettings zone = makeSettings(false, Amsterdam, true);
    // With a chosen zone the UTC text is shifted by the offset argument: 10:00Z plus 120 minutes
    // is 12:00 in January and in July alike, although Berlin differs between the two.
    QTest::newRow("zone, winter") << zone << 120 << Berlin << QByteArray("2021-01-15T10:00:00Z")
                                  << valueOf(at(2021, 1, 15, 12));
    QTest::newRow("zone, summer") << zone << 120 << Berlin << QByteArray("2021-07-15T10:00:00Z")
                                  << valueOf(at(2021, 7, 15, 12));
    // -210 minutes takes 10:00Z back to 06:30.
    QTest::newRow("zone, negative offset")
        << zone << -210 << Berlin << QByteArray("2021-07-15T10:00:00Z")
        << valueOf(at(2021, 7, 15, 6, 30));
    // 03:00Z on New Year's Day less 300 minutes crosses both the day and the year boundary,
    // landing on 22:00 on 31 December 2020.
    QTest::newRow("zone, into the previous year")
        << zone << -300 << Berlin << QByteArray("2021-01-01T03:00:00Z")
        << valueOf(at(2020, 12, 31, 22));
    // The offset argument is applied, not the 120 the settings' Amsterdam text would give: 10:00Z
    // plus 300 minutes is 15:00.
    QTest::newRow("zone, the loader's offset wins")
        << zone << 300 << Berlin << QByteArray("2021-07-15T10:00:00Z")
        << valueOf(at(2021, 7, 15, 15));
    // The EXIF form, with colons in the date and no zone suffix, is accepted and read as UTC;
    // offset 0 leaves 10:00 as it is.
    QTest::newRow("zone, offset 0")
        << zone << 0 << Berlin << QByteArray("2021:07:15 10:00:00") << valueOf(at(2021, 7, 15, 10));
    // An unreadable time stays "no time" (0) rather than becoming a moment in 1899.
    QTest::newRow("zone, unreadable text") << zone << 120 << Berlin << QByteArray("garbage") << 0.0;
    // 29 February does not exist in 2021, so the text yields no time even though its form is
    // valid.
    QTest::newRow("zone, impossible date")
        << zone << -300 << Berlin << QByteArray("2021-02-29T10:00:00Z") << 0.0;

    // Local-time mode ignores the offset argument (300 here) and converts by the LocalZone's rules
    // instead.
    const TimeSettings local = makeSettings(true, Amsterdam, true);
    // Berlin is UTC+1 in January, so 10:00Z becomes 11:00; in July it is UTC+2, giving 12:00.
    QTest::newRow("local, winter") << local << 300 << Berlin << QByteArray("2021-01-15T10:00:00Z")
                                   << valueOf(at(2021, 1, 15, 11));
    QTest::newRow("local, summer") << local << 300 << Berlin << QByteArray("2021-07-15T10:00:00Z")
                                   << valueOf(at(2021, 7, 15, 12));
    // 01:00Z on 28 March 2021 is the instant Berlin moves to daylight time, so the wall clock goes
    // straight to 03:00 and never shows 02:00.
    QTest::newRow("local, first daylight minute")
        << local << 300 << Berlin << QByteArray("2021-03-28T01:00:00Z")
        << valueOf(at(2021, 3, 28, 3));
    // In local mode the EXIF form is also read as UTC and then converted by Berlin's summer rule.
    QTest::newRow("local, exif form") << local << 300 << Berlin << QByteArray("2021:07:15 10:00:00")
                                      << valueOf(at(2021, 7, 15, 12));
    // The fixed UTC-05:00 zone turns 10:00Z into 05:00 at any time of year.
    QTest::newRow("local, zone without daylight time")
        << local << 300 << MinusFive << QByteArray("2021-07-15T10:00:00Z")
        << valueOf(at(2021, 7, 15, 5));
    QTest::newRow("local, empty text") << local << 300 << Berlin << QByteArray() << 0.0;
    // A date with no time part is not accepted.
    QTest::newRow("local, unreadable text")
        << local << 300 << MinusFive << QByteArray("2021-07-15") << 0.0;
}

void TestTimeSettings::trackTimeToLocal()
{
    QFETCH(TimeSettings, settings);
    QFETCH(int, offset);
    QFETCH(QByteArray, localZone);
    QFETCH(QByteArray, text);
    QFETCH(double, expected);

    const std::string_view utf8(text.constData(), size_t(text.size()));
    LocalZone local {QTimeZone(localZone)};
    const SerialDate actual = ::trackTimeToLocal(utf8, settings, offset, local);
    // No-time rows are checked for exactly 0.0, because a small non-zero result would round to 0
    // ms and pass the millisecond comparison.
    if (expected == 0)
        QCOMPARE(actual, 0.0);
    else
        QCOMPARE(ms(actual), ms(expected));
}

// The way back from camera time: the moment trackTimeToLocal would have given that camera time.
void TestTimeSettings::cameraTimeToUtc_data()
{
    QTest::addColumn<TimeSettings>("settings");
    QTest::addColumn<int>("offset");
    QTest::addColumn<double>("camera");
    // The expected UTC instant, in the same serial form.
    QTest::addColumn<double>("expected");

    const TimeSettings zone = makeSettings(false, Amsterdam, true);
    const TimeSettings local = makeSettings(true, Amsterdam, true);
    // Zone mode subtracts the fixed offset: 12:00 less 120 minutes is 10:00.
    QTest::newRow("zone") << zone << 120 << valueOf(at(2021, 7, 15, 12))
                          << valueOf(at(2021, 7, 15, 10));
    // A negative offset is added back: 22:00 plus 210 minutes is 01:30 on the following day.
    QTest::newRow("zone, negative, into the next day")
        << zone << -210 << valueOf(at(2021, 7, 15, 22)) << valueOf(at(2021, 7, 16, 1, 30));
    // In local mode the offset 0 is ignored and Berlin's winter rule takes 11:00 back to 10:00
    // UTC.
    QTest::newRow("local, winter")
        << local << 0 << valueOf(at(2021, 1, 15, 11)) << valueOf(at(2021, 1, 15, 10));
    QTest::newRow("local, summer")
        << local << 0 << valueOf(at(2021, 7, 15, 12)) << valueOf(at(2021, 7, 15, 10));
    // 03:00 is the first wall-clock minute after the spring change, and it maps to 01:00 UTC.
    QTest::newRow("local, first daylight minute")
        << local << 0 << valueOf(at(2021, 3, 28, 3)) << valueOf(at(2021, 3, 28, 1));
    // On 31 October 2021 Berlin is still on daylight time at 01:30, since the change comes at
    // 03:00, so two hours come off and the result falls on 30 October.
    QTest::newRow("local, last daylight hour")
        << local << 0 << valueOf(at(2021, 10, 31, 1, 30)) << valueOf(at(2021, 10, 30, 23, 30));
    // Serial 0 means no time and stays 0 rather than being shifted.
    QTest::newRow("no time") << local << 0 << 0.0 << 0.0;
}

void TestTimeSettings::cameraTimeToUtc()
{
    QFETCH(TimeSettings, settings);
    QFETCH(int, offset);
    QFETCH(double, camera);
    QFETCH(double, expected);
    // Every row uses Berlin as the local zone, and the zone-mode rows must give their results
    // regardless of it.
    LocalZone berlin {QTimeZone(Berlin)};
    const SerialDate actual = ::cameraTimeToUtc(camera, settings, offset, berlin);
    QCOMPARE(ms(actual), ms(expected));
}

// A zone by name is converted by its own rules at each moment, not by the computer's zone (UTC
// here) nor by the fixed list's offset; checked against QTimeZone.
void TestTimeSettings::namedZoneByItsRules_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("utc");

    QTest::newRow("Berlin, summer") << QByteArray("Europe/Berlin") << at(2021, 7, 15, 10);
    QTest::newRow("Berlin, winter") << QByteArray("Europe/Berlin") << at(2021, 1, 15, 10);
    QTest::newRow("Berlin, first summer minute")
        << QByteArray("Europe/Berlin") << at(2021, 3, 28, 1);
    QTest::newRow("Berlin, last summer minute")
        << QByteArray("Europe/Berlin") << at(2021, 10, 31, 0, 59);
    QTest::newRow("New York, summer") << QByteArray("America/New_York") << at(2019, 7, 4, 2);
    QTest::newRow("New York, 2006 rules") << QByteArray("America/New_York") << at(2006, 3, 20, 12);
    QTest::newRow("Kolkata, half hour") << QByteArray("Asia/Kolkata") << at(2022, 5, 1, 20);
    QTest::newRow("Kathmandu, quarter hour") << QByteArray("Asia/Kathmandu") << at(2022, 5, 1, 20);
    QTest::newRow("Sydney, southern summer")
        << QByteArray("Australia/Sydney") << at(2023, 1, 10, 3);
    QTest::newRow("Sydney, southern winter")
        << QByteArray("Australia/Sydney") << at(2023, 7, 10, 3);
    QTest::newRow("Adelaide, half hour summer")
        << QByteArray("Australia/Adelaide") << at(2023, 1, 10, 3);
    QTest::newRow("St Johns, half hour west")
        << QByteArray("America/St_Johns") << at(2023, 7, 10, 3);
}

void TestTimeSettings::namedZoneByItsRules()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, utc);

    // Amsterdam without daylight gives a fixed 60 minutes, which differs from every row here
    // except Berlin in winter, so a match shows that the name's rules were used.
    TimeSettings settings = makeSettings(false, Amsterdam, false);
    settings.namedZone = zone;
    // The name must be one QTimeZone knows, and once a name is set the settings must report that
    // they follow its rules.
    QVERIFY(isZoneName(zone));
    QVERIFY(followsZoneRules(settings));
    const QTimeZone named(zone);
    // The expected wall clock comes from QTimeZone itself: UTC plus the zone's offset at that very
    // instant, so daylight changes fall where the tz database puts them.
    const QDateTime wall = utc.addSecs(named.offsetFromUtc(utc));
    // The computer's zone is given as UTC, and cameraZone must pick the named zone over it.
    LocalZone camera {cameraZone(settings, QTimeZone::utc())};
    // Passed to both conversions to show that the fixed offset is not used once a name is set.
    const int fixed = ::trackZoneOffset(settings);

    // The UTC instant as ISO text with a Z suffix, the form the track reader takes.
    const QByteArray text = utc.toString(Qt::ISODate).toLatin1();
    const SerialDate local = ::trackTimeToLocal(std::string_view(text.constData(), text.size()),
                                                settings, fixed, camera);
    QCOMPARE(ms(local), ms(valueOf(wall)));
    // An hour the clock passes twice cannot come back to one moment.
    const bool twice =
        named.offsetFromUtc(utc.addSecs(-3600)) != named.offsetFromUtc(utc.addSecs(3600));
    // Rows near a change, such as Berlin's first and last summer minutes, skip only the round
    // trip; the forward conversion above is still checked.
    if (!twice)
        QCOMPARE(ms(::cameraTimeToUtc(local, settings, fixed, camera)), ms(valueOf(utc)));

    // By position, the name and the computer's zone give way.
    settings.zoneByPosition = true;
    // With zoneByPosition set, followsZoneRules turns false and cameraZone yields UTC, here the
    // same value as the computer's zone passed in.
    QVERIFY(!followsZoneRules(settings));
    QCOMPARE(cameraZone(settings, QTimeZone::utc()), QTimeZone::utc());
}

// EXIF's OffsetTime form only; the minutes stay untouched when it does not read.
void TestTimeSettings::parseUtcOffset_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("minutes");

    QTest::newRow("east") << "+09:00" << true << 540;
    QTest::newRow("west, half hour") << "-05:30" << true << -330;
    QTest::newRow("zero") << "+00:00" << true << 0;
    // +14:00 is the largest offset accepted, and one minute more is rejected.
    QTest::newRow("largest") << "+14:00" << true << 840;
    QTest::newRow("past 14 hours") << "+14:01" << false << 7;
    // Minutes must stay within 00 to 59.
    QTest::newRow("minutes over 59") << "+01:60" << false << 7;
    QTest::newRow("no sign") << "09:00" << false << 7;
    QTest::newRow("no colon") << "+0900" << false << 7;
    QTest::newRow("Z") << "Z" << false << 7;
    QTest::newRow("blank") << "   :  " << false << 7;
    QTest::newRow("empty") << "" << false << 7;
}

void TestTimeSettings::parseUtcOffset()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, minutes);
    // Seeded with 7, a value no valid row produces, so each failing row shows that the output is
    // left untouched.
    int read = 7;
    QCOMPARE(::parseUtcOffset(text, read), valid);
    QCOMPARE(read, minutes);
}

void TestTimeSettings::defaultsOnCleanFolder()
{
    // Starts from non-default values so the test shows that loading from a fresh folder replaces
    // them with local time on, no zone and no daylight hour.
    TimeSettings settings = makeSettings(false, Amsterdam, true);
    {
        // Scoped so the store is gone before the file is examined.
        SettingsStore store(QString::fromLatin1(ProgramKey));
        loadTimeSettings(settings, store);
    }
    QCOMPARE(settings.useLocalTime, true);
    QCOMPARE(settings.selectedZone, QString());
    QCOMPARE(settings.useDst, false);
    // Loading creates the options file but leaves it empty, so the defaults are not written out.
    QVERIFY(QFile::exists(m_config->filePath(QStringLiteral("Quorvel/Wayfixer.conf"))));
    QCOMPARE(optionsFileText(), QByteArray());
}

void TestTimeSettings::storeAndLoad_data()
{
    QTest::addColumn<TimeSettings>("stored");

    // Rows cover both flags, a zone text containing commas, a negative offset, a zone kept while
    // local time is on, a named zone and the by-position flag.
    QTest::newRow("defaults") << makeSettings(true, QString(), false);
    QTest::newRow("zone with commas") << makeSettings(false, Amsterdam, true);
    QTest::newRow("negative zone")
        << makeSettings(false, QStringLiteral("(UTC-03:30) Newfoundland"), false);
    QTest::newRow("local time, zone kept") << makeSettings(true, Amsterdam, false);
    TimeSettings named = makeSettings(false, Amsterdam, false);
    named.namedZone = "America/New_York";
    QTest::newRow("zone by name") << named;
    TimeSettings byPosition = named;
    byPosition.zoneByPosition = true;
    QTest::newRow("zone by position") << byPosition;
}

void TestTimeSettings::storeAndLoad()
{
    QFETCH(TimeSettings, stored);

    {
        SettingsStore store(QString::fromLatin1(ProgramKey));
        storeTimeSettings(stored, store);
    }
    // The raw file must hold the [Options] section and both flags written as 0 or 1.
    const QByteArray text = optionsFileText();
    QVERIFY(text.contains("[Options]"));
    QVERIFY(text.contains(stored.useLocalTime ? "LocalTime=1" : "LocalTime=0"));
    QVERIFY(text.contains(stored.useDst ? "UseDst=1" : "UseDst=0"));

    // Starts from the opposite flags and a stale zone text, so each of these fields has to be
    // overwritten by the load.
    TimeSettings loaded =
        makeSettings(!stored.useLocalTime, QStringLiteral("stale"), !stored.useDst);
    SettingsStore store(QString::fromLatin1(ProgramKey));
    loadTimeSettings(loaded, store);
    QCOMPARE(loaded.useLocalTime, stored.useLocalTime);
    QCOMPARE(loaded.selectedZone, stored.selectedZone);
    QCOMPARE(loaded.useDst, stored.useDst);
    QCOMPARE(loaded.namedZone, stored.namedZone);
    QCOMPARE(loaded.zoneByPosition, stored.zoneByPosition);
}

// A name the system's tz database lacks (edited by hand, or another system's) is dropped, so the
// fixed zone applies rather than UTC.
void TestTimeSettings::unknownNamedZoneIsDropped()
{
    {
        // Writes valid settings first, then replaces just the named-zone value with a name that is
        // not in the tz database.
        SettingsStore store(QString::fromLatin1(ProgramKey));
        TimeSettings stored = makeSettings(false, Amsterdam, false);
        stored.namedZone = "Europe/Berlin";
        storeTimeSettings(stored, store);
        store.writeString(QString::fromLatin1(OptionsSection), QString::fromLatin1(NamedZoneValue),
                          QStringLiteral("Mars/Olympus_Mons"));
    }
    // A stale name set beforehand shows that the load clears the field rather than leaving it as
    // it was.
    TimeSettings loaded;
    loaded.namedZone = "stale";
    SettingsStore store(QString::fromLatin1(ProgramKey));
    loadTimeSettings(loaded, store);
    QVERIFY(loaded.namedZone.isEmpty());
    QVERIFY(!followsZoneRules(loaded));
    // With the name dropped, the Amsterdam text applies: 60 minutes with no daylight hour, instead
    // of UTC's 0.
    QCOMPARE(::trackZoneOffset(loaded), 60);
}

void TestTimeSettings::storeKeepsOtherValues()
{
    // Values in the Options and Restore sections that the time settings do not own go into the
    // same store before storeTimeSettings runs.
    SettingsStore store(QString::fromLatin1(ProgramKey));
    store.writeBool(QString::fromLatin1(OptionsSection), QString::fromLatin1(ForceSidecarValue),
                    true);
    store.writeString(QString::fromLatin1(RestoreSection), QString::fromLatin1(ImageFolderValue),
                      QStringLiteral("/home/me/Pictures"));
    storeTimeSettings(makeSettings(false, Amsterdam, true), store);

    // Both values survive the write, so storing the time settings does not clear a section it
    // shares with other options.
    QCOMPARE(store.readBool(QString::fromLatin1(OptionsSection),
                            QString::fromLatin1(ForceSidecarValue), false),
             true);
    QCOMPARE(store.readString(QString::fromLatin1(RestoreSection),
                              QString::fromLatin1(ImageFolderValue), QString()),
             QStringLiteral("/home/me/Pictures"));
}

QTEST_GUILESS_MAIN(TestTimeSettings)
#include "tst_timesettings.moc"
