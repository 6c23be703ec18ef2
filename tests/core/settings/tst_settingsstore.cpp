/*
 * Checks SettingsStore against the files it leaves in a configuration folder, together with
 * readMatchOptions and writeMatchOptions built on top of it. init gives each case a fresh
 * IsolatedConfig and confirms that settingsFolder points at it, and the helpers write, read and
 * list files under that folder directly. The cases pin which openings create a folder or file,
 * which stored texts read as a boolean or a present section, and that written strings come back
 * unchanged. They also pin how match options and camera clocks are stored and which texts are
 * rejected. Stores that write in one scope are closed before another store reads what they left.
 */
#include "settings/settingsstore.h"

#include "settings/programsettings.h"
#include "settings/settingskeys.h"

#include "isolatedconfig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// QString forms of the Latin-1 key names, since the store's calls take QString.
const QString Program = QString::fromLatin1(ProgramKey);
const QString Maker = QString::fromLatin1(MakerKey);
const QString Options = QString::fromLatin1(OptionsSection);
const QString LocalTime = QString::fromLatin1(LocalTimeValue);

}  // namespace

// Every case gets a configuration folder of its own, so none sees what another wrote.
class TestSettingsView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openingCreatesKeyWithoutValues();
    void openingKeepsStoredValues();
    void readOnlyOpeningCreatesNothing();
    void missingGivesDefault_data();
    void missingGivesDefault();
    void readingCreatesNothing();
    void writeBoolStoresDigits();
    void readBool_data();
    void readBool();
    void sectionExists_data();
    void sectionExists();
    void nestedSectionSeenThroughEitherKey();
    void writeStringRoundTrip_data();
    void writeStringRoundTrip();
    void handWrittenTextWithCommas();
    void writeKeepsOtherValues();
    void matchOptionsRead_data();
    void matchOptionsRead();
    void matchOptionsRoundTrip();
    void cameraClocksRoundTrip();
    void cameraClocksRead_data();
    void cameraClocksRead();

private:
    QString configPath(const QString &relative) const;
    void writeFile(const QString &relative, const QByteArray &text);
    QByteArray readFile(const QString &relative) const;
    QStringList allEntries() const;

    std::unique_ptr<IsolatedConfig> m_config;
};

void TestSettingsView::init()
{
    m_config = std::make_unique<IsolatedConfig>();
    QVERIFY(m_config->isValid());
    // Stops the case early if the store would use any folder other than this case's own.
    QCOMPARE(SettingsStore::settingsFolder(), m_config->path());
}

void TestSettingsView::cleanup()
{
    // Drops this case's folder holder before the next init makes another.
    m_config.reset();
}

QString TestSettingsView::configPath(const QString &relative) const
{
    return m_config->filePath(relative);
}

void TestSettingsView::writeFile(const QString &relative, const QByteArray &text)
{
    const QString path = configPath(relative);
    // Creates the parent folders first, so a path such as Quorvel/Wayfixer.conf can be written
    // into an empty configuration folder.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
}

