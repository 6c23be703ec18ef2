#pragma once

#include "exiftool/exiftoolprocess.h"
#include "metadata/sidecarowner.h"
#include "metadata/taglist.h"
#include "metadata/writejournal.h"
#include "time/serialdate.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QTemporaryDir;

// The read a write into the photo itself makes first, of the further alternatives of its tag
// keys (a tag written only where the file has it): the argument lines it was made with and the
// tags it found.
struct AlternativesReading {
    QString arguments;
    TagList tags;
};

// What a read asks for: tag keys as in metadata/tagkeys.h, alternatives joined by ",".
struct ReadKeys {
    QStringList keys;
    // False asks ExifTool to scan the maker notes too.
    bool fast = true;
    // Read QuickTime files past their media data, where a camera's movie header often lies:
    // ExifTool's fastest reading stops there. Costs the maker notes' scan too.
    bool pastMediaData = false;
};

// Where a read's tags came from.
enum class MetadataSource { None, Photo, Sidecar };

// One photo's read.
struct PhotoReading {
    // The photo's tags with its sidecar's laid over them: the sidecar wins.
    TagList tags;
    // Sidecar when the sidecar's dump held anything; Photo when only the photo's EXIF, IPTC or
    // XMP tags were found.
    MetadataSource source = MetadataSource::None;
    // The sidecar read, empty for none.
    QString sidecar;
    // The sidecar's dump held tags.
    bool hasXmp = false;
    // ExifTool's reply lines to the last command of the read: the sidecar's dump when one was
    // read, else the photo's reply.
    QStringList output;
    std::optional<AlternativesReading> alternatives;
    // ExifTool ran out of time on it, or ended on it: nothing read of it is to be trusted.
    bool unanswered = false;
    // It was ExifTool's end (killed, say) rather than the time limit.
    bool exifToolEnded = false;
};

// A file to read ahead, and whether the alternatives of a write into it are read too.
struct ReadRequest {
    QString file;
    bool alternatives = false;
    // A sibling's sidecar is not read.
    SidecarOwner sidecarOwner = SidecarOwner::Photo;
};

// Tag keys and the value each is set to, in order. The first alternative of each key is always
// written, the others only where the file has the tag.
using Assignments = QList<std::pair<QString, QString>>;

struct WriteResult {
    // ExifTool reports the file updated, or there was nothing to write.
    bool written = false;
    // Why not, when not written.
    QString problem;
    // The file written: the photo or its sidecar.
    QString target;
    // ExifTool's reply to the write.
    QStringList output;
    // A command of the write ran out of time, or ExifTool ended on it; nothing was sent after
    // that command.
    bool unanswered = false;
    // It was ExifTool's end (killed, say) rather than the time limit.
    bool exifToolEnded = false;
    // ExifTool's temporary file an earlier run left in the way, removed before the write.
    QString leftoverRemoved;
};

// The program's only access to photo metadata: builds ExifTool's argument lines for each
// command, runs it through the ExifTool process and hands back what came of it. A read and a
// write share nothing; only ExifTool itself and its time-outs are kept between calls.
class MetadataEngine {
public:
    // A hung ExifTool, or one that ended on its own, is started afresh; when this many fresh ones
    // hang or end one after the other, the problem is not the photos', and what was to follow is
    // given up.
    static constexpr int MaxUnansweredInARow = 3;

    // Starts ExifTool (the installed one unless a process is given) and waits for its version.
    explicit MetadataEngine(std::unique_ptr<ExifToolProcess> process = {});
    virtual ~MetadataEngine();
    MetadataEngine(const MetadataEngine &) = delete;
    MetadataEngine &operator=(const MetadataEngine &) = delete;

    // Reads the keys' tags of the file, then its sidecar's, which win; a sibling's sidecar is
    // not read.
    PhotoReading read(const QString &file, const ReadKeys &keys,
                      SidecarOwner sidecarOwner = SidecarOwner::Photo);

