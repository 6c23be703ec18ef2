/*
 * Turns the geotagging command line into a CliOptions value, then copies the chosen values onto
 * the time, folder and match settings. parseCliOptions builds a Parser, which holds a
 * QCommandLineParser and every option, and parses with it. It handles help and version first, then
 * the --undo and --list-runs mode, then checks each option group and stops at the first error.
 * Most settings are kept in std::optional fields that are filled only when the option or its --no-
 * partner was given. This lets applyTimeOptions, applyFolderOptions and applyMatchOptions
 * overwrite a stored setting only when the command line chose it. cliHelpText builds the same
 * Parser, so the help text always lists the options that parsing accepts.
 */
#include "cli/clioptions.h"

#include "cli/clitext.h"
#include "geotag/geotagsession.h"
#include "metadata/photoformats.h"
#include "time/zonenames.h"
#include "util/decimal.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <tuple>

namespace {

// Fixed four-line usage text; cliHelpText puts it in place of the first line of the parser's own
// help.
constexpr char Usage[] = "wayfix-cli [OPTIONS] TRACK... FOLDER|PHOTO...\n"
                         "       wayfix-cli [OPTIONS] --remove-gps FOLDER|PHOTO...\n"
                         "       wayfix-cli --undo [RUN]\n"
                         "       wayfix-cli --list-runs";

// Maps exactly "ask", "yes" or "no" to an AnswerPolicy, matching case. Any other text returns
// false and leaves policy as it was.
bool readPolicy(const QString &value, std::optional<AnswerPolicy> &policy)
{
    if (value == QLatin1String("ask"))
        policy = AnswerPolicy::Ask;
    else if (value == QLatin1String("yes"))
        policy = AnswerPolicy::Yes;
    else if (value == QLatin1String("no"))
        policy = AnswerPolicy::No;
    else
        return false;
    return true;
}

// Predicate for splitCameraPrefix: it only asks whether the text parses as a clock offset and
// throws away the parsed seconds.
bool isClockOffset(QStringView text)
{
    int seconds = 0;
    return parseClockOffset(text, seconds);
}

// Predicate for splitCameraPrefix on a --sync photo: true when the text names an existing file.
bool isFile(QStringView path)
{
    return QFileInfo(path.toString()).isFile();
}

// Predicate for splitCameraPrefix: true for non-empty text with no colon, so a missing photo's
// name is taken to hold no camera prefix.
bool hasNoColon(QStringView path)
{
    return !path.isEmpty() && !path.contains(u':');
}

// Holds the parser and every option object together, because parseCliOptions queries isSet and
// value with these same objects and cliHelpText needs the same set registered.
struct Parser {
    QCommandLineParser parser;
    QCommandLineOption localTime {
        {"l", "local-time"}, Cli::tr("Track times become camera times by this computer's zone.")};
    QCommandLineOption zone {
        {"z", "zone"},
        Cli::tr("Track times become camera times by the zone's fixed offset: a zone "
                "display text or any text that begins with \"(UTC+hh:mm)\" or "
                "\"(UTC-hh:mm)\"."),
        "TEXT"};
    QCommandLineOption dst {{"d", "dst"},
                            Cli::tr("With --zone: one hour more (daylight saving time).")};
    QCommandLineOption tz {
        "tz",
        //: auto is a value the option takes: keep it.
        Cli::tr("Track times become camera times by a zone's own rules, summer time "
                "included: a tz database name (Europe/Berlin), or auto for the zone "
                "of the place each track point was recorded."),
        "ZONE"};
    QCommandLineOption forceSidecar {
        {"s", "force-sidecar"},
        Cli::tr("Keep the GPS data of RAW and HEIF files in XMP sidecars.")};
    QCommandLineOption noForceSidecar {
        "no-force-sidecar", Cli::tr("Write the GPS data into RAW and HEIF files themselves.")};
    // The value may begin with a camera prefix; parseCliOptions separates the prefix from the
    // offset and allows each camera, and the unprefixed case, only once.
    QCommandLineOption offset {
        "offset",
        Cli::tr("Added to each photo's date taken before it is matched: a camera "
                "running 2 min 10 s fast takes -2:10. With CAMERA: (its model, "
                "or model and \"#serial\") only for that camera's photos; "
                "repeat for each camera."),
        "[CAMERA:][+|-][[H:]M:]S"};
    // May be repeated, even for one camera. The value is split at its last "=", and a camera named
    // here must not also have an --offset.
    QCommandLineOption sync {
        "sync",
        Cli::tr("Sets the correction from a photo of a clock (the GPS unit's or "
                "phone's screen): TIME is what the clock shows, HH:MM:SS on the "
                "photo's day or YYYY:MM:DD HH:MM:SS. With CAMERA: only for that "
                "camera's photos. Given more than once for a camera, the "
                "correction changes linearly in time between the clock photos "
                "(a drifting clock); before the first and after the last the "
                "nearest one's holds. Excludes --offset for the same camera."),
        "[CAMERA:]PHOTO=TIME"};
    QCommandLineOption interpolate {
        "interpolate", Cli::tr("Place each photo between the two track points around its "
                               "date, in proportion to the time, instead of at the earlier "
                               "one.")};
    QCommandLineOption noInterpolate {"no-interpolate",
                                      Cli::tr("Place each photo at the earlier track point.")};
    QCommandLineOption maxGap {
        "max-gap",
        Cli::tr("Skip a photo taken further than this from the nearest track "
                "point of its segment; 0 sets no limit."),
        "SECONDS"};
    QCommandLineOption maxAccuracy {
        "max-accuracy",
        Cli::tr("Leave out the points of a phone's location history (.json) "
                "whose stated accuracy is worse than this; 0 keeps them all. "
                "By default as in the window's settings, at first 200."),
        "METRES"};
    QCommandLineOption photoOffset {
        "photo-offset", Cli::tr("Match a photo that records its UTC offset "
                                "(OffsetTimeOriginal, else OffsetTime, else the zone of "
                                "its date taken) by that offset "
                                "instead of the zone setting.")};
    QCommandLineOption noPhotoOffset {
        "no-photo-offset", Cli::tr("Match every photo by the zone setting, as by default.")};
    QCommandLineOption gpsTime {
        "gps-time", Cli::tr("Also write the GPS time stamp: the matched moment in UTC.")};
    QCommandLineOption noGpsTime {"no-gps-time",
                                  Cli::tr("Write the position only, as by default.")};
    QCommandLineOption places {
        "places", Cli::tr("Also write the nearest place's city, region, country and "
                          "country code (offline, from the package libtimezonemap-data). "
                          "Place names a photo has are kept unless --overwrite says yes.")};
    QCommandLineOption noPlaces {"no-places", Cli::tr("Write no place names, as by default.")};
    QCommandLineOption recursive {
        {"r", "recursive"},
        Cli::tr("Also geotag the photos in every subfolder of FOLDER, folder by "
                "folder; hidden folders are left out, and a subfolder that "
                "cannot be read is named and skipped.")};
    QCommandLineOption noRecursive {"no-recursive", Cli::tr("Only the photos directly in FOLDER.")};
    QCommandLineOption videos {"videos",
                               Cli::tr("Also geotag the videos (MP4, MOV, M4V, 3GP and the other "
                                       "QuickTime-based kinds): the position goes into the video's "
                                       "QuickTime GPS coordinates, or its sidecar with "
                                       "--force-sidecar. Their dates are taken as UTC.")};
    QCommandLineOption noVideos {"no-videos", Cli::tr("Leave videos out, as by default.")};
    QCommandLineOption videoLocalTime {"video-local-time",
                                       Cli::tr("Take videos' dates as the camera's local time, for "
                                               "cameras known to store it there rather than UTC.")};
    QCommandLineOption noVideoLocalTime {"no-video-local-time",
                                         Cli::tr("Take videos' dates as UTC, as by default.")};
    QCommandLineOption direction {
        "direction", Cli::tr("Also write the direction and speed of travel (GPSTrack, "
                             "GPSSpeed in km/h): the track's own course and speed where it "
                             "logged them, else those between the points around the photo.")};
    QCommandLineOption noDirection {
        "no-direction", Cli::tr("Write no direction or speed of travel, as by default.")};
    QCommandLineOption imgDirection {
        "img-direction", Cli::tr("Also write the direction of travel as the direction the "
                                 "camera faced (GPSImgDirection).")};
    QCommandLineOption noImgDirection {"no-img-direction",
                                       Cli::tr("Write no camera direction, as by default.")};
    QCommandLineOption fixQuality {
        "fix-quality", Cli::tr("Also write the fix's quality where the track has it: GPSDOP "
                               "from hdop (else pdop), GPSSatellites from sat, "
                               "GPSMeasureMode from fix (2d or 3d).")};
    QCommandLineOption noFixQuality {"no-fix-quality",
                                     Cli::tr("Write no fix quality, as by default.")};
    QCommandLineOption maxHdop {
        "max-hdop",
        Cli::tr("Leave out track points with an HDOP above N before matching; "
                "points that log none are kept. 0 sets no limit."),
        "N"};
    QCommandLineOption minSats {
        "min-sats",
        Cli::tr("Leave out track points seen by fewer than N satellites before "
                "matching; points that log none are kept. 0 sets no limit."),
        "N"};
    QCommandLineOption photosAsTrack {
        "photos-as-track", Cli::tr("Use the photos in FOLDER that have GPS data of their own "
                                   "as track points too, at their GPS time stamp (else their "
                                   "date taken). Their own GPS data is kept unless --overwrite "
                                   "says yes.")};
    QCommandLineOption noPhotosAsTrack {"no-photos-as-track",
                                        Cli::tr("Use no photos as track points, as by default.")};
    QCommandLineOption trackPhotos {
        "track-photos", Cli::tr("Like --photos-as-track, with the photos of DIR instead."), "DIR"};
    // The value goes through readPolicy. When the option is not given, the optional in CliOptions
    // stays empty.
    QCommandLineOption overwrite {
        {"o", "overwrite"},
        //: ask, yes and no are the values the option takes: keep them.
        Cli::tr("Overwrite existing GPS data: ask, yes or no. Default: ask when "
                "standard input is a terminal, else no."),
        "ask|yes|no"};
    QCommandLineOption writeProtected {
        {"w", "write-protected"},
        //: ask, yes and no are the values the option takes: keep them.
        Cli::tr("Change write-protected files: ask, yes or no. Default: "
                "ask when standard input is a terminal, else no."),
        "ask|yes|no"};
    QCommandLineOption dryRun {
        {"n", "dry-run"},
        Cli::tr("Read and decide everything, write nothing, and report what would "
                "be written.")};
    QCommandLineOption exportGpx {
        "export-gpx",
        Cli::tr("Also save the photos placed on the track (written, or with "
                "--dry-run those that would be) as GPX waypoints: file name, "
                "time in UTC and position."),
        "FILE"};
    QCommandLineOption jobs {
        {"j", "jobs"},
        Cli::tr("ExifTool processes that read and write photos side by side; more "
                "than 4 are taken as 4. Default: one per processor core, at most 4. "
                "Questions, progress and lines come in file order whatever the "
                "number."),
        "N"};
    QCommandLineOption wait {
        "wait", Cli::tr("When another run is writing to FOLDER, wait until it has finished "
                        "rather than end with status 6.")};
    QCommandLineOption removeGps {
        "remove-gps", Cli::tr("Remove the position and the GPS time stamp from the photos "
                              "(from the sidecar where a write would go there) instead of "
                              "geotagging them; takes no TRACK. Write-protected files are "
                              "asked about as for writes; photos without GPS data are "
                              "skipped (no-gps).")};
    QCommandLineOption quiet {{"q", "quiet"}, Cli::tr("Print nothing but errors and questions.")};
    QCommandLineOption undo {
        "undo", Cli::tr("Instead of geotagging: set the photos of a writing run back to what "
                        "they were before it, and remove the sidecars it made. RUN is a "
                        "number or name from --list-runs, or a journal file; the last run "
                        "when none is given. Photos changed since the run are left alone.")};
    QCommandLineOption listRuns {"list-runs",
                                 Cli::tr("Instead of geotagging: list the writing runs that can be "
                                         "undone, the newest first: number, name, start, photos, "
                                         "whether undone, folder.")};
    QCommandLineOption help {{"h", "help"}, Cli::tr("Show this help.")};
    QCommandLineOption version {{"V", "version"},
                                Cli::tr("Show the program's and ExifTool's versions.")};

