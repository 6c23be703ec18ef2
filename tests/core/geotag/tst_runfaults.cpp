// Faults during a geotagging run: ExifTool killed, silent or missing, photos that vanish or cannot
// be read, a folder that refuses writes, hostile track files, and file names that could confuse
// ExifTool's argument stream. Whatever happens the run must return with its count of skipped
// photos, and no photo may change in anything but its GPS tags: its picture stays the same and
// nothing is written beside it but its sidecar.

#include "exiftool/exiftoolprocess.h"
#include "geotag/enginepool.h"
#include "geotag/folderscan.h"
#include "geotag/geotagger.h"
#include "metadata/metadataengine.h"
#include "platform/writeprotection.h"
#include "track/gpxreader.h"
#include "util/messages.h"

#include "exiftoolrun.h"
#include "fakelog.h"
#include "scriptedfeedback.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <malloc.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The machine's temporary folder. TMPDIR points at a folder of this test's own, where only the
// engines' private folders may appear while they live; the test's own files live here instead.
QString SharedTemp;

struct Spot {
    const char *lat;
    const char *lon;
    const char *ele;
};

// The track has a point a minute from 12:00 camera time; a photo taken at 12:mm:30 lies at
// Spots[mm]. Signs vary so that both hemisphere references and both sea-level references occur.
const Spot Spots[] = {
    {"47.1", "11.2", "500"},    {"-33.85", "151.2", "-3.2"}, {"40.7", "-74.01", "10.5"},
    {"-22.9", "-43.2", "7"},    {"51.5", "-0.12", "35"},     {"35.68", "139.69", "40"},
    {"64.15", "-21.94", "-12"}, {"1.29", "103.85", "15"},    {"-1.29", "36.82", "1795"},
    {"55.75", "37.62", "156"},  {"-41.29", "174.78", "0"},   {"19.43", "-99.13", "2240"},
};
constexpr int SpotCount = int(std::size(Spots));
constexpr int OutsideTrack = -1;
constexpr int NoDate = -2;

SerialDate cameraTime(int minute)
{
    SerialDate date = 0, time = 0;
    tryEncodeDate(2024, 6, 1, date);
    tryEncodeTime(12, minute, 0, time);
    return date + time;
}

Track twoPointTrack()
{
    Track track;
    for (int minute = 0; minute < SpotCount; ++minute) {
        const Spot &spot = Spots[minute];
        track.push_back({spot.lat, spot.lon, spot.ele, cameraTime(minute)});
    }
    // Closes the last spot's minute.
    track.push_back({Spots[0].lat, Spots[0].lon, Spots[0].ele, cameraTime(SpotCount)});
    return track;
}

QByteArray photoDate(int spot)
{
    if (spot == OutsideTrack)
        return "2024:06:01 13:30:00";
    return QStringLiteral("2024:06:01 12:%1:30").arg(spot, 2, 10, QLatin1Char('0')).toLatin1();
}

QString tempDirTemplate()
{
    return SharedTemp + QStringLiteral("/wayfix-runfaults-XXXXXX");
}

struct PhotoSpec {
    QString name;
    int spot = 0;  // or OutsideTrack, NoDate
    bool hasGps = false;
};

// Small JPEGs with their camera dates, tagged through one ExifTool call under plain names and
// then renamed. Each picture differs, so a mix-up between files shows.
bool makeJpegs(const QString &folder, const QList<PhotoSpec> &photos)
{
    QTemporaryFile argFile(SharedTemp + QStringLiteral("/wayfix-runfaults-args-XXXXXX"));
    if (!argFile.open())
        return false;
    QByteArray args;
    QStringList plainNames;
    for (int i = 0; i < photos.size(); ++i) {
        const PhotoSpec &photo = photos[i];
        const QString path = QDir(folder).filePath(QStringLiteral("make-%1.jpg").arg(i));
        QImage image(32, 24, QImage::Format_RGB32);
        image.fill(QColor::fromHsv((i * 37) % 360, 200, 200));
        image.setPixel(i % 32, i % 24, qRgb(255, 255, 255));
        if (!image.save(path, "JPEG", 95))
            return false;
        args += "-overwrite_original\n";
        if (photo.spot != NoDate)
            args += "-DateTimeOriginal=" + photoDate(photo.spot) + '\n';
        if (photo.hasGps)
            args += "-GPSLatitude=10\n-GPSLatitudeRef=N\n-GPSLongitude=20\n-GPSLongitudeRef=E\n";
        args += QFile::encodeName(path) + "\n-execute\n";
        plainNames << path;
    }
    argFile.write(args);
    argFile.close();
    exifToolOutput({QStringLiteral("-q"), QStringLiteral("-@"), argFile.fileName()});
    for (int i = 0; i < photos.size(); ++i) {
        if (!QFile::rename(plainNames[i], QDir(folder).filePath(photos[i].name)))
            return false;
    }
    return true;
}

// The sidecar another program might have left: ExifTool's copy of the photo's metadata.
bool makeSidecar(const QString &photo, const QString &sidecar)
{
    exifToolOutput({QStringLiteral("-q"), QStringLiteral("-o"), sidecar, photo});
    return QFile::exists(sidecar);
}

QByteArray readRaw(const QByteArray &path)
{
    QByteArray bytes;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0)
            bytes.append(buffer, got);
        else if (got == 0 || errno != EINTR)
            break;
    }
    ::close(fd);
    return bytes;
}

// Names as bytes, since one of them may not be valid UTF-8; for messages only.
QString printable(const QByteArray &raw)
{
    QString text;
    for (const char c : raw) {
        const uchar byte = uchar(c);
        if (byte == '\n')
            text += QStringLiteral("\\n");
        else if (byte == '\r')
            text += QStringLiteral("\\r");
        else if (byte < 0x20 || byte >= 0x7f)
            text += QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
        else
            text += QChar(byte);
    }
    return text;
}

QString printable(const QByteArrayList &raws)
{
    QStringList texts;
    for (const QByteArray &raw : raws)
        texts << printable(raw);
    return u'[' + texts.join(QStringLiteral(", ")) + u']';
}

// One entry of a folder tree. Folders count by their presence only: renaming a file in a folder
// changes the folder's own time.
struct Entry {
    bool folder = false;
    qint64 size = 0;
    qint64 mtime = 0;  // nanoseconds
    QByteArray checksum;
    bool operator==(const Entry &) const = default;
};
using Snapshot = QMap<QByteArray, Entry>;  // path below the root, as bytes