QByteArray TestSettingsView::readFile(const QString &relative) const
{
    QFile file(configPath(relative));
    // A missing or unreadable file reads as empty bytes, the same as an empty file; allEntries
    // tells the two apart.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file and folder below the configuration folder, relative to it.
QStringList TestSettingsView::allEntries() const
{
    QStringList entries;
    QDir root(m_config->path());
    // A breadth-first walk, in which the empty string stands for the root folder itself.
    QStringList pending {QString()};
    while (!pending.isEmpty()) {
        const QString folder = pending.takeFirst();
        const QDir dir(root.filePath(folder));
        for (const QFileInfo &info :
             dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            const QString relative = root.relativeFilePath(info.absoluteFilePath());
            entries << relative;
            if (info.isDir())
                pending << relative;
        }
    }
    // Sorted, so comparisons do not depend on the order in which the file system lists entries.
    entries.sort();
    return entries;
}

void TestSettingsView::openingCreatesKeyWithoutValues()
{
    {
        // Opening the maker key alone creates its folder and nothing inside it.
        SettingsStore maker(Maker);
    }
    QVERIFY(QFileInfo(configPath(QStringLiteral("Quorvel"))).isDir());
    QCOMPARE(allEntries(), QStringList {QStringLiteral("Quorvel")});

    {
        SettingsStore program(Program);
        // Asking about a section of a new key writes nothing into it; the file stays empty, as
        // checked below.
        QVERIFY(!program.sectionExists(Options));
    }
    QCOMPARE(allEntries(),
             (QStringList {QStringLiteral("Quorvel"), QStringLiteral("Quorvel/Wayfixer.conf")}));
    QCOMPARE(readFile(QStringLiteral("Quorvel/Wayfixer.conf")), QByteArray());
}

void TestSettingsView::openingKeepsStoredValues()
{
    const QByteArray text = "[Options]\nLocalTime=0\n";
    writeFile(QStringLiteral("Quorvel/Wayfixer.conf"), text);
    {
        SettingsStore program(Program);
        QCOMPARE(program.readBool(Options, LocalTime, true), false);
    }
    // The text is byte for byte the same, so opening and reading did not rewrite the file.
    QCOMPARE(readFile(QStringLiteral("Quorvel/Wayfixer.conf")), text);
}

// wayfix-cli reads the window's settings and leaves no file or folder where there was none.
void TestSettingsView::readOnlyOpeningCreatesNothing()
{
    {
        SettingsStore program(Program, SettingsStore::Opening::ReadOnly);
        QVERIFY(!program.sectionExists(Options));
        // With no file a read-only store gives the default, and the empty entry list shows it
        // created neither folder nor file.
        QCOMPARE(program.readBool(Options, LocalTime, true), true);
    }
    QCOMPARE(allEntries(), QStringList {});
    const QByteArray text = "[Options]\nLocalTime=0\n";
    writeFile(QStringLiteral("Quorvel/Wayfixer.conf"), text);
    {
        SettingsStore program(Program, SettingsStore::Opening::ReadOnly);
        QCOMPARE(program.readBool(Options, LocalTime, true), false);
    }
    QCOMPARE(readFile(QStringLiteral("Quorvel/Wayfixer.conf")), text);
}

void TestSettingsView::missingGivesDefault_data()
{
    QTest::addColumn<QByteArray>("fileText");  // of Quorvel/Wayfixer.conf; empty: no file
    QTest::addColumn<QString>("section");

    QTest::newRow("no file") << QByteArray() << Options;
    QTest::newRow("empty file") << QByteArray("\n") << Options;
    QTest::newRow("other section") << QByteArray("[Restore]\nLocalTime=0\nName=x\n") << Options;
    QTest::newRow("other value") << QByteArray("[Options]\nUseDst=0\n") << Options;
    // A LocalTime under Options\Inner does not count as one in Options, and in the next row one in
    // Options does not count for Options\Inner.
    QTest::newRow("value in a deeper section")
        << QByteArray("[Options]\nInner\\LocalTime=0\nInner\\Name=x\n") << Options;
    QTest::newRow("nested missing section")
        << QByteArray("[Options]\nLocalTime=0\nName=x\n") << QStringLiteral("Options\\Inner");
}

void TestSettingsView::missingGivesDefault()
{
    QFETCH(QByteArray, fileText);
    QFETCH(QString, section);

    if (!fileText.isEmpty())
        writeFile(QStringLiteral("Quorvel/Wayfixer.conf"), fileText);
    const SettingsStore view(Program);
    // Both defaults are asked for, so a value read by mistake cannot pass by matching the default.
    QCOMPARE(view.readBool(section, LocalTime, true), true);
    QCOMPARE(view.readBool(section, LocalTime, false), false);
    QCOMPARE(view.readString(section, QStringLiteral("Name"), QStringLiteral("fallback")),
             QStringLiteral("fallback"));
    QCOMPARE(view.readString(section, QStringLiteral("Name"), QString()), QString());
}

void TestSettingsView::readingCreatesNothing()
{
    writeFile(QStringLiteral("Quorvel/Wayfixer.conf"), "[Options]\nLocalTime=1\n");
    const SettingsStore maker(Maker);
    const SettingsStore program(Program);
    // Taken after both stores are open, so only something created by the reads below could make
    // the lists differ.
    const QStringList before = allEntries();

    // Neither restore section exists here; asking about them, reading from them or from a section
    // nested below a missing one must add no file, folder or value.
    QVERIFY(!maker.sectionExists(QString::fromLatin1(KestraRestoreSection)));
    QVERIFY(!maker.sectionExists(QString::fromLatin1(DunmoreRestoreSection)));
    QCOMPARE(maker.readString(QStringLiteral("Kestra\\Restore"), QStringLiteral("Path"),
                              QStringLiteral("none")),
             QStringLiteral("none"));
    QCOMPARE(program.readBool(QStringLiteral("Restore"), LocalTime, false), false);
    QCOMPARE(program.readString(QStringLiteral("Restore\\Deeper"), LocalTime, QString()),
             QString());
    QVERIFY(!program.sectionExists(QStringLiteral("Restore")));

    QCOMPARE(allEntries(), before);
    QCOMPARE(readFile(QStringLiteral("Quorvel/Wayfixer.conf")),
             QByteArray("[Options]\nLocalTime=1\n"));
}

void TestSettingsView::writeBoolStoresDigits()
{
    SettingsStore view(Program);
    view.writeBool(Options, LocalTime, true);
    // Booleans are stored as the digits 1 and 0, and readString gives back that digit.
    QVERIFY(readFile(QStringLiteral("Quorvel/Wayfixer.conf")).contains("[Options]\nLocalTime=1"));
    QCOMPARE(view.readBool(Options, LocalTime, false), true);
    QCOMPARE(view.readString(Options, LocalTime, QString()), QStringLiteral("1"));

    view.writeBool(Options, LocalTime, false);
    QVERIFY(readFile(QStringLiteral("Quorvel/Wayfixer.conf")).contains("[Options]\nLocalTime=0"));
    QCOMPARE(view.readBool(Options, LocalTime, true), false);
    QCOMPARE(view.readString(Options, LocalTime, QString()), QStringLiteral("0"));
}

void TestSettingsView::readBool_data()
{
    QTest::addColumn<QByteArray>("stored");  // the value's text in the file
    QTest::addColumn<bool>("defaultValue");
    QTest::addColumn<bool>("expected");

    // Any integer reads as a boolean, zero as false and every other value as true: 00 is false, 2
    // and -1 are true, and a quoted 0 with a leading blank is still false. Words such as true and
    // false, trailing letters, fractions and empty text all give the default.
    QTest::newRow("0") << QByteArray("0") << true << false;
    QTest::newRow("1") << QByteArray("1") << false << true;
    QTest::newRow("quoted 0") << QByteArray("\"0\"") << true << false;
    QTest::newRow("00") << QByteArray("00") << true << false;
    QTest::newRow("2") << QByteArray("2") << false << true;
    QTest::newRow("-1") << QByteArray("-1") << false << true;
    QTest::newRow("blank before 0") << QByteArray("\" 0\"") << true << false;
    QTest::newRow("word, default true") << QByteArray("false") << true << true;
    QTest::newRow("word, default false") << QByteArray("true") << false << false;
    QTest::newRow("letters after digit, default true") << QByteArray("0x") << true << true;
    QTest::newRow("fraction, default false") << QByteArray("1.5") << false << false;
    QTest::newRow("empty, default true") << QByteArray("") << true << true;
    QTest::newRow("empty, default false") << QByteArray("") << false << false;
}

void TestSettingsView::readBool()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, defaultValue);
    QFETCH(bool, expected);

    writeFile(QStringLiteral("Quorvel/Wayfixer.conf"), "[Options]\nLocalTime=" + stored + "\n");
    const SettingsStore view(Program);
    QCOMPARE(view.readBool(Options, LocalTime, defaultValue), expected);
}