    // Only registers options and texts; nothing is parsed here. The order of the addOption calls
    // sets the order of options in the help output.
    Parser()
    {
        // Wrapped by hand: the parser wraps option texts only.
        //: Wrap by hand, lines under 75 characters. The outcomes (written, would-write, ...),
        //: the reasons (no-date, outside-track, ...), photo and the option names are what
        //: scripts read: keep them in English.
        parser.setApplicationDescription(
            Cli::tr("Geotags the photos in FOLDER from the GPS track in TRACK, with the\n"
                    "settings of the Wayfixer window. Photos may be named instead of a folder,\n"
                    "or besides one: they are taken in the order given, each FOLDER's photos\n"
                    "in name order; a file of a format the folder scan does not list is\n"
                    "reported and left out. With --remove-gps, removes the photos' GPS data\n"
                    "instead. Several TRACK files are taken as one\n"
                    "track, each file's segments kept apart. A track in another format (FIT,\n"
                    "TCX, KML, NMEA, IGC, GeoJSON and more, told by the extension) is\n"
                    "converted by gpsbabel.\n\n"
                    "Prints a tab-separated line per photo: its path, the outcome (written,\n"
                    "would-write, failed, skipped, kept, held, not-reached, removed or\n"
                    "would-remove), for the first three and the last two the latitude,\n"
                    "longitude, altitude (empty for a removal) and target (photo or the\n"
                    "sidecar's path), for skipped the reason (no-date, outside-track, gap,\n"
                    "missing, bad-name, link or no-gps); last the final text. Exit status: 0\n"
                    "after a run, 1 when the track has no points, a TRACK file cannot be read\n"
                    "or no supported photo is found, 2 for bad usage, 3 when ExifTool cannot\n"
                    "be started or stops answering, 4 when the --export-gpx file cannot be\n"
                    "written, 5 when the run went through but a photo failed or a named file\n"
                    "was left out (skipped photos do not count), 6 when another run is\n"
                    "writing to a FOLDER or a PHOTO's folder (see --wait)."));
        parser.addOptions(
            {localTime,     zone,    tz,          dst,           forceSidecar,   noForceSidecar,
             offset,        sync,    interpolate, noInterpolate, maxGap,         photoOffset,
             noPhotoOffset, gpsTime, noGpsTime,   overwrite,     writeProtected, dryRun,
             exportGpx,     places,  noPlaces,    jobs,          wait,           quiet,
             help,          version});
        parser.addOption(maxAccuracy);
        parser.addOptions(
            {recursive, noRecursive, videos, noVideos, videoLocalTime, noVideoLocalTime});
        parser.addOptions({direction, noDirection, imgDirection, noImgDirection, fixQuality,
                           noFixQuality, maxHdop, minSats, photosAsTrack, noPhotosAsTrack,
                           trackPhotos});
        parser.addOptions({undo, listRuns});
        parser.addOption(removeGps);
        // Positional arguments are named only for the help text. QCommandLineParser does not check
        // their count, so parseCliOptions splits tracks from targets itself.
        parser.addPositionalArgument(QStringLiteral("TRACK"),
                                     Cli::tr("The GPS track files, one or more."),
                                     QStringLiteral("TRACK..."));
        parser.addPositionalArgument(
            QStringLiteral("FOLDER|PHOTO"),
            Cli::tr("The folders of photos, or photos by name, in the order to work on "
                    "them; a named photo must be of a supported format."),
            QStringLiteral("FOLDER|PHOTO..."));
    }
};

}  // namespace