void addEntries(const QByteArray &root, const QByteArray &relative, Snapshot &snapshot)
{
    DIR *dir = ::opendir((relative.isEmpty() ? root : root + '/' + relative).constData());
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const QByteArray path = relative.isEmpty() ? name : relative + '/' + name;
        struct stat status;
        if (::lstat((root + '/' + path).constData(), &status) != 0)
            continue;
        Entry item;
        if (S_ISDIR(status.st_mode)) {
            item.folder = true;
            snapshot.insert(path, item);
            addEntries(root, path, snapshot);
            continue;
        }
        item.size = status.st_size;
        item.mtime = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
        item.checksum =
            QCryptographicHash::hash(readRaw(root + '/' + path), QCryptographicHash::Sha256);
        snapshot.insert(path, item);
    }
    ::closedir(dir);
}

Snapshot takeSnapshot(const QString &root)
{
    Snapshot snapshot;
    addEntries(QFile::encodeName(root), QByteArray(), snapshot);
    return snapshot;
}

// Paths that appeared, went or changed.
QByteArrayList differences(const Snapshot &before, const Snapshot &after)
{
    QByteArrayList paths;
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (!after.contains(it.key()) || after.value(it.key()) != it.value())
            paths << it.key();
    }
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (!before.contains(it.key()))
            paths << it.key();
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

bool nameable(const QByteArray &raw)
{
    return QFile::encodeName(QFile::decodeName(raw)) == raw;
}

// Every tag ExifTool reads of each file, numbers unformatted; files whose names Qt cannot hold
// are left out.
QMap<QByteArray, QJsonObject> readAllTags(const QString &folder, const QByteArrayList &names)
{
    QStringList arguments = {"-j", "-G1", "-a", "-n", "-e", "--System:all", "--ExifTool:all"};
    QMap<QString, QByteArray> nameOf;
    for (const QByteArray &name : names) {
        if (!nameable(name))
            continue;
        const QString path = folder + u'/' + QFile::decodeName(name);
        arguments << path;
        nameOf.insert(path, name);
    }
    QMap<QByteArray, QJsonObject> tags;
    if (nameOf.isEmpty())
        return tags;
    const QJsonArray files = QJsonDocument::fromJson(exifToolOutput(arguments)).array();
    for (const QJsonValue &file : files) {
        QJsonObject object = file.toObject();
        const QString path = object.take(QStringLiteral("SourceFile")).toString();
        if (nameOf.contains(path))
            tags.insert(nameOf.value(path), object);
    }
    return tags;
}

// A photo folder as the checks need it: its files, their pictures and their tags.
struct FolderState {
    Snapshot files;
    QMap<QByteArray, QImage> pictures;
    QMap<QByteArray, QJsonObject> tags;
};

FolderState capture(const QString &folder)
{
    FolderState state;
    state.files = takeSnapshot(folder);
    QByteArrayList names;
    for (auto it = state.files.begin(); it != state.files.end(); ++it) {
        if (it->folder)
            continue;
        names << it.key();
        const QImage picture =
            QImage::fromData(readRaw(QFile::encodeName(folder) + '/' + it.key()));
        if (!picture.isNull())
            state.pictures.insert(it.key(), picture);
    }
    state.tags = readAllTags(folder, names);
    return state;
}

QString text(const QJsonValue &value)
{
    return value.isDouble() ? QString::number(value.toDouble(), 'g', 17) : value.toString();
}

bool isGpsTag(const QString &key)
{
    return key.startsWith(QLatin1String("GPS:")) || key.startsWith(QLatin1String("XMP-exif:GPS"));
}

QStringList changedOtherTags(const QJsonObject &before, const QJsonObject &after)
{
    QStringList changed;
    QStringList keys = before.keys() + after.keys();
    keys.removeDuplicates();
    for (const QString &key : std::as_const(keys)) {
        if (!isGpsTag(key) && before.value(key) != after.value(key))
            changed << QStringLiteral("%1: %2 -> %3")
                           .arg(key, text(before.value(key)), text(after.value(key)));
    }
    return changed;
}

// Empty when the tags hold the spot's position: in the GPS group of a photo (unsigned numbers
// and references), in the XMP of a sidecar (signed coordinates); the altitude's sign is its
// reference in both.
QString gpsProblem(const QJsonObject &tags, const Spot &spot, bool sidecar)
{
    QStringList problems;
    const auto expect = [&](const char *key, double wanted) {
        const QJsonValue value = tags.value(QLatin1String(key));
        if (!value.isDouble() || qAbs(value.toDouble() - wanted) > 1e-6)
            problems << QStringLiteral("%1 is \"%2\", not %3").arg(key, text(value)).arg(wanted);
    };
    const auto expectText = [&](const char *key, const QString &wanted) {
        const QString value = text(tags.value(QLatin1String(key)));
        if (value != wanted)
            problems << QStringLiteral("%1 is \"%2\", not %3").arg(key, value, wanted);
    };
    const double lat = QByteArray(spot.lat).toDouble();
    const double lon = QByteArray(spot.lon).toDouble();
    const double ele = QByteArray(spot.ele).toDouble();
    const QString below = ele < 0 ? QStringLiteral("1") : QStringLiteral("0");
    if (sidecar) {
        expect("XMP-exif:GPSLatitude", lat);
        expect("XMP-exif:GPSLongitude", lon);
        expect("XMP-exif:GPSAltitude", qAbs(ele));
        expectText("XMP-exif:GPSAltitudeRef", below);
    } else {
        expect("GPS:GPSLatitude", qAbs(lat));
        expectText("GPS:GPSLatitudeRef", lat < 0 ? QStringLiteral("S") : QStringLiteral("N"));
        expect("GPS:GPSLongitude", qAbs(lon));
        expectText("GPS:GPSLongitudeRef", lon < 0 ? QStringLiteral("W") : QStringLiteral("E"));
        expect("GPS:GPSAltitude", qAbs(ele));
        expectText("GPS:GPSAltitudeRef", below);
    }
    return problems.join(QStringLiteral("; "));
}

struct Written {
    QString name;  // the photo, or the sidecar the position goes to
    int spot;
};