void TestSettingsView::sectionExists_data()
{
    QTest::addColumn<QByteArray>("fileText");  // of Quorvel/Kestra.conf; empty: no file
    QTest::addColumn<bool>("expected");

    // A section exists only when it holds a value of its own, even an empty one; a bare header,
    // values only in a deeper section or values only in another section do not count.
    QTest::newRow("no file") << QByteArray() << false;
    QTest::newRow("empty file") << QByteArray("\n") << false;
    QTest::newRow("empty section") << QByteArray("[Restore]\n") << false;
    QTest::newRow("other section has values") << QByteArray("[Other]\nA=1\n[Restore]\n") << false;
    QTest::newRow("only a deeper section has values")
        << QByteArray("[Restore]\nInner\\A=1\n") << false;
    QTest::newRow("one value") << QByteArray("[Restore]\nWindow=1\n") << true;
    QTest::newRow("empty value") << QByteArray("[Restore]\nWindow=\n") << true;
    QTest::newRow("values and a deeper section")
        << QByteArray("[Restore]\nInner\\A=1\nWindow=0,0,640,480\n") << true;
}

void TestSettingsView::sectionExists()
{
    QFETCH(QByteArray, fileText);
    QFETCH(bool, expected);

    if (!fileText.isEmpty())
        writeFile(QStringLiteral("Quorvel/Kestra.conf"), fileText);
    const SettingsStore maker(Maker);
    // Through the maker key, the Kestra restore section is the [Restore] group of
    // Quorvel/Kestra.conf, and the Dunmore one stays absent whatever Kestra.conf holds.
    QCOMPARE(maker.sectionExists(QString::fromLatin1(KestraRestoreSection)), expected);
    QVERIFY(!maker.sectionExists(QString::fromLatin1(DunmoreRestoreSection)));
}

