#include "geotag/runundo.h"

#include "geotag/runjournal.h"
#include "metadata/metadataengine.h"
#include "platform/fileentry.h"
#include "platform/writeprotection.h"
#include "util/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>

namespace {

// A journal is read whole; one far beyond what any run writes is not ours.
constexpr qint64 MaxJournalBytes = 256 * 1024 * 1024;

bool isOurHeader(const QJsonObject &header)
{
    return header.value(QLatin1String("journal")).toString() == QLatin1String(RunJournalFormat) &&
           header.value(QLatin1String("version")).toInt() == RunJournalVersion;
}

// Reads only the first line: whether the file is one of ours.
bool isOurJournal(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = file.readLine(64 * 1024);
    return line.endsWith('\n') && isOurHeader(QJsonDocument::fromJson(line).object());
}

QList<QFileInfo> journalFiles(const QString &journalFolder)
{
    QList<QFileInfo> files;
    const QFileInfoList entries =
        QDir(journalFolder)
            .entryInfoList({u'*' + QLatin1String(RunJournalSuffix)}, QDir::Files, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (!entry.isSymLink() && isOurJournal(entry.filePath()))
            files << entry;
    }
    // Names begin with the start time: the newest last by name, first here.
    std::reverse(files.begin(), files.end());
    return files;
}

// The runs after the one undone, undone already: a file they set back is changed only by that,
// so it is still the earlier run's.
class LaterUndos {
public:
    explicit LaterUndos(const QString &journalPath) : m_journalPath(journalPath) { }

    // Whether a later run found the file as `left` and its undo left it as it is now.
    bool setBack(const QString &target, const FileStamp &left, const FileStamp &now)
    {
        if (!m_read) {
            m_read = true;
            const QFileInfo journal(m_journalPath);
            for (const QFileInfo &file : journalFiles(journal.absolutePath())) {
                if (file.fileName() <= journal.fileName())
                    continue;
                RunJournalContents contents = readRunJournal(file.filePath());
                if (contents.undone)
                    m_undos.append(std::move(contents));
            }
        }
        for (const RunJournalContents &undo : std::as_const(m_undos)) {
            if (!undo.undoneStamps.contains(target) || undo.undoneStamps.value(target) != now)
                continue;
            for (const JournalRecord &record : undo.records) {
                if (record.before.target == target)
                    return record.before.stamp == left;
            }
        }
        return false;
    }

private:
    const QString m_journalPath;
    bool m_read = false;
    QList<RunJournalContents> m_undos;
};

}  // namespace

RunJournalContents readRunJournal(const QString &path)
{
    RunJournalContents contents;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxJournalBytes)
        return contents;
    const QByteArray data = file.readAll();
    QList<QByteArray> lines = data.split('\n');
    // The last piece follows the last line feed: empty when every line is whole.
    const bool cut = !lines.constLast().isEmpty();
    lines.removeLast();
    if (lines.isEmpty())
        return contents;
    const QJsonObject header = QJsonDocument::fromJson(lines.constFirst()).object();
    if (!isOurHeader(header))
        return contents;
    contents.ours = true;
    contents.started =
        QDateTime::fromString(header.value(QLatin1String("started")).toString(), Qt::ISODate);
    contents.folder = header.value(QLatin1String("folder")).toString();
    contents.damaged = cut;
    QHash<qint64, qsizetype> byId;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QJsonParseError error;
        const QJsonObject record = QJsonDocument::fromJson(lines.at(i), &error).object();
        if (error.error != QJsonParseError::NoError || record.isEmpty()) {
            contents.damaged = true;
            break;
        }
        if (record.contains(QLatin1String("undone"))) {
            contents.undone = true;
            for (const QJsonValue &value : record.value(QLatin1String("left")).toArray()) {
                const QJsonObject left = value.toObject();
                contents.undoneStamps.insert(
                    left.value(QLatin1String("target")).toString(),
                    stampFromJson(left.value(QLatin1String("stamp")).toObject()));
            }
            continue;
        }
        const qint64 id = record.value(QLatin1String("id")).toInteger(-1);
        if (record.contains(QLatin1String("after"))) {
            if (byId.contains(id))
                contents.records[byId.value(id)].after =
                    stampFromJson(record.value(QLatin1String("after")).toObject());
            continue;
        }
        JournalRecord entry;
        entry.id = id;
        WriteBefore &before = entry.before;
        before.photo = record.value(QLatin1String("photo")).toString();
        before.target = record.value(QLatin1String("target")).toString();
        before.createsSidecar = record.value(QLatin1String("createsSidecar")).toBool();
        before.stamp = stampFromJson(record.value(QLatin1String("before")).toObject());
        for (const QJsonValue &value : record.value(QLatin1String("tags")).toArray()) {
            const QJsonObject tag = value.toObject();
            TagBefore taken {tag.value(QLatin1String("name")).toString(), std::nullopt};
            if (tag.contains(QLatin1String("value")))
                taken.value = tag.value(QLatin1String("value")).toString();
            before.tags << taken;
        }
        if (id < 0 || before.target.isEmpty() || byId.contains(id)) {
            contents.damaged = true;
            break;
        }
        byId.insert(id, contents.records.size());
        contents.records << entry;
    }
    return contents;
}