// Everything wrong with the folder compared with its state before the run: exactly the written
// files differ, each holding its spot's position and otherwise the tags it had (a new sidecar
// only needs the position); no picture changed; every other file is as it was, and no file
// appeared or went.
QStringList folderProblems(const QString &folder, const FolderState &before,
                           const QList<Written> &written)
{
    QStringList problems;
    const FolderState after = capture(folder);
    QByteArrayList expected;
    for (const Written &file : written)
        expected << QFile::encodeName(file.name);
    std::sort(expected.begin(), expected.end());
    const QByteArrayList changed = differences(before.files, after.files);
    if (changed != expected)
        problems << QStringLiteral("changed %1, expected %2")
                        .arg(printable(changed), printable(expected));
    for (const Written &file : written) {
        const QByteArray name = QFile::encodeName(file.name);
        const QJsonObject tags = after.tags.value(name);
        const QString gps =
            gpsProblem(tags, Spots[file.spot], file.name.endsWith(QLatin1String(".xmp")));
        if (!gps.isEmpty())
            problems << printable(name) + QStringLiteral(": ") + gps;
        if (before.tags.contains(name)) {
            const QStringList other = changedOtherTags(before.tags.value(name), tags);
            if (!other.isEmpty())
                problems << printable(name) + QStringLiteral(": ") + other.join(u',');
        }
    }
    for (auto it = before.pictures.begin(); it != before.pictures.end(); ++it) {
        if (after.files.contains(it.key()) && after.pictures.value(it.key()) != it.value())
            problems << printable(it.key()) + QStringLiteral(": the picture changed");
    }
    return problems;
}

// A run that does not return ends the test with a message instead of leaving it hanging.
class Watchdog {
public:
    explicit Watchdog(int seconds)
        : m_thread([this, seconds] {
              std::unique_lock lock(m_mutex);
              if (!m_done.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_over; }))
                  qFatal("the run has not returned after %d s", seconds);
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_over = true;
        }
        m_done.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_over = false;
    std::thread m_thread;
};

// Questions are answered Yes unless a case says otherwise.
class View : public ScriptedFeedback {
public:
    View() { otherwise = Answer::Yes; }
};

int run(const QStringList &files, EnginePool &pool, View &view, bool forceSidecar = false)
{
    Watchdog watchdog(60);
    QElapsedTimer timer;
    timer.start();
    Geotagger geotagger(pool, view);
    geotagger.setForceSidecar(forceSidecar);
    const int skipped = geotagger.run(files, twoPointTrack());
    qInfo("run over %lld files: %lld ms", qint64(files.size()), timer.elapsed());
    return skipped;
}

// Living child processes of this test with one of the names (a Perl script shows the script's
// name or perl's).
QList<pid_t> childProcesses(const QByteArrayList &names)
{
    QList<pid_t> pids;
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return pids;
    while (const dirent *entry = ::readdir(proc)) {
        bool numeric = false;
        const pid_t pid = QByteArray(entry->d_name).toInt(&numeric);
        if (!numeric)
            continue;
        // "pid (name) state ppid ...": the name may itself hold blanks and parentheses.
        const QByteArray stat = readRaw("/proc/" + QByteArray::number(pid) + "/stat");
        const qsizetype open = stat.indexOf('(');
        const qsizetype close = stat.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        const QByteArray name = stat.mid(open + 1, close - open - 1);
        const QByteArrayList fields = stat.mid(close + 2).split(' ');
        if (fields.size() < 2 || fields[0] == "Z" || fields[1].toInt() != ::getpid())
            continue;
        if (names.contains(name))
            pids << pid;
    }
    ::closedir(proc);
    return pids;
}

QList<pid_t> newChildren(const QByteArrayList &names, const QList<pid_t> &earlier)
{
    QList<pid_t> pids = childProcesses(names);
    pids.removeIf([&](pid_t pid) { return earlier.contains(pid); });
    return pids;
}

// Eight "photos", each holding the reply the fake ExifTool gives for it: a date within the
// track, or the reply given for its index.
QStringList fakeReplyFiles(const QString &folder, const QMap<int, QByteArray> &replies,
                           int count = 8)
{
    QStringList files;
    for (int i = 0; i < count; ++i) {
        QFile file(QDir(folder).filePath(QStringLiteral("f%1.jpg").arg(i + 1)));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot make %s", qPrintable(file.fileName()));
        // Each in one of the track's minutes.
        file.write(
            replies.value(i, "ExifIFD\tDateTimeOriginal\t" + photoDate(i % SpotCount) + '\n'));
        files << file.fileName();
    }
    return files;
}

enum PhotoFault { DeletedBeforeTurn, DeletedWhileAsked, Unreadable };

const QByteArrayList ExifToolNames = {"exiftool", "perl"};

// A file whose name need not be valid UTF-8; Qt cannot remove it, so it goes itself.
struct RawFile {
    explicit RawFile(const QByteArray &rawPath) : path(rawPath), qtPath(QFile::decodeName(rawPath))
    {
    }
    ~RawFile() { ::unlink(path.constData()); }
    const QByteArray path;
    const QString qtPath;  // the name as Qt decodes it
};