    // Reads many files, each exactly as read would, and for the requests that say so the
    // alternatives write would read for a write into the file itself with
    // alternativesArguments (none for a file with a sidecar: writes go there). A batch goes to
    // ExifTool in one round trip: one command naming all its files for the photo reads and one
    // for the alternatives (split by ExifTool's file headers), and one per sidecar. When the
    // answer does not follow the names, the files go one command each; when it runs out of
    // time, those answered before the hang are kept and the rest go one command each, so only
    // a photo that hangs alone goes unanswered. Files whose names cannot be handed over that
    // way are read alone. One reading per request, in order.
    std::vector<PhotoReading> readAhead(const QList<ReadRequest> &requests, const ReadKeys &keys,
                                        const QString &alternativesArguments = {});
    // The argument lines of write's read of a file written in place for these assignments;
    // empty when it makes none.
    static QString alternativesArguments(const Assignments &assignments);
    // What write reads of a file written in place before writing these assignments.
    AlternativesReading readAlternatives(const QString &file, const Assignments &assignments);

    // Writes the assignments into the file chosen by chooseWriteTarget: the photo, or its XMP
    // sidecar (made first when missing), with the tag names rewritten to XMP. A reading made
    // ahead (readAhead) stands in for the read of the further alternatives when the write goes
    // into the photo itself and it was made with the same arguments. Nothing is written when
    // the photo is a link, something that is no file bears its sidecar's name, or anything
    // bears the name of ExifTool's temporary file, except a file of this user's last changed
    // before leftoversBeforeNs (nanoseconds since the epoch): one an ended run left, which is
    // removed first. With a journal, what the write changes (the tags it sets, as they were, or
    // the sidecar it makes) is recorded there before ExifTool is handed the file, and the file's
    // state after it; a write the journal cannot record is not made.
    WriteResult write(const QString &file, const Assignments &assignments, bool forceSidecar,
                      const AlternativesReading *readAhead = nullptr,
                      SidecarOwner sidecarOwner = SidecarOwner::Photo, qint64 leftoversBeforeNs = 0,
                      WriteJournal *journal = nullptr);

    // Sets the tags of the file itself (a photo or a sidecar) back to the values given, removing
    // those given none: what undoes a journaled write. A name that is not a plain "Group:Tag"
    // is refused, so nothing from a journal becomes an option of its own.
    WriteResult restore(const QString &file, const QList<TagBefore> &tags);

    const QString &version() const { return m_version; }
    // Without ExifTool every reply is empty: no photo has a date or a position.
    bool exifToolRunning() const;
    // How many commands have run out of time so far. ExifTool is started afresh after each,
    // so the next command is answered by one that is not stuck.
    int exifToolTimeouts() const { return m_timeouts; }
    // How many commands ExifTool ended on, or found it ended, so far; a fresh one is started
    // after each.
    int exifToolEndings() const { return m_endings; }
    // Ends ExifTool and waits until it has gone; every reply is empty from then on.
    void stopExifTool();

    // The engine's own temporary folder for copies under plain names, with a final "/": made
    // on first use, private to this user and process, removed with the engine. Fixed names in
    // a shared folder could be planted in advance as links to other files.
    QString tempFolder();

private:
    // Reads the requests from first on in one batch; returns the index of the first not read.
    qsizetype readBatch(const QList<ReadRequest> &requests, qsizetype first, const ReadKeys &keys,
                        const QString &alternativesArguments, std::vector<PhotoReading> &readings);
    QByteArray runExifTool(const QString &filename, const QByteArray &args);
    // Starts a fresh ExifTool in place of one found ended since the last command, before the
    // next is handed to it: no photo was in its hands.
    void replaceEnded();
    // After a command: starts a fresh ExifTool when it ran out of time or ended; true then.
    bool recoverFromCommand();
    QStringList runCommand(const QString &filename, const QString &args);
    QString copyUnderPlainName(const QString &file, const QString &extension);
    // The tags of the file as they are, for each name given (absent ones without a value);
    // false when ExifTool did not answer about the file.
    bool readBefore(const QString &file, const QStringList &names, QList<TagBefore> &tags);
    // Sends the entries ("name=value") to ExifTool for workFile, puts a copy back over realFile
    // when given, and fills in result.
    void sendWrite(const QString &workFile, const QString &realFile, QStringList mainTags,
                   QStringList optTags, WriteResult &result);

    std::unique_ptr<ExifToolProcess> m_process;
    int m_timeouts = 0;
    int m_endings = 0;
    QString m_version;
    std::unique_ptr<QTemporaryDir> m_tempFolder;
};