void TestSettingsView::nestedSectionSeenThroughEitherKey()
{
    {
        // A store opened on this longer key writes the file that the maker key reads, as the
        // checks after the scope show.
        SettingsStore kestra(QStringLiteral("Software\\Quorvel\\Kestra"));
        kestra.writeString(QStringLiteral("Restore"), QStringLiteral("LastFile"),
                           QStringLiteral("/photos/a.jpg"));
    }
    const SettingsStore maker(Maker);
    QVERIFY(maker.sectionExists(QString::fromLatin1(KestraRestoreSection)));
    QVERIFY(!maker.sectionExists(QString::fromLatin1(DunmoreRestoreSection)));
    QCOMPARE(maker.readString(QString::fromLatin1(KestraRestoreSection), QStringLiteral("LastFile"),
                              QString()),
             QStringLiteral("/photos/a.jpg"));

    // A section three levels deep does not make the one above it hold a value.
    SettingsStore dunmore(Maker);
    dunmore.writeString(QStringLiteral("Dunmore\\Restore\\Inner"), QStringLiteral("A"),
                        QStringLiteral("1"));
    QVERIFY(dunmore.sectionExists(QStringLiteral("Dunmore\\Restore\\Inner")));
    QVERIFY(!dunmore.sectionExists(QString::fromLatin1(DunmoreRestoreSection)));
}

