#pragma once

#include "exiftool/exiftoolprocess.h"
#include "geotag/geotagfeedback.h"
#include "platform/writeprotection.h"
#include "time/timesettings.h"
#include "track/matchoptions.h"
#include "track/trackpoint.h"
#include "track/trackposition.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QTimeZone>

#include <atomic>
#include <functional>
#include <memory>

class MetadataEngine;

// What a run would learn of one photo, read once: everything its decision needs besides the
// track and the settings.
struct SurveyedPhoto {
    QString path;
    // The path's bytes when its name is not valid UTF-8: such a photo is never read.
    QByteArray nativePath;
    bool surveyed = false;     // read so far; false for a photo not reached yet
    bool answered = false;     // ExifTool answered the read in time
    SerialDate dateTaken = 0;  // as read, camera time before any correction
    QString offsetText;        // OffsetTimeOriginal, else OffsetTime
    bool hasPosition = false;  // GPS data worth keeping
    WriteProtection protection = WriteProtection::Writable;
    bool sidecarNameTaken = false;
    bool sidecarTarget = false;        // written to a sidecar when RAW files keep their own
    bool sidecarTargetForced = false;  // and when they are kept in sidecars
    QString sidecar;                   // the sidecar a write would go to
};

// The photos the run works on, in its order, none read yet: the unnamable ones first.
QList<SurveyedPhoto> unreadPhotos(const QStringList &files, const QList<QByteArray> &unnamable);

// Reads one photo as the run does, with the photo's own UTC offset whatever the options.
SurveyedPhoto surveyPhoto(MetadataEngine &metadata, const QString &path);

// What Start will do with a photo.
enum class PlannedAction {
    Write,              // into the photo
    WriteSidecar,       // into its XMP sidecar
    AskOverwrite,       // it has GPS data; the run asks before overwriting it
    AskWriteProtected,  // it is write-protected; the run asks before writing it
    Skip,               // no position for it, or no file to write: see the reason
    CannotWrite,        // something that is no file bears its sidecar's name
    Unreadable,         // ExifTool did not answer in time
    Pending,            // not read yet
};

struct PhotoPlan {
    PlannedAction action = PlannedAction::Pending;
    SkipReason reason = SkipReason::None;  // for Skip
    // The date taken in camera time with the clock correction, as it meets the track; 0 for none.
    SerialDate cameraTime = 0;
    // The time of the track point the position comes from, and how far the photo's time lies
    // from it, in seconds (positive when the photo is later); for a found match only.
    SerialDate trackTime = 0;
    qint64 differenceSeconds = 0;
    TrackPosition position;  // for a found match
    QString target;          // the sidecar to write to; empty for the photo itself
    // The run's questions on the way: answered no, the photo is kept as it is.
    bool asksWriteProtected = false;
    bool asksOverwrite = false;
};

// The settings a decision depends on, all of them the session's.
struct PlanSettings {
    MatchOptions options;
    TimeSettings timeSettings;
    QTimeZone localZone = QTimeZone::utc();
    bool forceSidecar = false;
};

// What the run would do with each photo, decided as the run decides it, without ExifTool.
QList<PhotoPlan> planPhotos(const QList<SurveyedPhoto> &photos, const Track &track,
                            const PlanSettings &settings);

// The outcome the run reports for a plan when every question is answered yes; a dry run's
// would-write stands for written. Pending counts as not reached.
GeotagOutcome plannedOutcome(const PhotoPlan &plan);

// Reads the photos with an ExifTool of its own on a thread of its own, so the caller's thread
// never waits for it. Its signals arrive queued in the thread that made it.
class PhotoSurvey : public QObject {
    Q_OBJECT
public:
    // Makes the survey's ExifTool process; the installed ExifTool when empty.
    using ProcessFactory = std::function<std::unique_ptr<ExifToolProcess>()>;

    explicit PhotoSurvey(ProcessFactory factory = {}, QObject *parent = nullptr);
    // Cancels a survey under way and waits for its thread.
    ~PhotoSurvey() override;

    // Starts reading the photos; a survey under way is cancelled first.
    void start(const QStringList &files);
    // Stops before the next photo: the photo being read is read to its end, then the
    // survey's ExifTool is stopped and finished() follows.
    void cancel();
    bool running() const;
    // Blocks until the thread has ended; false when it did not within the time.
    bool wait(int milliseconds);

signals:
    // The index-th of the files given to start has been read.
    void photoRead(int index, const SurveyedPhoto &photo);
    // Reading ended; by then the survey's ExifTool has stopped.
    void finished(bool cancelled);

private:
    ProcessFactory m_factory;
    QThread *m_thread = nullptr;
    std::shared_ptr<std::atomic_bool> m_cancel;
};
