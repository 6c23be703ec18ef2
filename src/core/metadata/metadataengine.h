#pragma once

#include "exiftool/exiftoolprocess.h"
#include "metadata/taglist.h"
#include "time/serialdate.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

// The kind of metadata source the last read found.
enum TMetaFileMode { mfmNone, mfmNormal, mfmSidecar, mfmThm, mfmTxt };

// The program's only access to photo metadata: builds ExifTool's argument lines for each
// command, runs it through the bridge, waits for the reply and keeps its tags for lookups.
//
// A read: InitGetTags, RegisterGetTag for each tag key wanted, ReadTags, then any lookups.
// The registrations stay for further ReadTags calls until the next InitGetTags or InitSetTags.
class TMeta {
public:
    // Starts ExifTool (the installed one unless a bridge is given) and waits for its version.
    explicit TMeta(std::unique_ptr<TETThread> bridge = {});
    virtual ~TMeta();
    TMeta(const TMeta &) = delete;
    TMeta &operator=(const TMeta &) = delete;

    void InitGetTags();
    // Adds each alternative of the keys as one argument line; fast = false asks ExifTool to
    // scan the maker notes too.
    void RegisterGetTag(const QString &keys, bool fast);
    // Reads the registered tags of the file; true when any tag was found.
    bool ReadTags(const QString &filename);

    QString GetTag(const QString &keys) const;
    // The date the photo was taken, 0 when it has none that can be read.
    TDateTime GetDateTaken() const;
    // Degree texts such as 48° 8' 13.754" N; empty when the photo has no such coordinate.
    QString GetGPSLatitude() const;
    QString GetGPSLongitude() const;
    bool HasGPS() const;

    // Writing: InitSetTags, RegisterSetTag for each assignment, WriteStart, WriteEnd. The first
    // alternative of each key is always written, the others only where the file has the tag.
    void InitSetTags();
    void RegisterSetTag(const QString &keys, const QString &value);
    void RegisterTagOperation(const QString &keys, const QString &op, const QString &value);
    // Names the file to write and reads which of the further alternatives it holds.
    void WriteStart(const QString &filename, const QString &readKeys = QString());
    // Writes the registrations; ExifTool's reply is left in Output. True when ExifTool reports
    // the file written (or nothing was registered).
    bool WriteEnd();

    const QString &Version() const { return FVersion; }
    const QStringList &Output() const { return FOut; }
    const QString &Filename() const { return FFilename; }
    TMetaFileMode MetaFileMode() const { return FMetaFileMode; }
    // Without ExifTool every reply is empty: no photo has a date or a position.
    bool ExifToolRunning() const;

    // The last read took data from an XMP sidecar.
    bool HasXMP = false;

private:
    void ClearResult();
    void RunCommand();
    void ExecuteToOutput();
    void ExecuteToStream(QByteArray &stream);
    void ParseTextOutput(const QStringList &lines);
    void ReadSidecar(const QString &filename);

    void ChooseTargetFile();
    void TranslateToXmp();
    void RemoveDuplicateTags();
    void MakeTempCopy();
    bool RestoreFromTempCopy();

    std::unique_ptr<TETThread> FETThread;
    QString FFilename;
    // While a copy under a plain name is worked on: the real file it stands for.
    QString FUnicodeFilename;
    bool FFast = true;
    QString FTagArgs;
    QString FArgs;
    TTagList FTags;
    QStringList FMainTags;  // "key=value" of each registration's first alternative
    QStringList FOptTags;   // the same for the further alternatives
    bool FWriteInSidecar = false;
    bool FUntranslatedTags = false;
    TMetaFileMode FMetaFileMode = mfmNone;
    QStringList FOut;
    QString FVersion;
};