void TestSettingsView::writeStringRoundTrip_data()
{
    QTest::addColumn<QString>("value");

    // Each value holds something the stored text could misread: commas, backslashes, quotes, '='
    // and ';', blanks at either end, a leading '@', non-ASCII letters or a lone digit.
    QTest::newRow("zone with commas")
        << "(UTC+01:00) Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna";
    QTest::newRow("negative zone") << "(UTC-03:30) Newfoundland";
    QTest::newRow("zone without sign") << "(UTC) Coordinated Universal Time";
    QTest::newRow("empty") << "";
    QTest::newRow("folder") << "/home/me/Pictures/Trip, 2021 (Alps)";
    QTest::newRow("windows folder") << "C:\\Photos\\Trip";
    QTest::newRow("equals and semicolon") << "a=b; c";
    QTest::newRow("quotes") << "say \"cheese\"";
    QTest::newRow("blanks around") << "  padded  ";
    QTest::newRow("leading at sign") << "@home";
    QTest::newRow("non-ascii") << "Zürich, Genève — 東京";
    QTest::newRow("digit") << "1";
}

void TestSettingsView::writeStringRoundTrip()
{
    QFETCH(QString, value);

    {
        // The writer's scope ends before the reader opens, so the values must survive a close and
        // a fresh read; two sections show that neither write disturbs the other.
        SettingsStore writer(Program);
        writer.writeString(QStringLiteral("Restore"), QStringLiteral("ImageFolder"), value);
        writer.writeString(Options, QStringLiteral("SelectedZone"), value);
    }
    const SettingsStore reader(Program);
    QCOMPARE(reader.readString(QStringLiteral("Restore"), QStringLiteral("ImageFolder"),
                               QStringLiteral("default")),
             value);
    QCOMPARE(reader.readString(Options, QStringLiteral("SelectedZone"), QStringLiteral("default")),
             value);
    // True even for the empty value, since a section holding an empty value exists.
    QVERIFY(reader.sectionExists(QStringLiteral("Restore")));
}

void TestSettingsView::handWrittenTextWithCommas()
{
    writeFile(QStringLiteral("Quorvel/Wayfixer.conf"),
              "[Options]\nSelectedZone=(UTC+01:00) Amsterdam, Berlin, Bern, Rome, Stockholm, "
              "Vienna\n");
    const SettingsStore view(Program);
    // Unquoted commas in a hand-written value read back as the whole text, not cut at the first
    // comma.
    QCOMPARE(view.readString(Options, QStringLiteral("SelectedZone"), QString()),
             QStringLiteral("(UTC+01:00) Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna"));
}

void TestSettingsView::writeKeepsOtherValues()
{
    writeFile(QStringLiteral("Quorvel/Wayfixer.conf"),
              "[Options]\nForceSidecar=1\n\n[Restore]\nImageFolder=/home/me\n");
    SettingsStore view(Program);
    // One write must leave the other section, and the other key in its own section, as they were.
    view.writeBool(Options, LocalTime, false);

    QCOMPARE(view.readBool(Options, QStringLiteral("ForceSidecar"), false), true);
    QCOMPARE(view.readString(QStringLiteral("Restore"), QStringLiteral("ImageFolder"), QString()),
             QStringLiteral("/home/me"));
    QCOMPARE(view.readBool(Options, LocalTime, true), false);
}

// Lets a QTest column hold MatchOptions.
Q_DECLARE_METATYPE(MatchOptions)

