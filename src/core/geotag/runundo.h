#pragma once

#include "metadata/writejournal.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class MetadataEngine;

// One write a journal holds, and the target as the write left it when the journal says.
struct JournalRecord {
    qint64 id = 0;
    WriteBefore before;
    std::optional<FileStamp> after;
};

// What a run's journal holds, read up to its first damaged line.
struct RunJournalContents {
    // The first line names our format and a version this program reads.
    bool ours = false;
    QDateTime started;
    QString folder;
    QList<JournalRecord> records;
    // A line could not be read (a run cut short mid-line): what came before it is kept.
    bool damaged = false;
    bool undone = false;
    // After the undo: each file set back, as it was left then.
    QHash<QString, FileStamp> undoneStamps;
};

RunJournalContents readRunJournal(const QString &path);

// A run as the list of runs names it.
struct RunInfo {
    QString path;
    // The file's name without its extension: what --undo takes.
    QString name;
    QDateTime started;
    QString folder;
    // The photos it wrote (or began to).
    qsizetype photos = 0;
    bool undone = false;
};

// Our journals in the folder, the newest first; files not ours are left out.
QList<RunInfo> listRuns(const QString &journalFolder);

// Removes our journals last changed more than keepDays days before now, and all but the
// keepRuns newest. Files not ours are never removed.
void pruneRuns(const QString &journalFolder, int keepDays, int keepRuns,
               const QDateTime &now = QDateTime::currentDateTime());

// What came of an undo.
struct UndoOutcome {
    // Why nothing was done (a journal not ours, or undone already); empty when it went ahead.
    QString refused;
    // Files whose tags were set back, and sidecars the run made that were removed.
    QStringList restored;
    QStringList sidecarsRemoved;
    // Files changed since the run (by another program, say), left alone.
    QStringList changedSince;
    // Files gone since the run, skipped.
    QStringList missing;
    // Files that could not be set back, and why.
    QList<std::pair<QString, QString>> failed;
    // The journal ended in a damaged line: the writes before it were undone.
    bool damaged = false;
};

// Undoes the run the journal records, last write first: the tags set back to what they were
// (through the engine, as a run writes them), the sidecars it made removed. A file whose size
// or modification time differs from what the run left is left alone and named; a missing one
// is skipped. The journal is then marked undone, unless a file failed and could be tried
// again. The undo itself is not journaled.
UndoOutcome undoRun(MetadataEngine &engine, const QString &journalPath);

// The outcome in lines for the user: what was done, then each file left alone, skipped or
// failed, with the reason.
QStringList undoOutcomeLines(const UndoOutcome &outcome);

// "2026-12-14 19:40  /home/me/Photos  12 photos", and " (undone)" for an undone run.
QString runInfoText(const RunInfo &run);