// Returns false with error set at the first problem, and options may then be partly filled. On
// success, every optional field stays empty unless its option or its --no- partner was given.
bool parseCliOptions(const QStringList &arguments, CliOptions &options, QString &error)
{
    Parser p;
    // parse() rather than process(), so unknown options or missing values come back as errorText
    // instead of ending the program.
    if (!p.parser.parse(arguments)) {
        error = p.parser.errorText();
        return false;
    }
    options.help = p.parser.isSet(p.help);
    options.version = p.parser.isSet(p.version);
    // Help and version return before any other checks, so they work even alongside options that
    // would clash.
    if (options.help || options.version)
        return true;
    options.undo = p.parser.isSet(p.undo);
    options.listRuns = p.parser.isSet(p.listRuns);
    // Undo and run listing ignore every geotagging option except --quiet.
    if (options.undo || options.listRuns) {
        const QStringList positional = p.parser.positionalArguments();
        if (options.undo && options.listRuns) {
            error = Cli::tr("--undo and --list-runs exclude each other.");
            return false;
        }
        // --undo allows one positional argument (the run) and --list-runs allows none. For "--undo
        // 3" undoRun becomes "3". For a bare "--undo", value(0) is out of range and gives an empty
        // string.
        if (positional.size() > (options.undo ? 1 : 0)) {
            error = options.undo ? Cli::tr("--undo takes one run at most.")
                                 : Cli::tr("--list-runs takes no track or folder.");
            return false;
        }
        options.undoRun = positional.value(0);
        options.quiet = p.parser.isSet(p.quiet);
        return true;
    }

    // Each bool counts as 0 or 1, so a sum above 1 means at least two of the three zone options
    // were given.
    if (p.parser.isSet(p.localTime) + p.parser.isSet(p.zone) + p.parser.isSet(p.tz) > 1) {
        error = Cli::tr("--local-time, --zone and --tz exclude each other.");
        return false;
    }
    if (p.parser.isSet(p.dst) && !p.parser.isSet(p.zone)) {
        error = Cli::tr("--dst needs --zone.");
        return false;
    }
    // useLocalTime stays empty when no zone option is given. applyTimeOptions relies on that to
    // leave the stored time settings alone.
    if (p.parser.isSet(p.localTime))
        options.useLocalTime = true;
    if (p.parser.isSet(p.zone)) {
        options.zone = p.parser.value(p.zone);
        if (!isZoneText(options.zone)) {
            error = Cli::tr("--zone takes a zone display text or a text that begins with "
                            "\"(UTC+hh:mm)\" or \"(UTC-hh:mm)\", not \"%1\".")
                        .arg(options.zone);
            return false;
        }
        // --zone sets useLocalTime to false and not to empty, so applyTimeOptions will copy the
        // fixed zone.
        options.useLocalTime = false;
        options.dst = p.parser.isSet(p.dst);
    }
    if (p.parser.isSet(p.tz)) {
        const QString value = p.parser.value(p.tz);
        // "auto" must match exactly. Any other text is kept as UTF-8 bytes and must be a known
        // zone name.
        if (value == QLatin1String("auto")) {
            options.zoneByPosition = true;
        } else {
            options.namedZone = value.toUtf8();
            if (!isZoneName(options.namedZone)) {
                error = Cli::tr("--tz takes a tz database name such as Europe/Berlin, or "
                                "auto, not \"%1\".")
                            .arg(value);
                return false;
            }
        }
        options.useLocalTime = false;
    }

    if (p.parser.isSet(p.forceSidecar) && p.parser.isSet(p.noForceSidecar)) {
        error = Cli::tr("--force-sidecar and --no-force-sidecar exclude each other.");
        return false;
    }
    // Stored only when one of the pair was given. Otherwise the optional stays empty and the
    // window's setting is kept. The same pattern repeats for the later on/off pairs.
    if (p.parser.isSet(p.forceSidecar) || p.parser.isSet(p.noForceSidecar))
        options.forceSidecar = p.parser.isSet(p.forceSidecar);

    // Camera names match without case, and an empty name stands for "no camera". Because of this,
    // two unprefixed --offset values also count as a repeat.
    const auto sameCamera = [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) == 0;
    };
    // Cameras seen in --offset values, with an empty entry for the unprefixed offset. The --sync
    // loop reads this list too.
    QStringList offsetCameras;
    for (const QString &value : p.parser.values(p.offset)) {
        QString camera, text;
        int seconds = 0;
        // The prefix split uses isClockOffset as its predicate, and the text left over must then
        // parse as an offset on its own. A value failing either step gets the same error.
        if (!splitCameraPrefix(value, isClockOffset, camera, text) ||
            !parseClockOffset(text, seconds)) {
            error = Cli::tr("--offset takes [+|-][[H:]M:]S, such as -2:10, not \"%1\".").arg(value);
            return false;
        }
        for (const QString &other : std::as_const(offsetCameras)) {
            if (sameCamera(camera, other)) {
                error =
                    camera.isEmpty()
                        ? Cli::tr("--offset without a camera is given more than once.")
                        : Cli::tr("--offset names the camera \"%1\" more than once.").arg(camera);
                return false;
            }
        }
        offsetCameras << camera;
        // An unprefixed value sets the offset for all photos; a prefixed one adds an entry for
        // that camera only.
        if (camera.isEmpty())
            options.clockOffset = seconds;
        else
            options.cameraOffsets.append({camera, seconds});
    }
    for (const QString &value : p.parser.values(p.sync)) {
        // The time holds no "=", the photo's name may.
        const qsizetype at = value.lastIndexOf(u'=');
        // at is -1 when there is no "=", and 0 when the photo part is empty. at == size-1 means
        // the time part is empty. All three are rejected.
        if (at <= 0 || at == value.size() - 1) {
            error = Cli::tr("--sync takes PHOTO=TIME, such as IMG_0001.JPG=10:02:15, "
                            "not \"%1\".")
                        .arg(value);
            return false;
        }
        CliOptions::Sync sync;
        sync.photo = value.left(at);
        sync.time = value.mid(at + 1);
        // A photo whose own name holds a colon is not taken for a camera; a missing photo's
        // name is taken to hold none.
        if (QString camera, photo; splitCameraPrefix(sync.photo, isFile, camera, photo) ||
                                   splitCameraPrefix(sync.photo, hasNoColon, camera, photo)) {
            // Reached only when a split succeeded. Otherwise sync.camera keeps its default and
            // sync.photo keeps the whole text before "=".
            sync.camera = camera;
            sync.photo = photo;
        }
        // All --offset values were read in the loop above, so this clash is found whatever order
        // the options were given in. Several --sync values for one camera are allowed.
        for (const QString &other : std::as_const(offsetCameras)) {
            if (sameCamera(sync.camera, other)) {
                error = Cli::tr("--offset and --sync exclude each other.");
                return false;
            }
        }
        options.syncs.append(sync);
    }
    if (p.parser.isSet(p.interpolate) && p.parser.isSet(p.noInterpolate)) {
        error = Cli::tr("--interpolate and --no-interpolate exclude each other.");
        return false;
    }
    if (p.parser.isSet(p.interpolate) || p.parser.isSet(p.noInterpolate))
        options.interpolate = p.parser.isSet(p.interpolate);
    // Only decimal digits are accepted, with no sign or spaces, and at most 9 of them. So toInt
    // cannot overflow: 999999999 is below 2147483647. 0 is accepted and means no limit.
    if (p.parser.isSet(p.maxGap)) {
        const QString text = p.parser.value(p.maxGap);
        bool ok = !text.isEmpty() && text.size() <= 9;
        for (const QChar c : text)
            ok = ok && c >= u'0' && c <= u'9';
        if (!ok) {
            error = Cli::tr("--max-gap takes a whole number of seconds, not \"%1\".").arg(text);
            return false;
        }
        options.maxGap = text.toInt();
    }
    // Same digit rule as --max-gap, for metres; 0 keeps every point.
    if (p.parser.isSet(p.maxAccuracy)) {
        const QString text = p.parser.value(p.maxAccuracy);
        bool ok = !text.isEmpty() && text.size() <= 9;
        for (const QChar c : text)
            ok = ok && c >= u'0' && c <= u'9';
        if (!ok) {
            error = Cli::tr("--max-accuracy takes a whole number of metres, not \"%1\".").arg(text);
            return false;
        }
        options.maxAccuracy = text.toInt();
    }

    if (p.parser.isSet(p.maxHdop)) {
        const QString text = p.parser.value(p.maxHdop);
        double value = -1;
        // parseDecimal must succeed and the value must lie in 0..MaxHdopLimit; 0 means no limit.
        if (!parseDecimal(text, value) || value < 0 || value > MaxHdopLimit) {
            error = Cli::tr("--max-hdop takes a number from 0 to %1, not \"%2\".")
                        .arg(MaxHdopLimit)
                        .arg(text);
            return false;
        }
        options.maxHdop = value;
    }
    if (p.parser.isSet(p.minSats)) {
        const QString text = p.parser.value(p.minSats);
        // Accepts one or two decimal digits only, so the largest value that passes is 99.
        bool ok = !text.isEmpty() && text.size() <= 2;
        for (const QChar c : text)
            ok = ok && c >= u'0' && c <= u'9';
        if (!ok) {
            error = Cli::tr("--min-sats takes a whole number from 0 to %1, not \"%2\".")
                        .arg(MaxSatellitesLimit)
                        .arg(text);
            return false;
        }
        options.minSatellites = text.toInt();
    }
    // value() is empty when the option is absent, so an empty string here means "not given". An
    // explicit empty value is caught just below.
    options.trackPhotos = p.parser.value(p.trackPhotos);
    if (p.parser.isSet(p.trackPhotos) && options.trackPhotos.isEmpty()) {
        error = Cli::tr("--track-photos takes a folder.");
        return false;
    }
    if (p.parser.isSet(p.trackPhotos) && p.parser.isSet(p.noPhotosAsTrack)) {
        error = Cli::tr("--track-photos and --no-photos-as-track exclude each other.");
        return false;
    }
    // --track-photos turns on photos-as-track. The switch loop further down cannot turn it off
    // again, because --no-photos-as-track together with --track-photos was rejected above.
    if (p.parser.isSet(p.trackPhotos))
        options.photosAsTrack = true;

    if (p.parser.isSet(p.jobs)) {
        const QString text = p.parser.value(p.jobs);
        bool ok = !text.isEmpty() && text.size() <= 9;
        for (const QChar c : text)
            ok = ok && c >= u'0' && c <= u'9';
        // The digit check keeps toInt in range. "0" is rejected, and "007" passes as 7.
        if (!ok || text.toInt() < 1) {
            error = Cli::tr("--jobs takes a whole number from 1, not \"%1\".").arg(text);
            return false;
        }
        // Values above GeotagSession::MaxJobs are lowered to it rather than rejected.
        options.jobs = std::min(text.toInt(), GeotagSession::MaxJobs);
    }

    if (p.parser.isSet(p.photoOffset) && p.parser.isSet(p.noPhotoOffset)) {
        error = Cli::tr("--photo-offset and --no-photo-offset exclude each other.");
        return false;
    }
    if (p.parser.isSet(p.photoOffset) || p.parser.isSet(p.noPhotoOffset))
        options.photoOffset = p.parser.isSet(p.photoOffset);

    if (p.parser.isSet(p.gpsTime) && p.parser.isSet(p.noGpsTime)) {
        error = Cli::tr("--gps-time and --no-gps-time exclude each other.");
        return false;
    }
    if (p.parser.isSet(p.gpsTime) || p.parser.isSet(p.noGpsTime))
        options.gpsTime = p.parser.isSet(p.gpsTime);
    if (p.parser.isSet(p.places) && p.parser.isSet(p.noPlaces)) {
        error = Cli::tr("--places and --no-places exclude each other.");
        return false;
    }
    if (p.parser.isSet(p.places) || p.parser.isSet(p.noPlaces))
        options.places = p.parser.isSet(p.places);

    // Each row ties an on/off option pair to the optional it sets, by reference, so the loop below
    // writes straight into options.
    const std::tuple<const QCommandLineOption &, const QCommandLineOption &, std::optional<bool> &>
        switches[] = {{p.recursive, p.noRecursive, options.subfolders},
                      {p.videos, p.noVideos, options.videos},
                      {p.videoLocalTime, p.noVideoLocalTime, options.videoLocalTime},
                      {p.direction, p.noDirection, options.direction},
                      {p.imgDirection, p.noImgDirection, options.imgDirection},
                      {p.fixQuality, p.noFixQuality, options.fixQuality},
                      {p.photosAsTrack, p.noPhotosAsTrack, options.photosAsTrack}};
    for (const auto &[on, off, value] : switches) {
        if (p.parser.isSet(on) && p.parser.isSet(off)) {
            // names().constLast() is the long name: for {"r", "recursive"} the message says
            // --recursive.
            error = Cli::tr("--%1 and --%2 exclude each other.")
                        .arg(on.names().constLast(), off.names().constLast());
            return false;
        }
        if (p.parser.isSet(on) || p.parser.isSet(off))
            value = p.parser.isSet(on);
    }

    // Same reference-table pattern for the two ask/yes/no options. readPolicy writes into the
    // optional only when the value is valid.
    const std::pair<const QCommandLineOption &, std::optional<AnswerPolicy> &> policies[] = {
        {p.overwrite, options.overwrite}, {p.writeProtected, options.writeProtected}};
    for (const auto &[option, policy] : policies) {
        if (p.parser.isSet(option) && !readPolicy(p.parser.value(option), policy)) {
            //: %1 is an option's name; ask, yes and no are the values it takes.
            error = Cli::tr("--%1 takes ask, yes or no, not \"%2\".")
                        .arg(option.names().constLast(), p.parser.value(option));
            return false;
        }
    }

    // These are plain values rather than optionals: a flag missing here means off, and a missing
    // --export-gpx gives an empty path.
    options.dryRun = p.parser.isSet(p.dryRun);
    options.exportGpx = p.parser.value(p.exportGpx);
    options.wait = p.parser.isSet(p.wait);
    options.quiet = p.parser.isSet(p.quiet);

    options.removeGps = p.parser.isSet(p.removeGps);
    const QStringList positional = p.parser.positionalArguments();
    // In removal mode there is no track, so every positional argument is a target.
    if (options.removeGps) {
        if (positional.isEmpty()) {
            error = Cli::tr("--remove-gps needs a folder or photos.");
            return false;
        }
        if (!options.exportGpx.isEmpty()) {
            error = Cli::tr("--remove-gps and --export-gpx exclude each other.");
            return false;
        }
        options.targets = positional;
        return true;
    }
    // At least one track and one target are needed in geotag mode.
    if (positional.size() < 2) {
        error = Cli::tr("A track and a folder are needed.");
        return false;
    }
    // The targets from the end: folders and photos by their extension, the last one always;
    // the first argument is always a track.
    qsizetype first = positional.size() - 1;
    // Moves first back while the argument before it is a folder or has a supported extension, but
    // never below 1. For "a.gpx b.gpx photos/ x.jpg" first goes from 3 to 2 and stops at b.gpx, if
    // that is neither a folder nor a listed format. The result is tracks [a.gpx, b.gpx] and
    // targets [photos/, x.jpg].
    while (first > 1 && (QFileInfo(positional.at(first - 1)).isDir() ||
                         SupportedExtensions.contains(fileExtension(positional.at(first - 1)))))
        --first;
    options.tracks = positional.mid(0, first);
    options.targets = positional.mid(first);
    return true;
}

