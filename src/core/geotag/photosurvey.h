#pragma once

#include "exiftool/exiftoolprocess.h"
#include "geotag/geotagfeedback.h"
#include "geotag/photodecision.h"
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

// Reads one photo as the run does, with the photo's own UTC offset whatever the options.
SurveyedPhoto surveyPhoto(MetadataEngine &metadata, const QString &path);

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