// A folder in which no file can be made or renamed: mode 555, or for root, whom permissions do
// not stop, the immutable attribute. Undone when it goes.
class WriteRefusingFolder {
public:
    explicit WriteRefusingFolder(const QString &path) : m_path(QFile::encodeName(path))
    {
        if (::geteuid() != 0) {
            m_refusing = ::chmod(m_path.constData(), 0555) == 0;
            return;
        }
        const int fd = ::open(m_path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int flags = 0;
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            m_refusing = m_immutable = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (fd >= 0)
            ::close(fd);
    }
    ~WriteRefusingFolder()
    {
        if (!m_refusing)
            return;
        if (!m_immutable) {
            ::chmod(m_path.constData(), 0755);
            return;
        }
        const int fd = ::open(m_path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd);
    }
    bool refusing() const { return m_refusing; }

private:
    const QByteArray m_path;
    bool m_refusing = false;
    bool m_immutable = false;
};

// The fake's log split into commands, each its lines without "-execute".
// A valid track of five points, one a minute from 10:00 UTC, for cutting short.
const QByteArrayList TrackLats = {"47.1", "-33.85", "40.7", "-22.9", "51.5"};

QByteArray fiveTrackPoints()
{
    QByteArray gpx = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<gpx version=\"1.1\" creator=\"test\"><trk><trkseg>\n";
    for (int i = 0; i < TrackLats.size(); ++i) {
        const QByteArray time = "2024-06-01T10:0" + QByteArray::number(i) + ":00Z";
        gpx += "<trkpt lat=\"" + TrackLats[i] + "\" lon=\"11.2\"><ele>500</ele><time>" + time +
               "</time></trkpt>\n";
    }
    return gpx + "</trkseg></trk></gpx>\n";
}

QByteArray onePoint(const QByteArray &lat)
{
    return "<trkpt lat=\"" + lat + "\" lon=\"2.5\"><time>2024-06-01T10:00:00Z</time></trkpt>";
}

// Track times are camera times.
const TimeSettings &utcSettings()
{
    static const TimeSettings settings = [] {
        TimeSettings utc;
        utc.useLocalTime = false;
        utc.selectedZone = QStringLiteral("(UTC+00:00) Camera clock on UTC");
        return utc;
    }();
    return settings;
}

enum Hostile {
    RandomBytes,
    NulBytes,
    CutShort,
    NestedElements,
    NestedPoints,
    HugeAttribute,
    EntityExpansion
};

// Writes the hostile document in pieces, so that no copy of a large one is held here.
bool writeHostile(Hostile kind, const QByteArray &cutAfter, const QString &path, int megabytes = 8)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    constexpr int Nesting = 100000;
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<gpx version=\"1.1\" creator=\"test\"><trk><trkseg>\n";
    const QByteArray tail = "</trkseg></trk></gpx>\n";
    switch (kind) {
    case RandomBytes: {
        QRandomGenerator generator(20240601);
        std::vector<quint32> chunk(256 * 1024);  // 1 MB
        for (int i = 0; i < 200; ++i) {
            generator.fillRange(chunk.data(), qsizetype(chunk.size()));
            file.write(reinterpret_cast<const char *>(chunk.data()), qint64(chunk.size() * 4));
        }
        break;
    }
    case NulBytes: {
        const QByteArray zeros(1 << 20, '\0');
        for (int i = 0; i < 16; ++i)
            file.write(zeros);
        break;
    }
    case CutShort: {
        const QByteArray gpx = fiveTrackPoints();
        const qsizetype at = gpx.indexOf(cutAfter);
        if (at < 0)
            return false;
        file.write(gpx.left(at + cutAfter.size()));
        break;
    }
    case NestedElements:
        file.write(head);
        for (int i = 0; i < Nesting; ++i)
            file.write("<a>");
        file.write(onePoint("1.5"));
        for (int i = 0; i < Nesting; ++i)
            file.write("</a>");
        file.write(tail);
        break;
    case NestedPoints:
        file.write(head);
        for (int i = 0; i < Nesting; ++i)
            file.write("<trkpt lat=\"1\" lon=\"2\"><time>2024-06-01T10:00:00Z</time>");
        for (int i = 0; i < Nesting; ++i)
            file.write("</trkpt>");
        file.write(tail);
        break;
    case HugeAttribute: {
        file.write(head + onePoint("1.5") + "<trkpt lat=\"");
        const QByteArray digits(1 << 20, '7');
        for (int i = 0; i < megabytes; ++i)
            file.write(digits);
        file.write("\" lon=\"2.5\"><time>2024-06-01T10:01:00Z</time></trkpt>" + onePoint("3.5") +
                   tail);
        break;
    }
    case EntityExpansion: {
        QByteArray doctype = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE gpx [\n"
                             "<!ENTITY e0 \"1234567890\">\n";
        for (int i = 1; i < 10; ++i) {
            doctype += "<!ENTITY e" + QByteArray::number(i) + " \"";
            for (int j = 0; j < 10; ++j)
                doctype += "&e" + QByteArray::number(i - 1) + ';';
            doctype += "\">\n";
        }
        file.write(doctype + "]>\n<gpx version=\"1.1\"><trk><trkseg>" + onePoint("&e9;") + tail);
        break;
    }
    }
    return file.error() == QFileDevice::NoError;
}

}  // namespace