void TestSettingsView::matchOptionsRead_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<MatchOptions>("options");

    // Braced values fill clockOffsetSeconds, interpolate, maxGapSeconds, usePhotoOffset and
    // writeGpsTime in that order, as the rows' expected fields show.
    QTest::newRow("none stored") << QByteArray("[Options]\nForceSidecar=1\n") << MatchOptions {};
    QTest::newRow("all stored") << QByteArray(
                                       "[Options]\nClockOffset=-130\nInterpolate=1\nMaxGap=1800\n")
                                << MatchOptions {-130, true, 1800};
    QTest::newRow("not numbers") << QByteArray("[Options]\nClockOffset=-2:10\nMaxGap=half\n")
                                 << MatchOptions {};
    // Each value falls back to its default on its own: the offset and the gap return to 0 while
    // Interpolate=1 still holds.
    QTest::newRow("out of range")
        << QByteArray("[Options]\nClockOffset=99999999\nInterpolate=1\nMaxGap=-5\n")
        << MatchOptions {0, true, 0};
    QTest::newRow("photo offset") << QByteArray("[Options]\nPhotoOffset=1\n")
                                  << MatchOptions {0, false, 0, true};
    QTest::newRow("GPS time") << QByteArray("[Options]\nGpsTime=1\n")
                              << MatchOptions {0, false, 0, false, true};
    MatchOptions fromTrack;
    fromTrack.writeDirection = true;
    fromTrack.writeImgDirection = true;
    fromTrack.writeFixQuality = true;
    fromTrack.maxHdop = 2.5;
    fromTrack.minSatellites = 5;
    fromTrack.photosAsTrack = true;
    QTest::newRow("tags from the track, fix limits, photos as points")
        << QByteArray("[Options]\nWriteDirection=1\nWriteImgDirection=1\nWriteFixQuality=1\n"
                      "MaxHdop=2.5\nMinSatellites=5\nPhotosAsTrack=1\n")
        << fromTrack;
    QTest::newRow("fix limits out of range")
        << QByteArray("[Options]\nMaxHdop=-1\nMinSatellites=500\n") << MatchOptions {};
    // A comma as decimal mark and a spelled-out number are rejected, like the negative HDOP and
    // the 500 satellites in the row above.
    QTest::newRow("fix limits not numbers")
        << QByteArray("[Options]\nMaxHdop=2,5\nMinSatellites=five\n") << MatchOptions {};
}

void TestSettingsView::matchOptionsRead()
{
    QFETCH(QByteArray, text);
    QFETCH(MatchOptions, options);
    writeFile(QStringLiteral("Quorvel/Wayfixer.conf"), text);
    const SettingsStore view(Program);
    const MatchOptions read = readMatchOptions(view);
    // Compared field by field, so a failure names the field that differs.
    QCOMPARE(read.clockOffsetSeconds, options.clockOffsetSeconds);
    QCOMPARE(read.interpolate, options.interpolate);
    QCOMPARE(read.maxGapSeconds, options.maxGapSeconds);
    QCOMPARE(read.usePhotoOffset, options.usePhotoOffset);
    QCOMPARE(read.writeGpsTime, options.writeGpsTime);
    QCOMPARE(read.writeDirection, options.writeDirection);
    QCOMPARE(read.writeImgDirection, options.writeImgDirection);
    QCOMPARE(read.writeFixQuality, options.writeFixQuality);
    QCOMPARE(read.maxHdop, options.maxHdop);
    QCOMPARE(read.minSatellites, options.minSatellites);
    QCOMPARE(read.photosAsTrack, options.photosAsTrack);
}

// Stored under their own names beside the other options, which stay as they were.
void TestSettingsView::matchOptionsRoundTrip()
{
    writeFile(QStringLiteral("Quorvel/Wayfixer.conf"), "[Options]\nLocalTime=0\nForceSidecar=1\n");
    // Non-default values in most fields, so a field that is not written or not read back breaks
    // the comparison.
    MatchOptions options {-3723, true, 600, true, true};
    options.writeDirection = true;
    options.writeFixQuality = true;
    options.maxHdop = 3.5;
    options.minSatellites = 4;
    options.photosAsTrack = true;
    {
        SettingsStore view(Program);
        writeMatchOptions(options, view);
    }
    const SettingsStore view(Program);
    // Whole-struct comparison; LocalTime and ForceSidecar, which match options do not cover, must
    // keep their stored values.
    QVERIFY(readMatchOptions(view) == options);
    QCOMPARE(view.readBool(Options, LocalTime, true), false);
    QCOMPARE(view.readBool(Options, QStringLiteral("ForceSidecar"), false), true);
    QCOMPARE(view.readString(Options, QStringLiteral("ClockOffset"), QString()),
             QStringLiteral("-3723"));
    QCOMPARE(view.readBool(Options, QStringLiteral("PhotoOffset"), false), true);
    QCOMPARE(view.readBool(Options, QStringLiteral("GpsTime"), false), true);
}

