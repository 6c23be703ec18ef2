// The command line's parts in process: option parsing, typed answers, the prompt, the report
// lines and the question policies. tst_wayfixcli runs the built program end to end.

#include "cli/clifeedback.h"
#include "cli/clioptions.h"
#include "cli/prompt.h"
#include "cli/report.h"
#include "cli/wayfixcli.h"
#include "geotag/timedoubts.h"
#include "settings/programsettings.h"

#include "placetables.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE *)>;

// A temporary file holding the text, read from its start.
File inputOf(const QByteArray &text)
{
    // The unique_ptr closes the temporary file through fclose when the File goes out of scope;
    // tmpfile's file is removed once closed, so tests leave nothing behind.
    File file(std::tmpfile(), &std::fclose);
    std::fwrite(text.constData(), 1, size_t(text.size()), file.get());
    // Writing leaves the position at the end, so without the rewind the code under test would read
    // end of input at once.
    std::rewind(file.get());
    return file;
}

// A fresh, empty temporary file that the code under test writes into; contentOf reads it back
// afterwards.
File emptyFile()
{
    return File(std::tmpfile(), &std::fclose);
}

// Reads back everything written so far, from the first byte, whatever position the writes left
// behind.
QByteArray contentOf(std::FILE *file)
{
    // Writes through a FILE may still sit in its buffer; without the flush the tail of the output
    // could be missing from the comparison.
    std::fflush(file);
    std::rewind(file);
    QByteArray content;
    char buffer[4096];
    // fread returns 0 at end of file, which ends the loop; each pass appends only the bytes
    // actually read.
    while (const size_t got = std::fread(buffer, 1, sizeof buffer, file))
        content.append(buffer, qsizetype(got));
    return content;
}

// The parsed options as one comparable text.
QString describe(const CliOptions &o)
{
    // An unset policy prints as "-"; Ask and Yes print as their words, and any other value prints
    // as "no".
    const auto policy = [](const std::optional<AnswerPolicy> &p) {
        if (!p)
            return QStringLiteral("-");
        return *p == AnswerPolicy::Ask   ? QStringLiteral("ask")
               : *p == AnswerPolicy::Yes ? QStringLiteral("yes")
                                         : QStringLiteral("no");
    };
    // Three states, so that a flag never given ("-") can be told apart from one given as false
    // ("0").
    const auto flag = [](const std::optional<bool> &b) {
        return !b ? QStringLiteral("-") : *b ? QStringLiteral("1") : QStringLiteral("0");
    };
    // Tracks are joined with '+' and the fields with blanks. For example, tracks u.gpx and t.gpx
    // with folder f and no options give "u.gpx+t.gpx f local=- zone= dst=0 ...".
    return QStringList {o.tracks.join(u'+'),
                        o.targets.join(u'+'),
                        "local=" + flag(o.useLocalTime),
                        "zone=" + o.zone,
                        "dst=" + flag(o.dst),
                        "sidecar=" + flag(o.forceSidecar),
                        "overwrite=" + policy(o.overwrite),
                        "protected=" + policy(o.writeProtected),
                        "dry=" + flag(o.dryRun),
                        "quiet=" + flag(o.quiet)}
        .join(u' ');
}

}  // namespace

// QTest data columns and QFETCH need these enum types registered as metatypes.
Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(GeotagOutcome)
Q_DECLARE_METATYPE(SkipReason)

class TestCliParts : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Path of an empty photo whose name holds a colon, made in initTestCase; QtTest runs
    // initTestCase before any data function, so syncOption_data can already use it.
    QString m_colonPhoto;

