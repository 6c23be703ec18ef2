#pragma once

#include "platform/fileentry.h"

#include <QList>
#include <QString>

#include <optional>

// A tag a write changes, as it was before: its value as "exiftool -n" gives it, or none when the
// file did not hold it.
struct TagBefore {
    QString name;  // group and tag, "GPS:GPSLatitude"
    std::optional<QString> value;

    bool operator==(const TagBefore &) const = default;
};

// What a write is about to change, told to the journal before ExifTool is handed the file.
struct WriteBefore {
    QString photo;
    // The file written: the photo or its sidecar.
    QString target;
    // The write makes the sidecar: undoing it removes the file, so no tags are listed.
    bool createsSidecar = false;
    // The target as it was; Missing for a sidecar the write makes.
    FileStamp stamp;
    QList<TagBefore> tags;
};

// Where a writing run keeps what undoes it. Called from the pool's threads, one write at a time
// per thread.
class WriteJournal {
public:
    virtual ~WriteJournal() = default;
    // Records the write on disk before it happens. False with the reason when it could not:
    // the write is not made then, as it could not be undone.
    virtual bool before(const WriteBefore &write, qint64 &id, QString &problem) = 0;
    // The target as the write left it (written or not), so an undo can tell whether it changed
    // since.
    virtual void after(qint64 id, const QString &target, const FileStamp &stamp) = 0;
};
