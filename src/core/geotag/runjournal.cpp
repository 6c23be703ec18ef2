/*
 * Writes a run's journal as JSON lines, each flushed and fsynced before the call returns. open()
 * makes the file lazily on the first before(), naming it by the UTC start time to the millisecond
 * plus a random hex part, and writes a header line first. before() records a write's target, stamp
 * and old tag values under a new id, and after() adds the target's stamp after the write under
 * that same id. A mutex serialises both calls, so ids rise by one per recorded write. stampToJson
 * and stampFromJson convert file stamps, keeping 64-bit numbers as strings.
 */
#include "geotag/runjournal.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr char JournalSubfolder[] = "/Quorvel/Wayfixer/runs";

// Makes the new name's entry in the folder last as well.
void syncFolder(const QString &folder)
{
    // O_DIRECTORY makes the open fail on anything but a folder; a folder that cannot be opened is
    // simply left unsynced.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

const char *kindName(EntryKind kind)
{
    switch (kind) {
    case EntryKind::File:
        return "file";
    case EntryKind::Link:
        return "link";
    case EntryKind::Other:
        return "other";
    case EntryKind::Missing:
        break;
    }
    return "missing";
}

}  // namespace

QString runJournalFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QLatin1String(JournalSubfolder);
}

QJsonObject stampToJson(const FileStamp &stamp)
{
    QJsonObject object {{"kind", QLatin1String(kindName(stamp.kind))}};
    if (stamp.kind != EntryKind::Missing) {
        // Nanoseconds since the epoch are beyond a JSON number's exact range.
        object.insert(QLatin1String("size"), QString::number(stamp.size));
        object.insert(QLatin1String("modifiedNs"), QString::number(stamp.modifiedNs));
    }
    return object;
}

FileStamp stampFromJson(const QJsonObject &object)
{
    FileStamp stamp;
    const QString kind = object.value(QLatin1String("kind")).toString();
    // An unknown or absent kind leaves the stamp's default kind, Missing, so it returns at once
    // with no size or time.
    for (EntryKind k : {EntryKind::File, EntryKind::Link, EntryKind::Other}) {
        if (kind == QLatin1String(kindName(k)))
            stamp.kind = k;
    }
    if (stamp.kind == EntryKind::Missing)
        return stamp;
    bool sizeOk = false, timeOk = false;
    stamp.size = object.value(QLatin1String("size")).toString().toLongLong(&sizeOk);
    stamp.modifiedNs = object.value(QLatin1String("modifiedNs")).toString().toLongLong(&timeOk);
    // A size or time that doesn't parse sends the whole stamp back to its default instead of
    // keeping half of it.
    if (!sizeOk || !timeOk)
        return {};
    return stamp;
}

bool appendJournalLine(QFile &file, const QJsonObject &record, QString &problem)
{
    const QByteArray line = QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n';
    // Order matters: flush moves Qt's buffer into the descriptor, and fsync then pushes it to
    // disk. A short write counts as a failure.
    if (file.write(line) != line.size() || !file.flush() || ::fsync(file.handle()) != 0) {
        problem = file.errorString();
        return false;
    }
    return true;
}

RunJournal::RunJournal(const QString &journalFolder, const QString &photoFolder,
                       const QDateTime &started)
    : m_folder(journalFolder),
      m_photoFolder(photoFolder.isEmpty() ? QString() : QFileInfo(photoFolder).absoluteFilePath()),
      m_started(started)
{
}

RunJournal::~RunJournal() = default;

QString RunJournal::path() const
{
    std::lock_guard lock(m_mutex);
    return m_file ? m_file->fileName() : QString();
}

bool RunJournal::open(QString &problem)
{
    // Once the file is open, later calls reuse it.
    if (m_file)
        return true;
    if (!QDir().mkpath(m_folder)) {
        problem = QStringLiteral("cannot make the folder \"%1\"").arg(m_folder);
        return false;
    }
    // The start time, to the millisecond, orders the runs (two runs often share a second); the
    // random part keeps apart two that share the millisecond too.
    const QString name =
        m_started.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmsszzz")) + u'-' +
        QString::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, u'0');
    auto file = std::make_unique<QFile>(m_folder + u'/' + name + QLatin1String(RunJournalSuffix));
    // NewOnly fails when the name already exists, so a clash is reported instead of overwriting
    // another run's journal.
    if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        problem = file->errorString();
        return false;
    }
    const QJsonObject header {
        {"journal", QLatin1String(RunJournalFormat)},
        {"version", RunJournalVersion},
        {"started", m_started.toOffsetFromUtc(m_started.offsetFromUtc()).toString(Qt::ISODate)},
        {"folder", m_photoFolder}};
    if (!appendJournalLine(*file, header, problem)) {
        // A file without its header line would not be read as a journal, so it is removed.
        file->remove();
        return false;
    }
    // Synced after the header, so both the file's name in the folder and its first line are on
    // disk.
    syncFolder(m_folder);
    m_file = std::move(file);
    return true;
}

bool RunJournal::append(const QJsonObject &record, QString &problem)
{
    // Called only with m_mutex held; open() and the append take no lock of their own.
    return open(problem) && appendJournalLine(*m_file, record, problem);
}

bool RunJournal::before(const WriteBefore &write, qint64 &id, QString &problem)
{
    std::lock_guard lock(m_mutex);
    QJsonArray tags;
    for (const TagBefore &tag : write.tags) {
        QJsonObject object {{"name", tag.name}};
        if (tag.value)
            object.insert(QLatin1String("value"), *tag.value);
        tags.append(object);
    }
    const qint64 next = m_nextId;
    const QJsonObject record {{"id", next},
                              {"photo", write.photo},
                              {"target", write.target},
                              {"createsSidecar", write.createsSidecar},
                              {"before", stampToJson(write.stamp)},
                              {"tags", tags}};
    if (!append(record, problem))
        return false;
    // The id is handed out only after the line is on disk, so a failed append uses up no number
    // and the next write gets the same one.
    id = next;
    ++m_nextId;
    return true;
}

void RunJournal::after(qint64 id, const QString &target, const FileStamp &stamp)
{
    std::lock_guard lock(m_mutex);
    QString problem;
    // Without this line an undo finds the target as the run left it only by its state before;
    // nothing better can be done when it cannot be written.
    append({{"id", id}, {"target", target}, {"after", stampToJson(stamp)}}, problem);
}