QList<RunInfo> listRuns(const QString &journalFolder)
{
    QList<RunInfo> runs;
    for (const QFileInfo &file : journalFiles(journalFolder)) {
        const RunJournalContents contents = readRunJournal(file.filePath());
        if (!contents.ours)
            continue;
        QSet<QString> photos;
        for (const JournalRecord &record : contents.records)
            photos.insert(record.before.photo);
        runs.append({file.filePath(), file.completeBaseName(), contents.started, contents.folder,
                     photos.size(), contents.undone});
    }
    return runs;
}

void pruneRuns(const QString &journalFolder, int keepDays, int keepRuns, const QDateTime &now)
{
    const QList<QFileInfo> files = journalFiles(journalFolder);
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QFileInfo &file = files.at(i);
        if (i >= keepRuns || file.lastModified().daysTo(now) > keepDays)
            QFile::remove(file.filePath());
    }
}

UndoOutcome undoRun(MetadataEngine &engine, const QString &journalPath)
{
    UndoOutcome outcome;
    const RunJournalContents contents = readRunJournal(journalPath);
    if (!contents.ours) {
        outcome.refused = message(MsgUndoNotOurs).arg(journalPath);
        return outcome;
    }
    if (contents.undone) {
        outcome.refused = message(MsgUndoAlready);
        return outcome;
    }
    outcome.damaged = contents.damaged;
    // Per target, from the last write on: whether what is there is still the run's, and the
    // state the write undone last found it in, which an earlier write must have left.
    struct Chain {
        bool ours = true;
        FileStamp laterBefore;
    };
    QHash<QString, Chain> chains;
    LaterUndos laterUndos(journalPath);
    for (auto it = contents.records.crbegin(); it != contents.records.crend(); ++it) {
        const WriteBefore &before = it->before;
        const QString &target = before.target;
        const FileStamp now = fileStamp(target);
        // A write that changed nothing (it failed, or ExifTool left the file as it was) has
        // nothing to undo: the file is to be as it found it.
        if (it->after && *it->after == before.stamp) {
            const bool asFound =
                chains.contains(target)
                    ? chains.value(target).ours && chains.value(target).laterBefore == before.stamp
                    : now == before.stamp;
            chains.insert(target, {asFound, before.stamp});
            continue;
        }
        bool ours = true;
        if (chains.contains(target)) {
            const Chain &chain = chains.value(target);
            ours = chain.ours && (!it->after || *it->after == chain.laterBefore);
        } else if (it->after) {
            ours = now == *it->after || laterUndos.setBack(target, *it->after, now);
        } else if (now == before.stamp) {
            // Cut short before ExifTool changed anything: nothing to undo.
            chains.insert(target, {true, before.stamp});
            continue;
        }
        Chain &chain = chains[target];
        chain.laterBefore = before.stamp;
        if (now.kind == EntryKind::Missing) {
            // A sidecar that never came to be has nothing to undo.
            if (!before.createsSidecar || it->after)
                outcome.missing << target;
            chain.ours = false;
            continue;
        }
        if (!ours) {
            outcome.changedSince << target;
            chain.ours = false;
            continue;
        }
        if (before.createsSidecar) {
            if (now.kind == EntryKind::File && QFile::remove(target)) {
                outcome.sidecarsRemoved << target;
            } else {
                outcome.failed.append({target, message(ProblemNotWritten)});
                chain.ours = false;
            }
            continue;
        }
        // As the run did, with the user's leave then: the protection is lifted for this write.
        const bool cleared = readWriteProtection(target) == WriteProtection::Protected &&
                             setWriteProtected(target, false);
        const WriteResult written = engine.restore(target, before.tags);
        if (cleared)
            setWriteProtected(target, true);
        if (written.written) {
            if (!outcome.restored.contains(target))
                outcome.restored << target;
        } else {
            outcome.failed.append({target, written.problem});
            chain.ours = false;
        }
    }
    // Done with: a second undo would find every file changed since. One that failed may be
    // tried again.
    // The files as the undo left them, so an earlier run can be undone after this one.
    if (outcome.failed.isEmpty()) {
        QJsonArray left;
        for (const QString &target : std::as_const(outcome.restored))
            left.append(
                QJsonObject {{"target", target}, {"stamp", stampToJson(fileStamp(target))}});
        QFile file(journalPath);
        QString problem;
        if (file.open(QIODevice::WriteOnly | QIODevice::Append))
            appendJournalLine(
                file,
                {{"undone", QDateTime::currentDateTime().toString(Qt::ISODate)}, {"left", left}},
                problem);
    }
    return outcome;
}

QStringList undoOutcomeLines(const UndoOutcome &outcome)
{
    if (!outcome.refused.isEmpty())
        return {outcome.refused};
    QStringList lines = {
        message(MsgUndoDone, int(outcome.restored.size())).arg(outcome.sidecarsRemoved.size())};
    if (outcome.damaged)
        lines << message(MsgUndoDamaged);
    for (const QString &file : outcome.changedSince)
        lines << message(MsgUndoChangedSince).arg(file);
    for (const QString &file : outcome.missing)
        lines << message(MsgUndoMissing).arg(file);
    for (const auto &[file, reason] : outcome.failed)
        lines << message(MsgUndoFailed).arg(file, reason);
    return lines;
}

QString runInfoText(const RunInfo &run)
{
    QString text = message(MsgRunInfo, int(run.photos))
                       .arg(run.started.toString(QStringLiteral("yyyy-MM-dd HH:mm")), run.folder);
    if (run.undone)
        text += u' ' + message(MsgRunUndone);
    return text;
}
