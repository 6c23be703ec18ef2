#include "time/timesettings.h"

#include "zonerules.h"

#include "settings/settingskeys.h"
#include "settings/settingsstore.h"

#include "isolatedconfig.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

Q_DECLARE_METATYPE(TTimeSettings)
Q_DECLARE_METATYPE(TTimeZoneInformation)

namespace {

using namespace testrules;

const QString Amsterdam =
    QStringLiteral("(UTC+01:00) Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna");

double ValueOf(const QDateTime &wallClock)
{
    return QDate(1899, 12, 30).daysTo(wallClock.date()) +
           wallClock.time().msecsSinceStartOfDay() / 86400000.0;
}

QDateTime At(int year, int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}

qint64 Ms(double value)
{
    return std::llround(value * 86400000.0);
}

TTimeSettings Settings(bool useLocalTime, const QString &zone, bool useDst)
{
    TTimeSettings settings;
    settings.UseLocalTime = useLocalTime;
    settings.SelectedZone = zone;
    settings.UseDst = useDst;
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
    void defaultsOnCleanFolder();
    void storeAndLoad_data();
    void storeAndLoad();
    void storeKeepsOtherValues();

private:
    QByteArray OptionsFileText() const;

    std::unique_ptr<IsolatedConfig> m_config;
};

void TestTimeSettings::init()
{
    m_config = std::make_unique<IsolatedConfig>();
    QVERIFY(m_config->isValid());
    QCOMPARE(SettingsView::SettingsFolder(), m_config->path());
}

void TestTimeSettings::cleanup()
{
    m_config.reset();
}

QByteArray TestTimeSettings::OptionsFileText() const
{
    QFile file(m_config->filePath(QStringLiteral("Quorvel/Wayfixer.conf")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestTimeSettings::trackZoneOffset_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<bool>("useDst");
    QTest::addColumn<int>("expected");

    QTest::newRow("+01:00") << Amsterdam << false << 60;
    QTest::newRow("+01:00 with dst") << Amsterdam << true << 120;
    QTest::newRow("-03:30 with dst") << "(UTC-03:30) Newfoundland" << true << -150;
    QTest::newRow("+05:45") << "(UTC+05:45) Kathmandu" << false << 345;
    QTest::newRow("utc with dst") << "(UTC) Coordinated Universal Time" << true << 60;
    QTest::newRow("no zone") << "" << false << 0;
    QTest::newRow("no zone with dst") << "" << true << 60;
}

void TestTimeSettings::trackZoneOffset()
{
    QFETCH(QString, zone);
    QFETCH(bool, useDst);
    QFETCH(int, expected);

    // The offset is the same in local-time mode; the loader just does not use it there.
    QCOMPARE(TrackZoneOffset(Settings(false, zone, useDst)), expected);
    QCOMPARE(TrackZoneOffset(Settings(true, zone, useDst)), expected);
}

void TestTimeSettings::trackTimeToLocal_data()
{
    QTest::addColumn<TTimeSettings>("settings");
    QTest::addColumn<int>("offset");
    QTest::addColumn<TTimeZoneInformation>("rule");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("expected");

    // A chosen zone gives one fixed offset all year; the computer's rule is not consulted.
    const TTimeSettings zone = Settings(false, Amsterdam, true);
    QTest::newRow("zone, winter") << zone << 120 << Europe() << QByteArray("2021-01-15T10:00:00Z")
                                  << ValueOf(At(2021, 1, 15, 12));
    QTest::newRow("zone, summer") << zone << 120 << Europe() << QByteArray("2021-07-15T10:00:00Z")
                                  << ValueOf(At(2021, 7, 15, 12));
    QTest::newRow("zone, negative offset")
        << zone << -210 << Europe() << QByteArray("2021-07-15T10:00:00Z")
        << ValueOf(At(2021, 7, 15, 6, 30));
    QTest::newRow("zone, into the previous year")
        << zone << -300 << Europe() << QByteArray("2021-01-01T03:00:00Z")
        << ValueOf(At(2020, 12, 31, 22));
    QTest::newRow("zone, the loader's offset wins")
        << zone << 300 << Europe() << QByteArray("2021-07-15T10:00:00Z")
        << ValueOf(At(2021, 7, 15, 15));
    QTest::newRow("zone, offset 0") << zone << 0 << Europe() << QByteArray("2021:07:15 10:00:00")
                                    << ValueOf(At(2021, 7, 15, 10));
    // An unreadable time stays "no time" (0) rather than becoming a moment in 1899.
    QTest::newRow("zone, unreadable text")
        << zone << 120 << Europe() << QByteArray("garbage") << 0.0;
    QTest::newRow("zone, impossible date")
        << zone << -300 << Europe() << QByteArray("2021-02-29T10:00:00Z") << 0.0;

    const TTimeSettings local = Settings(true, Amsterdam, true);
    QTest::newRow("local, winter") << local << 300 << Europe() << QByteArray("2021-01-15T10:00:00Z")
                                   << ValueOf(At(2021, 1, 15, 11));
    QTest::newRow("local, summer") << local << 300 << Europe() << QByteArray("2021-07-15T10:00:00Z")
                                   << ValueOf(At(2021, 7, 15, 12));
    QTest::newRow("local, first daylight minute")
        << local << 300 << Europe() << QByteArray("2021-03-28T01:00:00Z")
        << ValueOf(At(2021, 3, 28, 3));
    QTest::newRow("local, exif form")
        << local << 300 << Europe() << QByteArray("2021:07:15 10:00:00")
        << ValueOf(At(2021, 7, 15, 12));
    QTest::newRow("local, no daylight rule")
        << local << 300 << NoDaylight(300) << QByteArray("2021-07-15T10:00:00Z")
        << ValueOf(At(2021, 7, 15, 5));
    QTest::newRow("local, empty text") << local << 300 << Europe() << QByteArray() << 0.0;
    QTest::newRow("local, unreadable text")
        << local << 300 << NoDaylight(300) << QByteArray("2021-07-15") << 0.0;
}

void TestTimeSettings::trackTimeToLocal()
{
    QFETCH(TTimeSettings, settings);
    QFETCH(int, offset);
    QFETCH(TTimeZoneInformation, rule);
    QFETCH(QByteArray, text);
    QFETCH(double, expected);

    const std::string_view utf8(text.constData(), size_t(text.size()));
    const TDateTime actual = TrackTimeToLocal(utf8, settings, offset, rule);
    if (expected == 0)
        QCOMPARE(actual, 0.0);
    else
        QCOMPARE(Ms(actual), Ms(expected));
}

void TestTimeSettings::defaultsOnCleanFolder()
{
    TTimeSettings settings = Settings(false, Amsterdam, true);
    {
        SettingsView store(QString::fromLatin1(ProgramKey));
        LoadTimeSettings(settings, store);
    }
    QCOMPARE(settings.UseLocalTime, true);
    QCOMPARE(settings.SelectedZone, QString());
    QCOMPARE(settings.UseDst, false);
    QVERIFY(QFile::exists(m_config->filePath(QStringLiteral("Quorvel/Wayfixer.conf"))));
    QCOMPARE(OptionsFileText(), QByteArray());
}

void TestTimeSettings::storeAndLoad_data()
{
    QTest::addColumn<TTimeSettings>("stored");

    QTest::newRow("defaults") << Settings(true, QString(), false);
    QTest::newRow("zone with commas") << Settings(false, Amsterdam, true);
    QTest::newRow("negative zone")
        << Settings(false, QStringLiteral("(UTC-03:30) Newfoundland"), false);
    QTest::newRow("local time, zone kept") << Settings(true, Amsterdam, false);
}

void TestTimeSettings::storeAndLoad()
{
    QFETCH(TTimeSettings, stored);

    {
        SettingsView store(QString::fromLatin1(ProgramKey));
        StoreTimeSettings(stored, store);
    }
    const QByteArray text = OptionsFileText();
    QVERIFY(text.contains("[Options]"));
    QVERIFY(text.contains(stored.UseLocalTime ? "LocalTime=1" : "LocalTime=0"));
    QVERIFY(text.contains(stored.UseDst ? "UseDst=1" : "UseDst=0"));

    TTimeSettings loaded = Settings(!stored.UseLocalTime, QStringLiteral("stale"), !stored.UseDst);
    SettingsView store(QString::fromLatin1(ProgramKey));
    LoadTimeSettings(loaded, store);
    QCOMPARE(loaded.UseLocalTime, stored.UseLocalTime);
    QCOMPARE(loaded.SelectedZone, stored.SelectedZone);
    QCOMPARE(loaded.UseDst, stored.UseDst);
}

void TestTimeSettings::storeKeepsOtherValues()
{
    SettingsView store(QString::fromLatin1(ProgramKey));
    store.WriteBool(QString::fromLatin1(OptionsSection), QString::fromLatin1(ForceSidecarValue),
                    true);
    store.WriteString(QString::fromLatin1(RestoreSection), QString::fromLatin1(ImageFolderValue),
                      QStringLiteral("/home/me/Pictures"));
    StoreTimeSettings(Settings(false, Amsterdam, true), store);

    QCOMPARE(store.ReadBool(QString::fromLatin1(OptionsSection),
                            QString::fromLatin1(ForceSidecarValue), false),
             true);
    QCOMPARE(store.ReadString(QString::fromLatin1(RestoreSection),
                              QString::fromLatin1(ImageFolderValue), QString()),
             QStringLiteral("/home/me/Pictures"));
}

QTEST_GUILESS_MAIN(TestTimeSettings)
#include "tst_timesettings.moc"