class TestRunFaults : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!findExifTool().isEmpty(), "exiftool is not installed");
        QVERIFY(QDir(SharedTemp) != QDir(QDir::tempPath()));
    }

    // Nothing of the whole test's runs may be left in the temporary folder: each engine's
    // private folder goes with it.
    void cleanupTestCase()
    {
        const QStringList left =
            QDir(QDir::tempPath())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u',')));
    }

    void exifToolKilled_data()
    {
        QTest::addColumn<int>("jobs");
        QTest::newRow("one ExifTool") << 1;
        QTest::newRow("four ExifTools") << 4;
    }

    // One ExifTool of the pool killed mid-run (as by the kernel's out-of-memory killer): at most
    // the photo it had in hand fails, and says why; a fresh ExifTool takes its place, so no later
    // photo is lost or read as having no date.
    void exifToolKilled()
    {
        QFETCH(int, jobs);
        QTemporaryDir dir(tempDirTemplate());
        QList<PhotoSpec> specs;
        for (int i = 0; i < 10; ++i)
            specs << PhotoSpec {QStringLiteral("p%1.jpg").arg(i + 1, 2, 10, QLatin1Char('0')), i};
        QVERIFY(makeJpegs(dir.path(), specs));
        const FolderState before = capture(dir.path());
        const QStringList files = scanFolder(dir.path());
        QCOMPARE(files.size(), 10);

        const QList<pid_t> earlier = childProcesses(ExifToolNames);
        EnginePool pool(jobs, std::make_unique<ExifToolProcess>());
        QVERIFY(!pool.version().isEmpty());
        const QList<pid_t> exiftool = newChildren(ExifToolNames, earlier);
        QCOMPARE(exiftool.size(), jobs);

        View view;
        view.onProgress = [&](int k) {
            if (k == 5)
                ::kill(exiftool[0], SIGKILL);
        };
        const int skipped = run(files, pool, view);

        QCOMPARE(skipped, 0);
        QVERIFY(view.endings.isEmpty());
        QCOMPARE(view.results.size(), 10);
        QList<Written> written;
        int failed = 0, failedAt = -1;
        for (int k = 0; k < 10; ++k) {
            const GeotagFileResult &result = view.results[k];
            if (result.outcome == GeotagOutcome::Failed) {
                ++failed;
                failedAt = k;
                QCOMPARE(result.problem, message(ProblemExifToolEnded));
                continue;
            }
            QCOMPARE(result.outcome, GeotagOutcome::Written);
            written.append({specs[k].name, k});
        }
        QVERIFY2(failed <= 1, qPrintable(view.done().join(u'\n')));
        // A dead ExifTool is not waited for: no command ran out of time.
        QCOMPARE(pool.exifToolTimeouts(), 0);
        // The only engine had photos after the kill: it runs a fresh ExifTool.
        if (jobs == 1)
            QVERIFY(pool.exifToolRunning());
        QStringList problems = folderProblems(dir.path(), before, written);
        // Killed between putting the written copy in place and answering, ExifTool leaves the
        // photo in hand whole and written, though it is reported failed.
        if (!problems.isEmpty() && failedAt >= 0) {
            written.append({specs[failedAt].name, failedAt});
            problems = folderProblems(dir.path(), before, written);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // An ExifTool that ends on a photo's write fails that photo alone, with the reason; the
    // photos after it are written by a fresh one.
    void exifToolEndsOnAWrite_data()
    {
        QTest::addColumn<int>("jobs");
        QTest::newRow("one ExifTool") << 1;
        QTest::newRow("four ExifTools") << 4;
    }

    void exifToolEndsOnAWrite()
    {
        QFETCH(int, jobs);
        QTemporaryDir dir(tempDirTemplate());
        QMap<int, QByteArray> replies;
        for (int k = 0; k < 8; ++k) {
            // The fake answers a write with the file's content: here, ExifTool's summary.
            replies.insert(k, (k == 2 ? "fake:writedie\n" : "") + QByteArray("ExifIFD\t") +
                                  "DateTimeOriginal\t" + photoDate(k) +
                                  "\n    1 image files updated\n");
        }
        const QStringList files = fakeReplyFiles(dir.path(), replies);
        EnginePool pool(jobs,
                        std::make_unique<ExifToolProcess>(300, QStringLiteral(FAKE_EXIFTOOL)));
        View view;
        QCOMPARE(run(files, pool, view), 0);
        QVERIFY(view.endings.isEmpty());
        QCOMPARE(view.results.size(), files.size());
        for (int k = 0; k < files.size(); ++k) {
            const GeotagFileResult &result = view.results[k];
            QCOMPARE(result.outcome, k == 2 ? GeotagOutcome::Failed : GeotagOutcome::Written);
            QCOMPARE(result.problem, k == 2 ? message(ProblemExifToolEnded) : QString());
        }
        QCOMPARE(pool.exifToolEndings(), 1);
        QCOMPARE(pool.exifToolTimeouts(), 0);
    }

    void exifToolHangs_data()
    {
        QTest::addColumn<QByteArray>("fault");
        QTest::addColumn<int>("jobs");
        QTest::addColumn<int>("photos");
        QTest::addColumn<QList<int>>("hangs");     // files whose read leaves ExifTool silent
        QTest::addColumn<int>("firstNotReached");  // -1: every file is reached
        struct Case {
            const char *name;
            int photos;
            QList<int> hangs;
            int firstNotReached;
        };
        const QList<Case> cases = {
            {"one photo", 8, {3}, -1},
            {"twice two in a row", 8, {1, 2, 4, 5}, -1},
            {"three in a row", 8, {2, 3, 4}, 5},
            {"three in a row at the end", 8, {5, 6, 7}, -1},
            {"second of fifteen", 15, {1}, -1},
            {"first of a batch", 15, {0}, -1},
            {"last of a batch", 15, {14}, -1},
            {"three after the first", 15, {1, 2, 3}, 4},
            {"every photo", 15, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 3},
        };
        // A photo that ends ExifTool (a crash on its data, say) costs what a hang costs.
        for (const QByteArray &fault : {QByteArray("fake:hang"), QByteArray("fake:die")}) {
            for (int jobs : {1, 4}) {
                for (const Case &c : cases) {
                    QTest::addRow("%s, %s, %d ExifTool%s", fault.constData() + 5, c.name, jobs,
                                  jobs == 1 ? "" : "s")
                        << fault << jobs << c.photos << c.hangs << c.firstNotReached;
                }
            }
        }
    }

    // A silent ExifTool, or one that ends, costs the photo it stopped on, not its neighbours or
    // the rest of the run: it is ended and a fresh one goes on; when fresh ones hang or end as
    // well, the run ends and says why. The batch read that stopped costs one time limit (or
    // ending), each photo that hangs one more.
    void exifToolHangs()
    {
        QFETCH(QByteArray, fault);
        QFETCH(int, jobs);
        QFETCH(int, photos);
        QFETCH(QList<int>, hangs);
        QFETCH(int, firstNotReached);
        QTemporaryDir dir(tempDirTemplate());
        QTemporaryDir logDir(tempDirTemplate());
        const QString log = logDir.filePath(QStringLiteral("commands.log"));
        qputenv("WAYFIX_FAKE_LOG", QFile::encodeName(log));
        QMap<int, QByteArray> replies;
        for (int k : hangs)
            replies.insert(k, fault + '\n');
        const bool dies = fault == "fake:die";
        const QString problem = message(dies ? ProblemExifToolEnded : ProblemNoAnswer);
        const QStringList files = fakeReplyFiles(dir.path(), replies, photos);
        const Snapshot before = takeSnapshot(dir.path());

        const QList<pid_t> earlier = childProcesses({"fakeexiftool"});
        View view;
        QList<pid_t> alive;
        {
            EnginePool pool(jobs,
                            std::make_unique<ExifToolProcess>(300, QStringLiteral(FAKE_EXIFTOOL)));
            QVERIFY(!pool.version().isEmpty());
            run(files, pool, view);
            // One for the batch read that hung, one for each photo that hung.
            const int reachedHangs = int(std::count_if(hangs.begin(), hangs.end(), [&](int k) {
                return firstNotReached < 0 || k < firstNotReached;
            }));
            QCOMPARE(dies ? pool.exifToolEndings() : pool.exifToolTimeouts(), reachedHangs + 1);
            QCOMPARE(dies ? pool.exifToolTimeouts() : pool.exifToolEndings(), 0);
            QVERIFY(pool.exifToolRunning());
            alive = newChildren({"fakeexiftool"}, earlier);
        }
        qunsetenv("WAYFIX_FAKE_LOG");
        // Only those in use are left: each hung one was ended when it was given up.
        QCOMPARE(alive.size(), jobs);

        const int reached = firstNotReached < 0 ? int(files.size()) : firstNotReached;
        QCOMPARE(view.results.size(), files.size());
        QStringList expectedWritten;
        for (int k = 0; k < files.size(); ++k) {
            const GeotagFileResult &result = view.results[k];
            QCOMPARE(result.path, files[k]);
            if (k >= reached) {
                QCOMPARE(result.outcome, GeotagOutcome::NotReached);
            } else if (hangs.contains(k)) {
                QCOMPARE(result.outcome, GeotagOutcome::Failed);
                QCOMPARE(result.problem, problem);
            } else {
                QVERIFY(result.problem != problem);
                QVERIFY(result.reason != SkipReason::NoDate);
                expectedWritten << files[k];
            }
        }
        if (firstNotReached < 0) {
            QCOMPARE(view.endings, QStringList());
        } else {
            QCOMPARE(
                view.endings,
                QStringList(
                    QStringLiteral(
                        "ExifTool stopped answering: three photos in a row got no answer, even "
                        "from a freshly started ExifTool, so the run was ended. Photos not "
                        "reached: %1.")
                        .arg(files.size() - reached)));
        }
        // Every photo reached and answered was written by a fresh ExifTool; none after the end.
        // Several ExifTools write side by side, so their log is in no one order.
        QStringList written = writtenFiles(loggedCommands(log));
        written.sort();
        expectedWritten.sort();
        QCOMPARE(written, expectedWritten);
        QCOMPARE(differences(before, takeSnapshot(dir.path())), QByteArrayList());
    }

    void exifToolMissing()
    {
        QTemporaryDir dir(tempDirTemplate());
        QVERIFY(
            makeJpegs(dir.path(), {{"a.jpg", 0}, {"b.jpg", 1, true}, {"c.dcr", 2}, {"d.jpg", 3}}));
        const Snapshot before = takeSnapshot(dir.path());
        const QStringList files = scanFolder(dir.path());
        QCOMPARE(files.size(), 4);

        EnginePool pool(
            1, std::make_unique<ExifToolProcess>(5000, QStringLiteral("/nonexistent/exiftool")));
        View view;
        const int skipped = run(files, pool, view);

        QCOMPARE(skipped, 4);
        QCOMPARE(finishedText(skipped), QStringLiteral("Finished (skipped 4 files)."));
        QVERIFY(pool.version().isEmpty());
        QVERIFY(view.asked.isEmpty());
        // Nothing is waited for: no command is even sent.
        QCOMPARE(pool.exifToolTimeouts(), 0);
        QCOMPARE(differences(before, takeSnapshot(dir.path())), QByteArrayList());
    }

    void photoFails_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("skipped");
        // Gone when its turn comes.
        QTest::newRow("deleted before its turn") << int(DeletedBeforeTurn) << 1;
        // Gone between reading and writing: writes are not checked, so it is not skipped; it
        // must not come back.
        QTest::newRow("deleted while its question is open") << int(DeletedWhileAsked) << 0;
        // Looks write-protected too: the user lets it be changed, then it cannot be read.
        QTest::newRow("unreadable") << int(Unreadable) << 1;
    }

    void photoFails()
    {
        QFETCH(int, fault);
        QFETCH(int, skipped);
        if (fault == Unreadable && ::geteuid() == 0)
            QSKIP("permissions do not stop root from reading");
        QTemporaryDir dir(tempDirTemplate());
        QList<PhotoSpec> specs;
        for (int i = 0; i < 5; ++i) {
            // A position of its own makes the run ask before overwriting it.
            const bool hasGps = fault == DeletedWhileAsked && i == 2;
            specs << PhotoSpec {QStringLiteral("g%1.jpg").arg(i + 1), i, hasGps};
        }
        QVERIFY(makeJpegs(dir.path(), specs));
        FolderState before = capture(dir.path());
        const QStringList files = scanFolder(dir.path());
        const QString third = files[2];

        View view;
        if (fault == DeletedBeforeTurn) {
            // The run decides a photo or two ahead of its reports: once the first is reported,
            // the third has not had its turn.
            view.onProgress = [&](int k) {
                if (k == 1)
                    QFile::remove(third);
            };
        } else if (fault == DeletedWhileAsked) {
            view.onAsk = [&](const QString &) { QFile::remove(third); };
        } else {
            QVERIFY(QFile::setPermissions(third, {}));
        }
        EnginePool pool;
        QCOMPARE(run(files, pool, view), skipped);
        QCOMPARE(view.asked.size(), fault == DeletedBeforeTurn ? 0 : 1);
        if (fault != DeletedBeforeTurn)
            QVERIFY(view.asked[0].contains(QLatin1String("\"g3.jpg\"")));

        QList<Written> written = {{"g1.jpg", 0}, {"g2.jpg", 1}, {"g4.jpg", 3}, {"g5.jpg", 4}};
        if (fault == Unreadable) {
            // Its write protection is back as it was.
            struct stat status;
            QCOMPARE(::stat(QFile::encodeName(third).constData(), &status), 0);
            QCOMPARE(status.st_mode & 07777, mode_t(0));
            QVERIFY(QFile::setPermissions(third, QFile::ReadOwner | QFile::WriteOwner));
        } else {
            QVERIFY(!QFile::exists(third));
            before.files.remove("g3.jpg");
        }
        const QStringList problems = folderProblems(dir.path(), before, written);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // ExifTool writes through a new file beside the photo, so in such a folder every write
    // fails; unchecked, none counts as skipped, and nothing may change.
    void folderRefusesWrites()
    {
        QTemporaryDir dir(tempDirTemplate());
        QVERIFY(makeJpegs(dir.path(), {{"a.jpg", 0}, {"b.jpg", 1}, {"c.dcr", 2}, {"d.jpg", 3}}));
        QVERIFY(makeSidecar(dir.filePath(QStringLiteral("b.jpg")),
                            dir.filePath(QStringLiteral("b.xmp"))));
        const Snapshot before = takeSnapshot(dir.path());
        const QStringList files = scanFolder(dir.path());
        QCOMPARE(files.size(), 4);
        int skipped = -1;
        Snapshot after;
        {
            WriteRefusingFolder refusing(dir.path());
            if (!refusing.refusing())
                QSKIP("cannot make a folder refuse writes here");
            EnginePool pool;
            View view;
            skipped = run(files, pool, view);
            QVERIFY(view.asked.isEmpty());
            after = takeSnapshot(dir.path());
            // Each says why in ExifTool's own words, which name the file it could not make.
            QCOMPARE(view.results.size(), files.size());
            for (const GeotagFileResult &result : std::as_const(view.results)) {
                QCOMPARE(result.outcome, GeotagOutcome::Failed);
                QVERIFY2(result.problem.contains(QLatin1String("_exiftool_tmp")) ||
                             result.problem.contains(QLatin1String(".xmp")),
                         qPrintable(result.problem));
            }
        }
        QCOMPARE(skipped, 0);
        QCOMPARE(finishedText(skipped), QStringLiteral("Finished."));
        QCOMPARE(differences(before, after), QByteArrayList());
    }

    void hostileTrack_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("cutAfter");
        QTest::addColumn<int>("points");  // the first points of the document kept; -1: any

        QTest::newRow("200 MB of random bytes") << int(RandomBytes) << QByteArray() << 0;
        QTest::newRow("16 MB of NUL bytes") << int(NulBytes) << QByteArray() << 0;
        // A cut point is lost, those before it are kept.
        QTest::newRow("cut in a start tag")
            << int(CutShort) << QByteArray("<trkpt lat=\"-22.9\" lo") << 3;
        QTest::newRow("cut in an attribute value")
            << int(CutShort) << QByteArray("<trkpt lat=\"-22") << 3;
        QTest::newRow("cut in a time") << int(CutShort) << QByteArray("10:03:0") << 3;
        QTest::newRow("cut after a time") << int(CutShort) << QByteArray("10:03:00Z</time>") << 3;
        QTest::newRow("cut in an end tag")
            << int(CutShort) << QByteArray("10:03:00Z</time></trk") << 3;
        QTest::newRow("cut after a point")
            << int(CutShort) << QByteArray("10:03:00Z</time></trkpt>") << 4;
        QTest::newRow("point in 100,000 nested elements")
            << int(NestedElements) << QByteArray() << 1;
        QTest::newRow("100,000 nested points") << int(NestedPoints) << QByteArray() << -1;
        QTest::newRow("8 MB attribute value") << int(HugeAttribute) << QByteArray() << 3;
        QTest::newRow("entities expanding to 10 GB") << int(EntityExpansion) << QByteArray() << -1;
    }

    void hostileTrack()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, cutAfter);
        QFETCH(int, points);
        QTemporaryDir dir(tempDirTemplate());
        const QString path = dir.filePath(QStringLiteral("hostile.gpx"));
        QElapsedTimer timer;
        timer.start();
        QVERIFY(writeHostile(Hostile(kind), cutAfter, path));
        const qint64 writing = timer.restart();

        Track track;
        {
            // Guards against a hang, not a speed goal.
            Watchdog watchdog(60);
            GpxReader loader(utcSettings(), QTimeZone::utc());
            QVERIFY(loader.openFile(path));
            loader.loadTrack(track);
        }
        const qint64 loading = timer.elapsed();
        QFile::remove(path);
        qInfo("written in %lld ms, loaded in %lld ms, %zu points", writing, loading, track.size());

        const auto earlier = [](const TrackPoint &a, const TrackPoint &b) {
            return compareTrackPoints(a, b) < 0;
        };
        QVERIFY(std::is_sorted(track.begin(), track.end(), earlier));
        QVERIFY(std::all_of(track.begin(), track.end(),
                            [](const TrackPoint &point) { return point.time != 0; }));
        if (points >= 0)
            QCOMPARE(int(track.size()), points);
        if (kind == CutShort) {
            for (int i = 0; i < points; ++i)
                QCOMPARE(QByteArray::fromStdString(track[i].lat), TrackLats[i]);
        }
    }

    // Names ExifTool could take for options, comments or argument-file escapes, or that break
    // an argument line; all in one run. One name is not UTF-8: the program cannot name it, so
    // it must be skipped and nothing written in its place.
    void awkwardNames()
    {
        const QStringList names = {"line\nbreak.jpg",
                                   "cr\rreturn.jpg",
                                   "nl\n{ready}\n.jpg",
                                   "-o.jpg",
                                   "-overwrite_original.jpg",
                                   "-@.jpg",
                                   "-execute.jpg",
                                   "#x.jpg",
                                   "#[CSTR]x.jpg",
                                   "a\"b.jpg",
                                   "it's.jpg",
                                   "back\\slash.jpg",
                                   "break\nand\\n.jpg",
                                   " leading space.jpg",
                                   "trailing space .jpg",
                                   "tab\tname.jpg",
                                   "Zürich 東京.jpg"};
        QTemporaryDir dir(tempDirTemplate());
        QList<PhotoSpec> specs;
        QList<Written> written;
        for (int i = 0; i < names.size(); ++i) {
            specs << PhotoSpec {names[i], i % SpotCount};
            written << Written {names[i], i % SpotCount};
        }
        specs << PhotoSpec {"latin1.jpg", 5};
        QVERIFY(makeJpegs(dir.path(), specs));
        const RawFile latin1(QFile::encodeName(dir.path()) + "/caf\xe9.jpg");
        QVERIFY(::rename(QFile::encodeName(dir.filePath("latin1.jpg")).constData(),
                         latin1.path.constData()) == 0);
        const FolderState before = capture(dir.path());
        // Qt lists such a name with a replacement character, or (6.4) not at all; the run can
        // only be handed the name Qt makes of it.
        QStringList files = scanFolder(dir.path());
        files.removeAll(latin1.qtPath);
        QCOMPARE(files.size(), names.size());
        files.insert(files.size() / 2, latin1.qtPath);

        EnginePool pool;
        View view;
        const int skipped = run(files, pool, view);
        QCOMPARE(skipped, 1);
        QCOMPARE(finishedText(skipped), QStringLiteral("Finished (skipped 1 file)."));
        QVERIFY(view.asked.isEmpty());
        const QStringList problems = folderProblems(dir.path(), before, written);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // ExifTool reads a name holding a line break in its C-string form, in which "$" and "@"
    // come out with a backslash before them: such a name is not handed over at all. The photo
    // is skipped for its name, with the reason, and the look-alike its name would become stays
    // untouched.
    void lineBreakWithDollarOrAt_data()
    {
        QTest::addColumn<QString>("character");
        QTest::newRow("$") << "$";
        QTest::newRow("@") << "@";
    }

    void lineBreakWithDollarOrAt()
    {
        QFETCH(QString, character);
        const QString photo = QStringLiteral("to\n") + character + QStringLiteral("x.jpg");
        const QString lookAlike = QStringLiteral("to\n\\") + character + QStringLiteral("x.jpg");
        QTemporaryDir dir(tempDirTemplate());
        QVERIFY(makeJpegs(dir.path(), {{photo, 1}, {lookAlike, 2}}));
        const FolderState before = capture(dir.path());

        EnginePool pool;
        View view;
        QCOMPARE(run({dir.filePath(photo)}, pool, view), 1);
        QCOMPARE(view.results.size(), 1);
        QCOMPARE(view.results[0].outcome, GeotagOutcome::Skipped);
        QCOMPARE(view.results[0].reason, SkipReason::BadName);
        QCOMPARE(view.results[0].problem, message(ProblemNameNotPassable));
        const QStringList problems = folderProblems(dir.path(), before, {});
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // Sidecars whose descriptions hold marker lines like those that end ExifTool's answers,
    // read in one batch with their neighbours: every photo still gets its own reading, so each
    // sidecar gets its own photo's position.
    void markerLinesInASidecar()
    {
        QTemporaryDir dir(tempDirTemplate());
        QList<PhotoSpec> specs;
        for (int i = 0; i < 6; ++i)
            specs << PhotoSpec {QStringLiteral("s%1.jpg").arg(i + 1), i};
        QVERIFY(makeJpegs(dir.path(), specs));
        QByteArray forged = "first line\n{ready}\n";
        for (int n = 1; n <= 40; ++n)
            forged += "{ready" + QByteArray::number(n) + "}\n";
        forged += "last line";
        QTemporaryFile argFile(SharedTemp + QStringLiteral("/wayfix-runfaults-args-XXXXXX"));
        QVERIFY(argFile.open());
        QList<Written> written;
        for (int i = 0; i < specs.size(); ++i) {
            const QString photo = dir.filePath(specs[i].name);
            const QString sidecar = photo.chopped(4) + QStringLiteral(".xmp");
            QVERIFY(makeSidecar(photo, sidecar));
            written.append({QFileInfo(sidecar).fileName(), i});
            // The date comes from the sidecar alone: a reading taken for another's shows.
            argFile.write("-overwrite_original\n-EXIF:all=\n" + QFile::encodeName(photo) +
                          "\n-execute\n");
            if (i % 2 == 0) {
                argFile.write("-overwrite_original\n-E\n-XMP-dc:Description=" +
                              forged.replace('\n', "&#xa;") + '\n' + QFile::encodeName(sidecar) +
                              "\n-execute\n");
                forged.replace("&#xa;", "\n");
            }
        }
        argFile.close();
        exifToolOutput({QStringLiteral("-q"), QStringLiteral("-@"), argFile.fileName()});
        QVERIFY(exifToolText({QStringLiteral("-b"), QStringLiteral("-XMP-dc:Description"),
                              dir.filePath(QStringLiteral("s1.xmp"))})
                    .contains(QStringLiteral("\n{ready7}\n")));
        const FolderState before = capture(dir.path());

        EnginePool pool;
        View view;
        QCOMPARE(run(scanFolder(dir.path()), pool, view), 0);
        for (const GeotagFileResult &result : std::as_const(view.results))
            QCOMPARE(result.outcome, GeotagOutcome::Written);
        const QStringList problems = folderProblems(dir.path(), before, written);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // Writes go to the photo or its sidecar; the program's own scratch files only to its private
    // temporary folder. Nothing else in the photo's folder, its parent or the temporary folder
    // may appear or change.
    void writesStayInPlace()
    {
        QTemporaryDir base(tempDirTemplate());
        QVERIFY(QDir(base.path()).mkdir(QStringLiteral("photos")));
        const QString folder = base.filePath(QStringLiteral("photos"));
        // A photo, one with a sidecar, a sidecar-only format and a RAW file (both JPEGs under
        // another name, so ExifTool seeds their new sidecars), one outside the track and one
        // without a date.
        QVERIFY(makeJpegs(folder, {{"a.jpg", 0},
                                   {"b.jpg", 1},
                                   {"c.dcr", 2},
                                   {"d.nef", 3},
                                   {"e.jpg", OutsideTrack},
                                   {"f.jpg", NoDate}}));
        QVERIFY(makeSidecar(folder + QStringLiteral("/b.jpg"), folder + QStringLiteral("/b.xmp")));
        const FolderState before = capture(folder);
        const Snapshot parentBefore = takeSnapshot(base.path());
        const Snapshot tempBefore = takeSnapshot(QDir::tempPath());
        const QStringList files = scanFolder(folder);
        QCOMPARE(files.size(), 6);

        int skipped = -1;
        {
            EnginePool pool;
            View view;
            skipped = run(files, pool, view, true);
            QVERIFY(view.asked.isEmpty());
        }
        QCOMPARE(skipped, 2);
        const Snapshot parentAfter = takeSnapshot(base.path());
        const Snapshot tempAfter = takeSnapshot(QDir::tempPath());

        const QList<Written> written = {{"a.jpg", 0}, {"b.xmp", 1}, {"c.xmp", 2}, {"d.xmp", 3}};
        const QStringList problems = folderProblems(folder, before, written);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        QByteArrayList inParent;
        for (const Written &file : written)
            inParent << "photos/" + QFile::encodeName(file.name);
        QCOMPARE(differences(parentBefore, parentAfter), inParent);
        // The engine's private folder went with it.
        QCOMPARE(differences(tempBefore, tempAfter), QByteArrayList());
    }
};

int main(int argc, char *argv[])
{
    // Each metadata engine makes its private temporary folder on first use: TMPDIR must name a
    // folder of this test's own before any engine is made.
    SharedTemp = QDir::tempPath();
    QTemporaryDir temp(SharedTemp + QStringLiteral("/wayfix-runfaults-tmpdir-XXXXXX"));
    if (!temp.isValid())
        qFatal("cannot make a temporary folder");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));

    QCoreApplication app(argc, argv);
    TestRunFaults test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_runfaults.moc"