// Cameras whose names hold the text's own separators, a drifting clock and a fixed one; settings
// that never held a clock get none written.
void TestSettingsView::cameraClocksRoundTrip()
{
    writeFile(QStringLiteral("Quorvel/Wayfixer.conf"), "[Options]\nLocalTime=0\n");
    {
        SettingsStore view(Program);
        // Options without camera clocks write no CameraClocks value where none was stored.
        writeMatchOptions(MatchOptions {-5}, view);
    }
    QVERIFY(!SettingsStore(Program).readString(Options, QStringLiteral("CameraClocks"), {}).size());

    MatchOptions options {-5};
    // The first name holds ';', '=', ',', '/', a percent sequence and '#', and each must come back
    // unchanged; an empty name and an offset of exactly -MaxClockOffsetSeconds are kept too.
    options.cameraClocks = {
        {QStringLiteral("A;B=C,D/E %41 #7"), {{45000.25, -130}, {45010.5, 2000}}},
        {QString(), {{0, 3600}}},
        {QStringLiteral("X100V"), {{0, -MaxClockOffsetSeconds}}},
    };
    {
        SettingsStore view(Program);
        writeMatchOptions(options, view);
    }
    QVERIFY(readMatchOptions(SettingsStore(Program)) == options);
    // Cleared, it is stored as none.
    {
        SettingsStore view(Program);
        // Writing options with no clocks over stored ones removes them.
        writeMatchOptions(MatchOptions {-5}, view);
    }
    QVERIFY(readMatchOptions(SettingsStore(Program)).cameraClocks.isEmpty());
}

void TestSettingsView::cameraClocksRead_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("cameras");  // the clocks read, in order

    // The stored text lists cameras split by ';', each a name, '=', then syncs split by ','; each
    // sync is a time or '-', then '/' and whole seconds. %20 in a name reads as a space.
    QTest::newRow("fixed and drifting")
        << QByteArray("X100V=-/60;EOS%20R6=2024-06-01T10:00:00/0,2024-06-11T10:00:00/540")
        << QStringList {"X100V", "EOS R6"};
    // A clock with no syncs, no '=', an impossible month or seconds with a unit is dropped on its
    // own, and the valid B after it is still read.
    QTest::newRow("no syncs") << QByteArray("X100V=;B=-/5") << QStringList {"B"};
    QTest::newRow("no name part") << QByteArray("X100V;B=-/5") << QStringList {"B"};
    QTest::newRow("bad time") << QByteArray("A=2024-13-01T10:00:00/5;B=-/5") << QStringList {"B"};
    QTest::newRow("bad seconds") << QByteArray("A=-/5s;B=-/5") << QStringList {"B"};
    // Both offsets lie beyond the largest allowed, so neither clock is read; in the next row, one
    // sync without '/seconds' drops its whole clock.
    QTest::newRow("beyond the largest")
        << QByteArray("A=-/99999999;B=-/-36000000") << QStringList {};
    QTest::newRow("one bad sync drops the clock")
        << QByteArray("A=-/5,2024-06-01T10:00:00") << QStringList {};
}

void TestSettingsView::cameraClocksRead()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, cameras);
    writeFile(QStringLiteral("Quorvel/Wayfixer.conf"),
              "[Options]\nCameraClocks=\"" + text + "\"\n");
    QStringList read;
    for (const CameraClock &clock : readMatchOptions(SettingsStore(Program)).cameraClocks)
        read << clock.camera;
    // Compared as an ordered list, so the clocks must come back in the stored order.
    QCOMPARE(read, cameras);
}

QTEST_GUILESS_MAIN(TestSettingsView)
#include "tst_settingsstore.moc"
