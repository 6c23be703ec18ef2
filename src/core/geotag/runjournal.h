#pragma once

#include "metadata/writejournal.h"

#include <QDateTime>
#include <QFile>
#include <QJsonObject>
#include <QString>

#include <memory>
#include <mutex>

// Where the journals of writing runs are kept: "Quorvel/Wayfixer/runs" in the user's data
// folder (XDG_DATA_HOME, else ~/.local/share).
QString runJournalFolder();

// What a journal's first line says: the format's name and version.
inline constexpr char RunJournalFormat[] = "Wayfixer run journal";
inline constexpr int RunJournalVersion = 1;
// A journal's file name ends so; the name before it is the run's.
inline constexpr char RunJournalSuffix[] = ".wfrun";

// The journal of one writing run: a first line naming the format, then a line per write with
// what it changes as it was (WriteBefore), and a line with the target as the write left it.
// Each line is JSON, complete in itself and on disk (fsync) before the write is made, so a
// run cut short leaves every line before the cut readable. The file is made in the folder on
// the first write: a run that writes nothing leaves none.
class RunJournal : public WriteJournal {
public:
    RunJournal(const QString &journalFolder, const QString &photoFolder,
               const QDateTime &started = QDateTime::currentDateTime());
    ~RunJournal() override;

    bool before(const WriteBefore &write, qint64 &id, QString &problem) override;
    void after(qint64 id, const QString &target, const FileStamp &stamp) override;

    // The journal's path; empty until the first write.
    QString path() const;

private:
    bool open(QString &problem);
    bool append(const QJsonObject &record, QString &problem);

    mutable std::mutex m_mutex;
    const QString m_folder;
    const QString m_photoFolder;
    const QDateTime m_started;
    std::unique_ptr<QFile> m_file;
    qint64 m_nextId = 1;
};

// A file's stamp as a journal line holds it, and back; a missing or bad one reads as Missing.
QJsonObject stampToJson(const FileStamp &stamp);
FileStamp stampFromJson(const QJsonObject &object);
// Appends the line, and waits until it is on disk.
bool appendJournalLine(QFile &file, const QJsonObject &record, QString &problem);