// Builds the help from the same Parser that parsing uses. Only the first line is swapped for the
// fixed usage.
QString cliHelpText()
{
    Parser p;
    QString text = p.parser.helpText();
    // The parser names the binary as it was started; the usage line is fixed.
    const qsizetype end = text.indexOf(u'\n');
    //: %1 is the usage: the program's name, its options and arguments, on four lines.
    return Cli::tr("Usage: %1").arg(QLatin1String(Usage)) + text.mid(end);
}

void applyTimeOptions(const CliOptions &options, TimeSettings &settings)
{
    // useLocalTime is set by every zone option, so an empty value means no time option was given
    // and the stored settings stay as they are.
    if (!options.useLocalTime)
        return;
    settings.useLocalTime = *options.useLocalTime;
    // These are copied even when empty or false, so --local-time or --zone clears a stored zone
    // name or by-position choice.
    settings.namedZone = options.namedZone;
    settings.zoneByPosition = options.zoneByPosition;
    // --zone alone means the fixed offset, whatever zone by name is stored.
    if (!settings.useLocalTime && options.namedZone.isEmpty() && !options.zoneByPosition) {
        settings.selectedZone = options.zone;
        settings.useDst = options.dst;
    }
}

// Each folder setting is overwritten only when the command line chose it.
void applyFolderOptions(const CliOptions &options, FolderOptions &folderOptions)
{
    if (options.subfolders)
        folderOptions.subfolders = *options.subfolders;
    if (options.videos)
        folderOptions.videos = *options.videos;
    if (options.videoLocalTime)
        folderOptions.videoLocalTime = *options.videoLocalTime;
}

