#pragma once

#include "exiftool/exiftoolprocess.h"
#include "metadata/taglist.h"
#include "time/serialdate.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QTemporaryDir;

// The read writeStart makes of a photo written in place, made ahead of the write: the argument
// lines it was made with and the tags it found.
struct AlternativesReading {
    QString arguments;
    TagList tags;
};

// One photo read ahead of its use (see MetadataEngine::readAhead).
struct PhotoReading {
    // What readTags leaves for the photo: its tags, its sidecar's winning.
    TagList tags;
    std::optional<AlternativesReading> alternatives;
    // ExifTool ran out of time on it: nothing read of it is to be trusted.
    bool unanswered = false;
};

// A file to read ahead, and whether the alternatives of a write into it are read too.
struct ReadRequest {
    QString file;
    bool alternatives = false;
};

// The kind of metadata source the last read found.
enum class MetadataSource { None, Normal, Sidecar, Thm, Txt };

// The program's only access to photo metadata: builds ExifTool's argument lines for each
// command, runs it through the ExifTool process, waits for the reply and keeps its tags for
// lookups.
//
// A read: initGetTags, registerGetTag for each tag key wanted, readTags, then any lookups.
// The registrations stay for further readTags calls until the next initGetTags or initSetTags.
class MetadataEngine {
public:
    // Starts ExifTool (the installed one unless a process is given) and waits for its version.
    explicit MetadataEngine(std::unique_ptr<ExifToolProcess> process = {});
    virtual ~MetadataEngine();
    MetadataEngine(const MetadataEngine &) = delete;
    MetadataEngine &operator=(const MetadataEngine &) = delete;

    void initGetTags();
    // Adds each alternative of the keys as one argument line; fast = false asks ExifTool to
    // scan the maker notes too.
    void registerGetTag(const QString &keys, bool fast);
    // Reads the registered tags of the file; true when any tag was found.
    bool readTags(const QString &filename);

    // Reads the registered tags of many files, each exactly as readTags would (the same command
    // for the photo, then for its sidecar), and for the requests that say so the alternatives
    // writeStart would read for a write into the file itself with alternativesArguments (none
    // for a file with a sidecar: writes go there). A batch goes to ExifTool in one round trip:
    // one command naming all its files for the photo reads and one for the alternatives (split
    // by ExifTool's file headers; a command per file when the answer does not follow the names
    // or runs out of time), and one per sidecar. Files whose names cannot be handed over that
    // way are read alone. One reading per request, in order. The last read's tags (tag(),
    // dateTaken() and the like) are left undefined.
    std::vector<PhotoReading> readAhead(const QList<ReadRequest> &requests,
                                        const QString &alternativesArguments = {});
    // The argument lines of writeStart's read of a file written in place for these assignments
    // (tag keys and values as registerSetTag takes them); empty when it makes none.
    static QString alternativesArguments(const QList<std::pair<QString, QString>> &assignments);

    // The last read's tags, as tag() and the others below look them up.
    const TagList &tags() const { return m_tags; }
    QString tag(const QString &keys) const;
    // The date the photo was taken, 0 when it has none that can be read.
    SerialDate dateTaken() const;
    // Degree texts such as 48° 8' 13.754" N; empty when the photo has no such coordinate.
    QString gpsLatitude() const;
    QString gpsLongitude() const;
    // Both coordinates read as degree texts: the photo has a position worth keeping.
    bool hasPosition() const;
    // Both GPS coordinate tags are there, readable or not.
    bool hasGpsTags() const;

    // Writing: initSetTags, registerSetTag for each assignment, writeStart, writeEnd. The first
    // alternative of each key is always written, the others only where the file has the tag.
    void initSetTags();
    void registerSetTag(const QString &keys, const QString &value);
    void registerTagOperation(const QString &keys, const QString &op, const QString &value);
    // Names the file to write and reads which of the further alternatives it holds. A reading
    // made ahead (readAhead) stands in for that read when the write goes into the file itself
    // and it was made with the same arguments.
    void writeStart(const QString &filename, const QString &readKeys = QString(),
                    const AlternativesReading *readAhead = nullptr);
    // Writes the registrations; ExifTool's reply is left in output(). True when ExifTool reports
    // the file updated (or nothing was registered); else writeProblem() says why not.
    bool writeEnd();
    const QString &writeProblem() const { return m_writeProblem; }

    const QString &version() const { return m_version; }
    const QStringList &output() const { return m_output; }
    const QString &fileName() const { return m_fileName; }
    MetadataSource source() const { return m_source; }
    // The last read took data from an XMP sidecar.
    bool hasXmp() const { return m_hasXmp; }
    // Without ExifTool every reply is empty: no photo has a date or a position.
    bool exifToolRunning() const;
    // How many commands have run out of time so far. ExifTool is started afresh after each,
    // so the next command is answered by one that is not stuck.
    int exifToolTimeouts() const { return m_timeouts; }
    // Ends ExifTool and waits until it has gone; every reply is empty from then on.
    void stopExifTool();

    // Keep the GPS data of RAW and HEIF files in XMP sidecars rather than in the files.
    bool forceSidecar() const { return m_forceSidecar; }
    void setForceSidecar(bool forceSidecar) { m_forceSidecar = forceSidecar; }

    // The engine's own temporary folder for copies under plain names, with a final "/": made
    // on first use, private to this user and process, removed with the engine. Fixed names in
    // a shared folder could be planted in advance as links to other files.
    QString tempFolder();

private:
    void clearResult();
    QString readArguments() const;
    static QString alternativesArguments(const QStringList &optionalTags);
    // Reads the requests from first on in one batch; returns the index of the first not read.
    qsizetype readBatch(const QList<ReadRequest> &requests, qsizetype first,
                        const QString &alternativesArguments, std::vector<PhotoReading> &readings);
    // A write into such a file goes to a copy under a plain name, so its alternatives are not
    // read ahead: nothing read of the file itself would stand in for the copy's.
    void readAlone(const QString &file, PhotoReading &reading);
    QByteArray runExifTool(const QString &filename, const QByteArray &args);
    void runCommand();
    void parseTextOutput(const QStringList &lines);
    void readSidecar(const QString &filename);

    void chooseTargetFile();
    void translateToXmp();
    void removeDuplicateTags();
    // A name the pipe's encoding cannot hold reaches ExifTool garbled, so such a file is worked
    // on as a copy under a plain name.
    bool needsTempName(const QString &fileName) const;
    void makeTempCopy();
    bool restoreFromTempCopy();

    std::unique_ptr<ExifToolProcess> m_process;
    QString m_fileName;
    // While a copy under a plain name is worked on: the real file it stands for.
    QString m_realFileName;
    bool m_fast = true;
    QString m_tagArgs;
    QString m_args;
    TagList m_tags;
    QStringList m_mainTags;  // "key=value" of each registration's first alternative
    QStringList m_optTags;   // the same for the further alternatives
    bool m_writeInSidecar = false;
    bool m_untranslatedTags = false;
    MetadataSource m_source = MetadataSource::None;
    QString m_writeProblem;
    bool m_hasXmp = false;
    bool m_forceSidecar = false;
    int m_timeouts = 0;
    QStringList m_output;
    QString m_version;
    std::unique_ptr<QTemporaryDir> m_tempFolder;
};