private slots:
    // Each row gives the arguments after the program name, the expected describe() text when the
    // parse succeeds or else the expected error, and whether the parse should succeed.
    void options_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("parsed");  // describe(), or the error text
        QTest::addColumn<bool>("valid");
        // With only a track and a folder, dst, dry and quiet come out as set to false ("0"), while
        // local time, sidecars and both policies stay unset ("-").
        const QString defaults = QStringLiteral(
            "t.gpx f local=- zone= dst=0 sidecar=- overwrite=- protected=- dry=0 quiet=0");
        QTest::newRow("track and folder") << QStringList {"t.gpx", "f"} << defaults << true;
        // -l sets local time to 1; the zone stays empty.
        QTest::newRow("local time")
            << QStringList {"-l", "t.gpx", "f"}
            << "t.gpx f local=1 zone= dst=0 sidecar=- overwrite=- protected=- dry=0 quiet=0"
            << true;
        // The whole zone text is kept, words after "(UTC+05:30)" included, and -d is accepted next
        // to it. Giving a zone also sets local time to 0 rather than leaving it unset.
        QTest::newRow("zone with daylight hour")
            << QStringList {"--zone", "(UTC+05:30) Somewhere", "-d", "t.gpx", "f"}
            << "t.gpx f local=0 zone=(UTC+05:30) Somewhere dst=1 sidecar=- overwrite=- "
               "protected=- dry=0 quiet=0"
            << true;
        // Short forms -s, -o, -n and -q, and the long form with an equals sign,
        // --write-protected=ask, all in one command line.
        QTest::newRow("policies, sidecars, dry and quiet")
            << QStringList {"-s", "-o", "yes", "--write-protected=ask", "-n", "-q", "t.gpx", "f"}
            << "t.gpx f local=- zone= dst=0 sidecar=1 overwrite=yes protected=ask dry=1 quiet=1"
            << true;
        // --no-force-sidecar sets sidecar to 0 instead of leaving it unset; -w is the short form
        // of --write-protected.
        QTest::newRow("no sidecars")
            << QStringList {"--no-force-sidecar", "-w", "no", "t.gpx", "f"}
            << "t.gpx f local=- zone= dst=0 sidecar=0 overwrite=- protected=no dry=0 quiet=0"
            << true;
        // Any two of --local-time, --zone and --tz are refused with the same message, whichever
        // pair is given.
        QTest::newRow("local time and zone")
            << QStringList {"-l", "-z", "(UTC+01:00)", "t.gpx", "f"}
            << "--local-time, --zone and --tz exclude each other." << false;
        QTest::newRow("zone and tz")
            << QStringList {"--tz", "Europe/Berlin", "-z", "(UTC+01:00)", "t.gpx", "f"}
            << "--local-time, --zone and --tz exclude each other." << false;
        // A bare city name is refused: --tz takes a tz database name or the word auto.
        QTest::newRow("unknown tz") << QStringList {"--tz", "Berlin", "t.gpx", "f"}
                                    << "--tz takes a tz database name such as Europe/Berlin, or "
                                       "auto, not \"Berlin\"."
                                    << false;
        // --dst is refused next to --tz as well as alone, since only --zone permits it.
        QTest::newRow("dst with tz") << QStringList {"--tz", "Europe/Berlin", "-d", "t.gpx", "f"}
                                     << "--dst needs --zone." << false;
        QTest::newRow("dst alone")
            << QStringList {"-d", "t.gpx", "f"} << "--dst needs --zone." << false;
        // The text has the right form, but an offset of 15 hours is refused.
        QTest::newRow("zone beyond 14 hours")
            << QStringList {"-z", "(UTC+15:00)", "t.gpx", "f"}
            << "--zone takes a zone display text or a text that begins with \"(UTC+hh:mm)\" or "
               "\"(UTC-hh:mm)\", not \"(UTC+15:00)\"."
            << false;
        // Each option and its --no- form exclude each other, so a command line cannot set a value
        // and take it back again.
        QTest::newRow("both sidecar options")
            << QStringList {"-s", "--no-force-sidecar", "t.gpx", "f"}
            << "--force-sidecar and --no-force-sidecar exclude each other." << false;
        QTest::newRow("both place options")
            << QStringList {"--places", "--no-places", "t.gpx", "f"}
            << "--places and --no-places exclude each other." << false;
        QTest::newRow("policy word")
            << QStringList {"--overwrite", "always", "t.gpx", "f"}
            << "--overwrite takes ask, yes or no, not \"always\"." << false;
        // A single positional argument is refused, since a track and a folder are both needed.
        QTest::newRow("folder missing")
            << QStringList {"t.gpx"} << "A track and a folder are needed." << false;
        // All but the last are tracks, in the order given.
        QTest::newRow("two tracks")
            << QStringList {"u.gpx", "t.gpx", "f"}
            << "u.gpx+t.gpx f local=- zone= dst=0 sidecar=- overwrite=- protected=- dry=0 quiet=0"
            << true;
        // An option between positional arguments does not break them up: a.gpx, b.gpx and c.gpx
        // are all tracks, in order, and -q still counts.
        QTest::newRow("three tracks around an option")
            << QStringList {"a.gpx", "b.gpx", "-q", "c.gpx", "f"}
            << "a.gpx+b.gpx+c.gpx f local=- zone= dst=0 sidecar=- overwrite=- protected=- dry=0 "
               "quiet=1"
            << true;
        // The message names the unknown option without its leading dashes.
        QTest::newRow("unknown option") << QStringList {"--frobnicate", "t.gpx", "f"}
                                        << "Unknown option 'frobnicate'." << false;
    }

    // Runs each options_data row through the parser with "wayfix-cli" as the program name.
    void options()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, parsed);
        QFETCH(bool, valid);
        CliOptions options;
        QString error;
        QCOMPARE(parseCliOptions(QStringList {"wayfix-cli"} + arguments, options, error), valid);
        // On a failed parse only the error text is compared; the state the options are left in is
        // not checked.
        QCOMPARE(valid ? describe(options) : error, parsed);
    }

    // The clock offset, interpolation and gap limit, each "-" when not given, so that a value of 0
    // stays distinct from no value.
    void matchOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("parsed");  // offset interpolate gap, "-" unset; or the error

        // With no options all three stay unset, leaving the stored settings to decide.
        QTest::newRow("none") << QStringList {} << true << "- - -";
        // "-2:10" is minus two minutes and ten seconds: -(2 × 60 + 10) = -130 seconds.
        // --interpolate prints as 1.
        QTest::newRow("all three")
            << QStringList {"--offset", "-2:10", "--interpolate", "--max-gap", "1800"} << true
            << "-130 1 1800";
        // "+1:00:00" is hours, minutes and seconds: 1 × 3600 = 3600 seconds.
        QTest::newRow("offset with equals sign")
            << QStringList {"--offset=+1:00:00"} << true << "3600 - -";
        // A bare number is taken as seconds.
        QTest::newRow("offset in seconds")
            << QStringList {"--offset", "-130"} << true << "-130 - -";
        // Both values are set to 0, not left unset: --no-interpolate gives 0, and a gap of 0 is a
        // value of its own.
        QTest::newRow("no interpolation, no limit")
            << QStringList {"--no-interpolate", "--max-gap", "0"} << true << "- 0 0";
        QTest::newRow("offset unreadable")
            << QStringList {"--offset", "2m"} << false
            << "--offset takes [+|-][[H:]M:]S, such as -2:10, not \"2m\".";
        // Once minutes are given, the seconds field must stay below 60, so "1:75" is refused
        // rather than read as 135 seconds.
        QTest::newRow("offset seconds field over 59")
            << QStringList {"--offset", "1:75"} << false
            << "--offset takes [+|-][[H:]M:]S, such as -2:10, not \"1:75\".";
        QTest::newRow("both interpolation options")
            << QStringList {"--interpolate", "--no-interpolate"} << false
            << "--interpolate and --no-interpolate exclude each other.";
        // A negative gap, a gap with a unit and a gap too large all get the same message naming
        // the text given.
        QTest::newRow("negative gap") << QStringList {"--max-gap", "-5"} << false
                                      << "--max-gap takes a whole number of seconds, not \"-5\".";
        QTest::newRow("gap with unit") << QStringList {"--max-gap", "30m"} << false
                                       << "--max-gap takes a whole number of seconds, not \"30m\".";
        QTest::newRow("gap too large")
            << QStringList {"--max-gap", "9999999999"} << false
            << "--max-gap takes a whole number of seconds, not \"9999999999\".";
    }

    // Appends "t" and "f" as track and folder, so only the options under test vary between rows.
    void matchOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, valid);
        QFETCH(QString, parsed);
        CliOptions options;
        QString error;
        QCOMPARE(parseCliOptions(QStringList {"wayfix-cli"} + arguments + QStringList {"t", "f"},
                                 options, error),
                 valid);
        // Generic over the three optional types: int() turns the interpolation flag into 0 or 1
        // and passes the numbers through, and an unset value prints "-".
        const auto text = [](const auto &value) {
            return value ? QString::number(int(*value)) : QStringLiteral("-");
        };
        const QStringList fields {text(options.clockOffset), text(options.interpolate),
                                  text(options.maxGap)};
        QCOMPARE(valid ? fields.join(u' ') : error, parsed);
    }

    // The tags from the track, the fix-quality limits and photos as track points, laid over
    // the stored options: "direction img-direction fix-quality max-hdop min-sats photos folder".
    void trackTagOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("parsed");

        // With no options every flag and limit stays at MatchOptions' default of 0, and no photo
        // folder is named.
        QTest::newRow("none") << QStringList {} << true << "0 0 0 0 0 0 -";
        // Each flag turns its tag on; the limits take the numbers given, 2.5 and 5.
        QTest::newRow("all") << QStringList {"--direction",
                                             "--img-direction",
                                             "--fix-quality",
                                             "--max-hdop",
                                             "2.5",
                                             "--min-sats",
                                             "5",
                                             "--photos-as-track"}
                             << true << "1 1 1 2.5 5 1 -";
        // --track-photos names the folder and also turns photos as track on, without
        // --photos-as-track.
        QTest::newRow("track photos imply photos as track")
            << QStringList {"--track-photos", "phone"} << true << "0 0 0 0 0 1 phone";
        // Only this row starts from stored settings with everything on (see trackTagOptions);
        // direction stays on because --no-direction is not given.
        QTest::newRow("off over stored settings")
            << QStringList {"--no-img-direction", "--no-fix-quality", "--no-photos-as-track"}
            << true << "1 0 0 0 0 0 -";
        // A limit of 0 is accepted and gives the same result as no limit at all.
        QTest::newRow("no limits")
            << QStringList {"--max-hdop", "0", "--min-sats", "0"} << true << "0 0 0 0 0 0 -";
        // Only a decimal point is read; "2,5" is refused, not read as 2 or 25.
        QTest::newRow("hdop with a comma")
            << QStringList {"--max-hdop", "2,5"} << false
            << "--max-hdop takes a number from 0 to 99, not \"2,5\".";
        // 100 lies outside the range from 0 to 99.
        QTest::newRow("hdop too large") << QStringList {"--max-hdop", "100"} << false
                                        << "--max-hdop takes a number from 0 to 99, not \"100\".";
        QTest::newRow("negative satellites")
            << QStringList {"--min-sats", "-1"} << false
            << "--min-sats takes a whole number from 0 to 99, not \"-1\".";
        QTest::newRow("both direction options")
            << QStringList {"--direction", "--no-direction"} << false
            << "--direction and --no-direction exclude each other.";
        // Refused, since --track-photos turns on the very thing --no-photos-as-track turns off.
        QTest::newRow("track photos and no photos as track")
            << QStringList {"--track-photos", "phone", "--no-photos-as-track"} << false
            << "--track-photos and --no-photos-as-track exclude each other.";
        // The equals sign with nothing after it gives an empty folder, which is refused.
        QTest::newRow("empty photo folder")
            << QStringList {"--track-photos="} << false << "--track-photos takes a folder.";
    }

    // Parses the row's options and lays them over a MatchOptions, then prints the tag flags,
    // limits and photo folder in the row's order.
    void trackTagOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, valid);
        QFETCH(QString, parsed);
        CliOptions options;
        QString error;
        QCOMPARE(parseCliOptions(QStringList {"wayfix-cli"} + arguments + QStringList {"t", "f"},
                                 options, error),
                 valid);
        // Stored settings with everything on: the --no- forms turn it off again.
        MatchOptions match;
        // Rows are told apart only by their arguments, so any row holding --no-img-direction
        // starts from stored settings with every tag and photos as track on.
        if (arguments.contains(QStringLiteral("--no-img-direction"))) {
            match.writeDirection = match.writeImgDirection = match.writeFixQuality = true;
            match.photosAsTrack = true;
        }
        // applyMatchOptions is called for failed parses too; for those rows only the error text is
        // compared.
        applyMatchOptions(options, match);
        // QString::number prints each bool as 0 or 1.
        const QStringList fields {QString::number(match.writeDirection),
                                  QString::number(match.writeImgDirection),
                                  QString::number(match.writeFixQuality),
                                  QString::number(match.maxHdop),
                                  QString::number(match.minSatellites),
                                  QString::number(match.photosAsTrack),
                                  options.trackPhotos.isEmpty() ? QStringLiteral("-")
                                                                : options.trackPhotos};
        QCOMPARE(valid ? fields.join(u' ') : error, parsed);
    }

    // QVERIFY2 names the option that is missing from the help text, so a failure says which one.
    void helpNamesTrackTagOptions()
    {
        const QString help = cliHelpText();
        for (const char *option :
             {"--direction", "--no-direction", "--img-direction", "--no-img-direction",
              "--fix-quality", "--no-fix-quality", "--max-hdop", "--min-sats", "--photos-as-track",
              "--no-photos-as-track", "--track-photos"})
            QVERIFY2(help.contains(QLatin1String(option)), option);
    }

    // Opening the file for writing creates it empty; the QFile closes it when it goes out of
    // scope.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_colonPhoto = m_dir.filePath(QStringLiteral("EOS R6:clock.jpg"));
        QFile file(m_colonPhoto);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    // --offset [CAMERA:]OFFSET repeats, once for each camera and once without.
    void offsetByCamera_data()
    {
        // The camera-less offset, or "-", comes first, then each camera offset as camera=seconds
        // in the order given; failed rows compare the error text instead.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("parsed");  // "camera=seconds ...", or the error

        // The text before the colon names the camera; the rest, -2:10, becomes -130 seconds.
        QTest::newRow("one camera") << QStringList {"--offset", "X100V:-2:10"} << "- X100V=-130";
        // "1:00" with no camera becomes the general 60 seconds and comes first. A camera name may
        // hold blanks and '#', and its offset of 1:00:00 is 3600 seconds.
        QTest::newRow("cameras and the rest")
            << QStringList {"--offset", "X100V:-2:10", "--offset", "1:00",
                            "--offset=Canon EOS R6 #0042:1:00:00"}
            << "60 X100V=-130 Canon EOS R6 #0042=3600";
        // Camera names are compared without regard to letter case, so the two spellings name the
        // same camera.
        QTest::newRow("a camera twice")
            << QStringList {"--offset", "X100V:1", "--offset", "x100v:2"}
            << "--offset names the camera \"x100v\" more than once.";
        // Only one offset without a camera may be given.
        QTest::newRow("no camera twice") << QStringList {"--offset", "1", "--offset", "2"}
                                         << "--offset without a camera is given more than once.";
        // The message quotes the whole argument, camera included.
        QTest::newRow("a camera, unreadable")
            << QStringList {"--offset", "X100V:2m"}
            << "--offset takes [+|-][[H:]M:]S, such as -2:10, not \"X100V:2m\".";
    }

    void offsetByCamera()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, parsed);
        CliOptions options;
        QString error;
        const bool valid = parseCliOptions(
            QStringList {"wayfix-cli"} + arguments + QStringList {"t", "f"}, options, error);
        // The camera-less offset leads the list, "-" when none was given.
        QStringList offsets {options.clockOffset ? QString::number(*options.clockOffset) : "-"};
        for (const CliOptions::CameraOffset &offset : options.cameraOffsets)
            offsets << offset.camera + u'=' + QString::number(offset.seconds);
        QCOMPARE(valid ? offsets.join(u' ') : error, parsed);
        // A failed parse has nothing to lay over the stored options.
        if (!valid)
            return;
        // Laid over the stored options: a fixed clock for each camera.
        MatchOptions matchOptions;
        // Each camera offset must become exactly one camera clock, and no clock may come from the
        // general offset.
        applyMatchOptions(options, matchOptions);
        QCOMPARE(matchOptions.cameraClocks.size(), options.cameraOffsets.size());
        for (qsizetype k = 0; k < options.cameraOffsets.size(); ++k) {
            // Only the middle field of the CameraId is filled, with the camera name as parsed; the
            // lookup must return the seconds given for that camera.
            const CameraId camera {{}, options.cameraOffsets.at(k).camera, {}};
            QCOMPARE(matchOptions.clockOffsetFor(camera, 45000.5),
                     options.cameraOffsets.at(k).seconds);
        }
    }

    // --sync PHOTO=TIME splits at the last "=": a photo's name may hold one, a time not.
    void syncOption_data()
    {
        // Each sync prints as photo|time, with "camera>" in front when a camera was named; failed
        // rows compare the error instead.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("parsed");  // "photo|time", or the error

        // With no --sync the list is empty and joins to an empty string.
        QTest::newRow("none") << QStringList {} << "";
        QTest::newRow("time of day")
            << QStringList {"--sync", "clock.jpg=10:02:15"} << "clock.jpg|10:02:15";
        // With the equals-sign form the first "=" only ends the option name; the value holds a
        // path and a full date with a blank.
        QTest::newRow("full date") << QStringList {"--sync=dir/clock.jpg=2024:06:01 10:02:15"}
                                   << "dir/clock.jpg|2024:06:01 10:02:15";
        // The split is at the last "=", so the photo's name keeps its own "=".
        QTest::newRow("equals sign in the name")
            << QStringList {"--sync", "a=b.jpg=10:02:15"} << "a=b.jpg|10:02:15";
        // --sync and --interpolate can be given together.
        QTest::newRow("with interpolation")
            << QStringList {"--interpolate", "--sync", "c.jpg=1"} << "c.jpg|1";
        // A missing time, an empty time and an empty photo are each refused with the whole value
        // quoted.
        QTest::newRow("no time") << QStringList {"--sync", "clock.jpg"}
                                 << "--sync takes PHOTO=TIME, such as IMG_0001.JPG=10:02:15, not "
                                    "\"clock.jpg\".";
        QTest::newRow("empty time") << QStringList {"--sync", "clock.jpg="}
                                    << "--sync takes PHOTO=TIME, such as IMG_0001.JPG=10:02:15, "
                                       "not \"clock.jpg=\".";
        QTest::newRow("no photo") << QStringList {"--sync", "=10:02:15"}
                                  << "--sync takes PHOTO=TIME, such as IMG_0001.JPG=10:02:15, not "
                                     "\"=10:02:15\".";
        // --sync excludes --offset, here an offset without a camera.
        QTest::newRow("with an offset") << QStringList {"--offset", "0", "--sync", "c.jpg=10:00:00"}
                                        << "--offset and --sync exclude each other.";
        // An offset and a sync for the same camera clash even when the name differs in letter
        // case.
        QTest::newRow("with an offset for the same camera, letter case")
            << QStringList {"--offset", "x100v:0", "--sync", "X100V:c.jpg=10:00:00"}
            << "--offset and --sync exclude each other.";
        // An offset for one camera and a sync for another may be given together; the text before
        // the colon names the sync's camera.
        QTest::newRow("by camera, with an offset for another")
            << QStringList {"--offset", "X100V:0", "--sync", "EOS R6:c.jpg=10:00:00"}
            << "EOS R6>c.jpg|10:00:00";
        // Repeated syncs are kept in the order given; one without a camera prints without a
        // prefix.
        QTest::newRow("repeated, by camera and not")
            << QStringList {"--sync", "EOS R6:c.jpg=10:00:00", "--sync", "d.jpg=11:00:00"}
            << "EOS R6>c.jpg|10:00:00 d.jpg|11:00:00";
        // A photo whose name holds a colon is the photo when it exists.
        QTest::newRow("existing photo with a colon")
            << QStringList {"--sync", m_colonPhoto + "=10:00:00"} << m_colonPhoto + "|10:00:00";
    }

    // Parses each syncOption_data row and prints the syncs as the row does.
    void syncOption()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, parsed);
        CliOptions options;
        QString error;
        const bool valid = parseCliOptions(
            QStringList {"wayfix-cli"} + arguments + QStringList {"t", "f"}, options, error);
        QStringList syncs;
        // An empty camera gives no prefix, so camera-less syncs print as photo|time.
        for (const CliOptions::Sync &sync : options.syncs)
            syncs << (sync.camera.isEmpty() ? QString() : sync.camera + u'>') + sync.photo + u'|' +
                         sync.time;
        QCOMPARE(valid ? syncs.join(u' ') : error, parsed);
        // No accepted row leaves a camera-less clock offset set.
        if (valid)
            QVERIFY(!options.clockOffset);
    }

    // Flags override the stored options one by one; what they leave out stays as stored.
    void matchOptionsOverStoredSettings()
    {
        // The initializers go in member order: clock offset 45, interpolation on and gap 600, as
        // the comparisons below show; the later members, photo offset and GPS time, stay at their
        // default.
        const MatchOptions stored {45, true, 600};
        // The lambda returns a value, so it cannot use QVERIFY; qFatal ends the whole run if a
        // parse that must succeed fails.
        const auto applied = [&](const QStringList &arguments) {
            CliOptions options;
            QString error;
            if (!parseCliOptions(QStringList {"wayfix-cli"} + arguments + QStringList {"t", "f"},
                                 options, error))
                qFatal("%s", qPrintable(error));
            MatchOptions result = stored;
            applyMatchOptions(options, result);
            return result;
        };
        // With no flags every stored value stays as it was.
        QVERIFY(applied({}) == stored);
        // An offset of 0 replaces the stored 45: zero is a value given, not an absence.
        QVERIFY(applied({"--offset", "0"}) == (MatchOptions {0, true, 600}));
        QVERIFY(applied({"--no-interpolate"}) == (MatchOptions {45, false, 600}));
        // --interpolate repeats the stored value, and a gap of 0 replaces 600.
        QVERIFY(applied({"--max-gap", "0", "--interpolate"}) == (MatchOptions {45, true, 0}));
        // The fourth member, the photo offset, is turned on.
        QVERIFY(applied({"--photo-offset"}) == (MatchOptions {45, true, 600, true}));
        // Starts from stored settings with the photo offset on, so --no-photo-offset has something
        // to turn off; the result must equal stored, whose photo offset is off.
        MatchOptions storedOn = stored;
        storedOn.usePhotoOffset = true;
        CliOptions off;
        QString error;
        QVERIFY(parseCliOptions({"wayfix-cli", "--no-photo-offset", "t", "f"}, off, error));
        applyMatchOptions(off, storedOn);
        QVERIFY(storedOn == stored);
        // The option and its --no- form together are refused; the same CliOptions object is reused
        // for this parse.
        QVERIFY(!parseCliOptions({"wayfix-cli", "--photo-offset", "--no-photo-offset", "t", "f"},
                                 off, error));
        QCOMPARE(error, QStringLiteral("--photo-offset and --no-photo-offset exclude each other."));
        // The fifth member, writing the GPS time, is turned on.
        QVERIFY(applied({"--gps-time"}) == (MatchOptions {45, true, 600, false, true}));
        // The same check as for the photo offset: --no-gps-time turns a stored GPS-time setting
        // off again.
        MatchOptions timeOn = stored;
        timeOn.writeGpsTime = true;
        CliOptions noTime;
        QVERIFY(parseCliOptions({"wayfix-cli", "--no-gps-time", "t", "f"}, noTime, error));
        applyMatchOptions(noTime, timeOn);
        QVERIFY(timeOn == stored);
        QVERIFY(!parseCliOptions({"wayfix-cli", "--gps-time", "--no-gps-time", "t", "f"}, noTime,
                                 error));
        QCOMPARE(error, QStringLiteral("--gps-time and --no-gps-time exclude each other."));
    }

    // Time options laid over stored settings that hold a fixed zone with its daylight hour on.
    void timeOptionsOverStoredSettings()
    {
        TimeSettings stored;
        stored.useLocalTime = false;
        stored.selectedZone = QStringLiteral("(UTC+03:00) Stored");
        stored.useDst = true;

        // A CliOptions that was never parsed has no time option set, so applying it leaves the
        // stored zone and daylight hour as they were.
        CliOptions none;
        TimeSettings settings = stored;
        applyTimeOptions(none, settings);
        QCOMPARE(settings.selectedZone, stored.selectedZone);
        QVERIFY(settings.useDst);

        CliOptions zone;
        QString error;
        // A zone given on the command line also turns local time off.
        QVERIFY(parseCliOptions({"wayfix-cli", "-z", "(UTC-04:00)", "t.gpx", "f"}, zone, error));
        settings = stored;
        applyTimeOptions(zone, settings);
        QVERIFY(!settings.useLocalTime);
        QCOMPARE(settings.selectedZone, QStringLiteral("(UTC-04:00)"));
        QVERIFY(!settings.useDst);  // the stored hour does not carry over

        // --tz names a zone, or asks for each point's own; the stored fixed zone stays for later.
        TimeSettings storedNamed = stored;
        // A stored zone by name, used to check that --tz replaces it and --zone clears it.
        storedNamed.namedZone = "Asia/Tokyo";
        CliOptions named;
        QVERIFY(parseCliOptions({"wayfix-cli", "--tz", "America/New_York", "t.gpx", "f"}, named,
                                error));
        settings = storedNamed;
        // The named zone is replaced and position lookup stays off, while the stored fixed zone
        // stays as it was for a later run; followsZoneRules is true once a name is set.
        applyTimeOptions(named, settings);
        QVERIFY(!settings.useLocalTime);
        QVERIFY(!settings.zoneByPosition);
        QCOMPARE(settings.namedZone, QByteArray("America/New_York"));
        QCOMPARE(settings.selectedZone, stored.selectedZone);
        QVERIFY(followsZoneRules(settings));

        CliOptions byPosition;
        // The word auto turns lookup by position on instead of naming a zone.
        QVERIFY(parseCliOptions({"wayfix-cli", "--tz", "auto", "t.gpx", "f"}, byPosition, error));
        settings = storedNamed;
        applyTimeOptions(byPosition, settings);
        QVERIFY(!settings.useLocalTime);
        QVERIFY(settings.zoneByPosition);

        // --zone gives the fixed offset even over a stored zone by name.
        settings = storedNamed;
        // The zone options parsed above are reused here, this time over stored settings that hold
        // a named zone.
        applyTimeOptions(zone, settings);
        QVERIFY(!followsZoneRules(settings));
        QVERIFY(settings.namedZone.isEmpty());

        CliOptions local;
        // -l turns on the local time that the stored settings had off.
        QVERIFY(parseCliOptions({"wayfix-cli", "-l", "t.gpx", "f"}, local, error));
        settings = stored;
        applyTimeOptions(local, settings);
        QVERIFY(settings.useLocalTime);
    }

    // Whole words are read in any letter case, and blanks before, after and between words are
    // ignored; a single letter's case chooses between one photo and all of them.
    void typedAnswers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("isAnswer");
        QTest::addColumn<Answer>("answer");
        QTest::newRow("y") << "y" << true << Answer::Yes;
        QTest::newRow("n with blanks") << "  n \n" << true << Answer::No;
        // A capital Y alone means yes to all, while "YES" spelled out is a plain yes.
        QTest::newRow("Y") << "Y" << true << Answer::YesToAll;
        QTest::newRow("N") << "N" << true << Answer::NoToAll;
        QTest::newRow("YES in capitals") << "YES" << true << Answer::Yes;
        // Letter case and runs of blanks between the words are both ignored.
        QTest::newRow("no to all, spaced") << "No  To   All" << true << Answer::NoToAll;
        QTest::newRow("yes to all") << "yes to all" << true << Answer::YesToAll;
        // An empty line, an unknown word and a doubled letter are no answer; the answer column is
        // not compared for these rows.
        QTest::newRow("empty") << "" << false << Answer::None;
        QTest::newRow("maybe") << "maybe" << false << Answer::None;
        QTest::newRow("yy") << "yy" << false << Answer::None;
    }

    void typedAnswers()
    {
        QFETCH(QString, typed);
        QFETCH(bool, isAnswer);
        QFETCH(Answer, answer);
        // No value means the text is no answer; a value is compared only when the row expects one.
        const std::optional<Answer> read = answerFromText(typed);
        QCOMPARE(read.has_value(), isAnswer);
        if (isAnswer)
            QCOMPARE(*read, answer);
    }

    // Lines that are no answer are asked again; piped answers are echoed after the prompt, and
    // control characters in the question never reach the terminal.
    void prompt_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QByteArray>("shown");
        // Printed before every line read, so a line that is no answer gets the choices again but
        // not the question.
        const QByteArray choices = "[y]es, [n]o, [N]o to all, [Y]es to all: ";
        // The question ends with a line break and the choices follow; the piped line is then
        // echoed, so the output reads as if it had been typed.
        QTest::newRow("first line")
            << QByteArray("y\n") << Answer::Yes << "Keep \"a?b.jpg\"?\n" + choices + "y\n";
        QTest::newRow("asked again")
            << QByteArray("what\nN\n") << Answer::NoToAll
            << "Keep \"a?b.jpg\"?\n" + choices + "what\n" + choices + "N\n";
        // Empty input gives no answer, and the line after the choices is still ended.
        QTest::newRow("end of input")
            << QByteArray() << Answer::None << "Keep \"a?b.jpg\"?\n" + choices + "\n";
        // A final line without a line break is still read as an answer, and its echo gets the line
        // break.
        QTest::newRow("last line without its end")
            << QByteArray("Y") << Answer::YesToAll << "Keep \"a?b.jpg\"?\n" + choices + "Y\n";
    }

    void prompt()
    {
        QFETCH(QByteArray, input);
        QFETCH(Answer, answer);
        QFETCH(QByteArray, shown);
        // in holds the piped lines to read; out collects everything the prompt shows.
        const File in = inputOf(input);
        const File out = emptyFile();
        // The question holds an escape character; the expected output shows "?" in its place.
        QCOMPARE(promptForAnswer(QStringLiteral("Keep \"a\033b.jpg\"?"), in.get(), out.get()),
                 answer);
        QCOMPARE(contentOf(out.get()), shown);
    }

    // A report line is tab-separated: the path and the outcome word, then for rows with a position
    // its three numbers and where the data went, "photo" when the target is empty.
    void reportLines_data()
    {
        QTest::addColumn<GeotagOutcome>("outcome");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("line");
        const QString photo = QStringLiteral("/p/IMG 1.jpg");
        QTest::newRow("written into the photo")
            << GeotagOutcome::Written << photo << QString()
            << QByteArray("/p/IMG 1.jpg\twritten\t47.5\t-8.25\t-3.2\tphoto\n");
        QTest::newRow("would write into a sidecar")
            << GeotagOutcome::WouldWrite << QStringLiteral("/p/a.cr2") << QStringLiteral("/p/a.xmp")
            << QByteArray("/p/a.cr2\twould-write\t47.5\t-8.25\t-3.2\t/p/a.xmp\n");
        // A failed write still reports the position and target it tried.
        QTest::newRow("failed") << GeotagOutcome::Failed << photo << QString()
                                << QByteArray("/p/IMG 1.jpg\tfailed\t47.5\t-8.25\t-3.2\tphoto\n");
        // Outcomes that write nothing give the path and the word alone.
        QTest::newRow("skipped") << GeotagOutcome::Skipped << photo << QString()
                                 << QByteArray("/p/IMG 1.jpg\tskipped\n");
        QTest::newRow("kept") << GeotagOutcome::Kept << photo << QString()
                              << QByteArray("/p/IMG 1.jpg\tkept\n");
        QTest::newRow("held") << GeotagOutcome::Held << photo << QString()
                              << QByteArray("/p/IMG 1.jpg\theld\n");
        // Tab, line feed and carriage return become \t, \n and \r and a backslash is doubled, so
        // one file always takes one line and its fields split on tabs alone.
        QTest::newRow("tab, line ends and backslash in the path")
            << GeotagOutcome::Skipped << QStringLiteral("/p/a\tb\nc\rd\\e.jpg") << QString()
            << QByteArray("/p/a\\tb\\nc\\rd\\\\e.jpg\tskipped\n");
        // A name outside ASCII is written as its UTF-8 bytes, not escaped.
        QTest::newRow("UTF-8 name kept") << GeotagOutcome::Kept << QStringLiteral("/p/café.jpg")
                                         << QString() << QByteArray("/p/caf\xc3\xa9.jpg\tkept\n");
    }

    // A skip reason adds a third field with a word for each reason.
    void skippedLinesSayWhy_data()
    {
        QTest::addColumn<SkipReason>("reason");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("no date") << SkipReason::NoDate
                                 << QByteArray("/p/a.jpg\tskipped\tno-date\n");
        QTest::newRow("outside the track")
            << SkipReason::OutsideTrack << QByteArray("/p/a.jpg\tskipped\toutside-track\n");
        QTest::newRow("gap") << SkipReason::Gap << QByteArray("/p/a.jpg\tskipped\tgap\n");
        QTest::newRow("gone") << SkipReason::Missing << QByteArray("/p/a.jpg\tskipped\tmissing\n");
        QTest::newRow("name not UTF-8")
            << SkipReason::BadName << QByteArray("/p/a.jpg\tskipped\tbad-name\n");
        QTest::newRow("a link") << SkipReason::Link << QByteArray("/p/a.jpg\tskipped\tlink\n");
    }

    void skippedLinesSayWhy()
    {
        QFETCH(SkipReason, reason);
        QFETCH(QByteArray, line);
        // The outcome is left at its default, which the expected lines show reported as skipped.
        GeotagFileResult result;
        result.path = QStringLiteral("/p/a.jpg");
        result.reason = reason;
        QCOMPARE(reportLine(result), line);
    }

    void reportLines()
    {
        QFETCH(GeotagOutcome, outcome);
        QFETCH(QString, path);
        QFETCH(QString, target);
        QFETCH(QByteArray, line);
        GeotagFileResult result;
        result.path = path;
        result.outcome = outcome;
        result.target = target;
        // Of the six position fields, only the first, third and fifth appear in the expected
        // lines.
        result.position = {"47.5", "N", "-8.25", "W", "-3.2", "1"};
        QCOMPARE(reportLine(result), line);
    }

    // A name that is not valid UTF-8 is shown by its bytes, not by the text standing in for it.
    void reportLinesOfUnnamableFiles_data()
    {
        // When the name is not valid UTF-8, the line is built from the native bytes and the same
        // escapes still apply.
        QTest::addColumn<QByteArray>("nativePath");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("Latin-1 byte")
            << QByteArray("/p/caf\xe9.jpg") << QByteArray("/p/caf\xe9.jpg\tskipped\n");
        // Tab and backslash are escaped, and the byte that is not UTF-8 passes through unchanged.
        QTest::newRow("tab and backslash too")
            << QByteArray("/p/a\tb\\\xff.jpg") << QByteArray("/p/a\\tb\\\\\xff.jpg\tskipped\n");
    }

    void reportLinesOfUnnamableFiles()
    {
        QFETCH(QByteArray, nativePath);
        QFETCH(QByteArray, line);
        GeotagFileResult result;
        // path holds the decoded text, which may not keep the bytes; nativePath holds the bytes
        // that the line must show.
        result.path = QFile::decodeName(nativePath);
        result.nativePath = nativePath;
        result.outcome = GeotagOutcome::Skipped;
        // A problem text is set, yet the expected skipped line does not show it.
        result.problem = QStringLiteral("why");
        QCOMPARE(reportLine(result), line);
    }

    // yes and no answer for all photos at once; ask prompts; without an option, only a terminal
    // is asked.
    void policies()
    {
        // With no option given, the second argument chooses between asking and answering no; an
        // option given wins either way.
        QCOMPARE(effectivePolicy(std::nullopt, true), AnswerPolicy::Ask);
        QCOMPARE(effectivePolicy(std::nullopt, false), AnswerPolicy::No);
        QCOMPARE(effectivePolicy(AnswerPolicy::Yes, false), AnswerPolicy::Yes);

        const File in = inputOf("n\n");
        const File out = emptyFile();
        const File err = emptyFile();
        {
            // Overwriting answers yes, write-protected files are asked about, not quiet; input is
            // the "n" line and out and err are separate files.
            CliFeedback feedback(AnswerPolicy::Yes, AnswerPolicy::Ask, false, in.get(), out.get(),
                                 err.get());
            // A yes policy answers yes to all without reading input.
            QCOMPARE(feedback.ask(RunQuestion::OverwriteGps, QStringLiteral("o?")),
                     Answer::YesToAll);
            // The ask policy reads the "n" from input; the question goes to err, so out holds
            // report lines only.
            QCOMPARE(feedback.ask(RunQuestion::WriteProtected, QStringLiteral("w?")), Answer::No);
            GeotagFileResult kept;
            kept.path = QStringLiteral("/p/a.jpg");
            kept.outcome = GeotagOutcome::Kept;
            feedback.fileDone(kept);
        }
        // The inner block has ended the CliFeedback's life before its files are read back.
        QCOMPARE(contentOf(out.get()), QByteArray("/p/a.jpg\tkept\n"));
        // The question is followed by a line break; the rest of err is not compared.
        QVERIFY(contentOf(err.get()).startsWith("w?\n"));

        const File quietOut = emptyFile();
        {
            // No policies and quiet on; input is reused, already read to its end.
            CliFeedback quiet(AnswerPolicy::No, AnswerPolicy::No, true, in.get(), quietOut.get(),
                              err.get());
            // A no policy answers no to all without reading input.
            QCOMPARE(quiet.ask(RunQuestion::WriteProtected, QStringLiteral("w?")), Answer::NoToAll);
            GeotagFileResult skipped;
            skipped.path = QStringLiteral("/p/b.jpg");
            // In quiet mode a skipped file writes no report line.
            quiet.fileDone(skipped);
        }
        QCOMPARE(contentOf(quietOut.get()), QByteArray());
    }

    // What ends a run before it starts, with its exit code and text; none of these needs
    // ExifTool.
    void earlyExits_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("err");
        // Past the options, the line saying what the run goes by comes first.
        const QByteArray settings =
            "wayfix-cli: " +
            settingsLine(TimeSettings(), MatchOptions(), QTimeZone::systemTimeZone()).toUtf8() +
            '\n';
        // A usage error ends before the settings line: the message, then a hint to run --help.
        QTest::newRow("bad usage")
            << QStringList {"-d", "t.gpx", "f"} << int(BadUsage)
            << QByteArray("wayfix-cli: --dst needs --zone.\nTry \"wayfix-cli --help\".\n");
        // A track that cannot be read ends the run with NothingToDo after the settings line.
        QTest::newRow("missing track")
            << QStringList {"/nonexistent/t.gpx", "/tmp"} << int(NothingToDo)
            << settings + "wayfix-cli: cannot read \"/nonexistent/t.gpx\".\n";
        // Every track file that cannot be read is named, and none is left out silently.
        QTest::newRow("missing tracks among several")
            << QStringList {"/nonexistent/t.gpx", WAYFIX_SOURCE_DIR "/README.md",
                            "/nonexistent/u.gpx", "/tmp"}
            << int(NothingToDo)
            << settings + "wayfix-cli: cannot read \"/nonexistent/t.gpx\".\n"
                          "wayfix-cli: cannot read \"/nonexistent/u.gpx\".\n";
    }

    // Each early exit must leave out empty and put exactly the expected text on err.
    void earlyExits()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QByteArray, err);
        const File in = emptyFile();
        const File out = emptyFile();
        const File errors = emptyFile();
        QCOMPARE(
            runWayfixCli(QStringList {"wayfix-cli"} + arguments, in.get(), out.get(), errors.get()),
            code);
        QCOMPARE(contentOf(out.get()), QByteArray());
        QCOMPARE(contentOf(errors.get()), err);
    }

    // --tz auto without the place tables ends before anything is read, naming the package; with
    // them the run goes on (here to the missing track).
    void zoneByPositionNeedsThePlaces_data()
    {
        QTest::addColumn<bool>("tables");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("err");
        // Only the start of err is compared, since the rest of the message is not fixed by this
        // test.
        QTest::newRow("tables missing")
            << false << int(BadUsage) << QByteArray("wayfix-cli: The places table ");
        QTest::newRow("tables in place")
            << true << int(NothingToDo)
            << QByteArray("wayfix-cli: Time zone of where each photo was taken\n"
                          "wayfix-cli: cannot read");
    }

    void zoneByPositionNeedsThePlaces()
    {
        QFETCH(bool, tables);
        QFETCH(int, code);
        QFETCH(QByteArray, err);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        if (tables)
            QVERIFY(writePlaceTables(dir.path(), {"Berlin\t52.52\t13.41\tDE\tEurope/Berlin"}));
        const QString folder = dir.path();
        const File in = emptyFile();
        const File out = emptyFile();
        const File errors = emptyFile();
        // The fifth argument is the folder where the tables were written, or where they are
        // missing.
        QCOMPARE(runWayfixCli({"wayfix-cli", "--tz", "auto", "/nonexistent/t.gpx", "/tmp"},
                              in.get(), out.get(), errors.get(), folder),
                 code);
        const QByteArray text = contentOf(errors.get());
        QVERIFY2(text.startsWith(err), text.constData());
        // The package is named only when the run ends for want of the tables.
        QCOMPARE(text.contains("libtimezonemap-data"), code == int(BadUsage));
    }

    // The folder options over the stored ones: each pair sets its value, alone it leaves the
    // stored one, and both at once are refused.
    void folderOptions_data()
    {
        // Stored options have videos on and the other two off, hence "0 1 0" when nothing is
        // given.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("result");  // subfolders videos localTime over stored 0 1 0
        QTest::newRow("none") << QStringList {} << "0 1 0";
        QTest::newRow("recursive") << QStringList {"-r"} << "1 1 0";
        QTest::newRow("long forms")
            << QStringList {"--recursive", "--no-videos", "--video-local-time"} << "1 0 1";
        // The --no- forms repeat the stored values that are off, so nothing changes.
        QTest::newRow("negations")
            << QStringList {"--no-recursive", "--no-video-local-time"} << "0 1 0";
        // Each option and its --no- form together are refused, as for the other pairs.
        QTest::newRow("both recursive") << QStringList {"-r", "--no-recursive"}
                                        << "--recursive and --no-recursive exclude each other.";
        QTest::newRow("both videos") << QStringList {"--videos", "--no-videos"}
                                     << "--videos and --no-videos exclude each other.";
    }

    void folderOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, result);
        CliOptions options;
        QString error;
        // A failed parse compares its error with the result column and stops there.
        if (!parseCliOptions(QStringList {"wayfix-cli"} + arguments + QStringList {"t.gpx", "f"},
                             options, error)) {
            QCOMPARE(error, result);
            return;
        }
        FolderOptions folder;
        // Videos start on, so that --no-videos has something to turn off.
        folder.videos = true;
        applyFolderOptions(options, folder);
        QCOMPARE(QStringLiteral("%1 %2 %3")
                     .arg(folder.subfolders)
                     .arg(folder.videos)
                     .arg(folder.videoLocalTime),
                 result);
    }

    // --help returns Ran; the help goes to out, while the process's own stdin and stderr are
    // passed for input and errors.
    void helpNamesEveryOption()
    {
        const File out = emptyFile();
        QCOMPARE(runWayfixCli({"wayfix-cli", "--help"}, stdin, out.get(), stderr), int(Ran));
        const QByteArray help = contentOf(out.get());
        // The help must open with two usage lines: one for geotagging with tracks, one for
        // removing GPS data.
        QVERIFY(help.startsWith("Usage: wayfix-cli [OPTIONS] TRACK... FOLDER|PHOTO...\n"
                                "       wayfix-cli [OPTIONS] --remove-gps FOLDER|PHOTO...\n"));
        for (const char *option :
             {"--local-time",       "--zone",        "--dst",          "--force-sidecar",
              "--no-force-sidecar", "--offset",      "--sync",         "--interpolate",
              "--no-interpolate",   "--max-gap",     "--photo-offset", "--no-photo-offset",
              "--gps-time",         "--no-gps-time", "--overwrite",    "--write-protected",
              "--dry-run",          "--quiet",       "--help",         "--version",
              "--remove-gps"})
            QVERIFY2(help.contains(option), option);
        // Short and long forms must appear together as "-r, --recursive", as well as the folder
        // and video pairs.
        for (const char *option : {"-r, --recursive", "--no-recursive", "--videos", "--no-videos",
                                   "--video-local-time", "--no-video-local-time"})
            QVERIFY2(help.contains(option), option);
    }
};

// Runs the tests with a core application and no GUI; the moc output is included because the
// Q_OBJECT class lives in this source file.
QTEST_GUILESS_MAIN(TestCliParts)
#include "tst_cliparts.moc"