// Copies each match option the command line chose and leaves the others as stored. --sync values
// are not applied here.
void applyMatchOptions(const CliOptions &options, MatchOptions &matchOptions)
{
    if (options.clockOffset)
        matchOptions.clockOffsetSeconds = *options.clockOffset;
    for (const CliOptions::CameraOffset &offset : options.cameraOffsets)
        matchOptions.cameraClocks.append({offset.camera, {{0, offset.seconds}}});
    if (options.interpolate)
        matchOptions.interpolate = *options.interpolate;
    if (options.maxGap)
        matchOptions.maxGapSeconds = *options.maxGap;
    if (options.maxAccuracy)
        matchOptions.maxAccuracyMetres = *options.maxAccuracy;
    if (options.photoOffset)
        matchOptions.usePhotoOffset = *options.photoOffset;
    if (options.gpsTime)
        matchOptions.writeGpsTime = *options.gpsTime;
    if (options.direction)
        matchOptions.writeDirection = *options.direction;
    if (options.imgDirection)
        matchOptions.writeImgDirection = *options.imgDirection;
    if (options.fixQuality)
        matchOptions.writeFixQuality = *options.fixQuality;
    if (options.maxHdop)
        matchOptions.maxHdop = *options.maxHdop;
    if (options.minSatellites)
        matchOptions.minSatellites = *options.minSatellites;
    if (options.photosAsTrack)
        matchOptions.photosAsTrack = *options.photosAsTrack;
}

// True when the text begins with "(UTC+hh:mm)" or "(UTC-hh:mm)", with hours 00 to 14 and minutes
// 00 to 59, whatever follows. For example "(UTC+05:30) Chennai" passes and "(UTC+15:00)" does not.
// Otherwise the text must equal one of the system's zone display texts, compared without case.
bool isZoneText(const QString &text)
{
    static const QRegularExpression offset(
        QStringLiteral("^\\(UTC[+-](0[0-9]|1[0-4]):[0-5][0-9]\\)"));
    return offset.match(text).hasMatch() ||
           systemZoneDisplayTexts().contains(text, Qt::CaseInsensitive);
}
