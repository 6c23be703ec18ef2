#include "geotag/geotagger.h"

#include "geotag/enginepool.h"
#include "metadata/metadataengine.h"
#include "metadata/photoformats.h"
#include "metadata/sidecarrule.h"
#include "metadata/tagkeys.h"
#include "metadata/tagreadings.h"
#include "platform/fileentry.h"
#include "platform/writeprotection.h"
#include "util/decimal.h"
#include "util/messages.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace {

// One of the run's two questions, with the answer remembered once the user chose "to All" or
// closed the box.
class Question {
public:
    Question(RunQuestion question, const char *text) : m_question(question), m_text(message(text))
    {
    }

    // The next goAhead asks the user rather than repeating an answer "to All".
    bool willAsk() const { return m_ask; }

    // text, when given, words the same question for this photo.
    bool goAhead(GeotagFeedback &feedback, const QString &fileName, const char *text = nullptr,
                 const PositionChange *change = nullptr)
    {
        if (!m_ask)
            return m_answer;
        feedback.setBusyCursor(false);
        const QString quoted = u'"' + fileName + u'"';
        const QString wording = text ? message(text) : m_text;
        const qsizetype at = wording.indexOf(QStringLiteral("%s"));
        const QString asked = wording.left(at) + quoted + wording.mid(at + 2);
        const Answer result = m_question == RunQuestion::OverwriteGps
                                  ? feedback.askOverwrite(asked, change)
                                  : feedback.ask(m_question, asked);
        m_answer = result == Answer::Yes || result == Answer::YesToAll;
        m_ask = result == Answer::Yes || result == Answer::No;
        return m_answer;
    }

private:
    const RunQuestion m_question;
    const QString m_text;
    bool m_ask = true;
    bool m_answer = false;
};

// A hung or ended ExifTool is started afresh for the next photo; when fresh ones hang or end
// too, the problem is not one photo's, and the run ends instead of costing a time limit per
// photo.
constexpr int MaxUnansweredInARow = MetadataEngine::MaxUnansweredInARow;

QString key(const char *keys)
{
    return QString::fromLatin1(keys);
}

// The write's tag keys and values. gpsTime is the matched moment in UTC, or 0 for no time stamp;
// clearStamp removes a time stamp there is, which would date the new position by the old fix.
QList<std::pair<QString, QString>> positionAssignments(const TrackPosition &position,
                                                       bool toSidecar, SerialDate gpsTime,
                                                       bool clearStamp = false)
{
    QList<std::pair<QString, QString>> assignments = {
        {key(LatitudeKeys), position.latitude},   {key(LatitudeRefKeys), position.latitudeRef},
        {key(LongitudeKeys), position.longitude}, {key(LongitudeRefKeys), position.longitudeRef},
        {key(AltitudeKeys), position.altitude},   {key(AltitudeRefKeys), position.altitudeRef}};
    if (gpsTime != 0) {
        const QString stamp = dateTimeText(gpsTime);
        if (toSidecar) {
            assignments.append({key(XmpGpsDateTimeKey), stamp + u'Z'});
        } else {
            assignments.append({key(GpsDateStampKey), stamp.left(10)});
            assignments.append({key(GpsTimeStampKey), stamp.mid(11)});
            assignments.append({key(PhotoXmpGpsDateTimeKeys), stamp + u'Z'});
        }
    } else if (clearStamp) {
        if (toSidecar) {
            assignments.append({key(XmpGpsDateTimeKey), QString()});
        } else {
            assignments.append({key(GpsDateStampKey), QString()});
            assignments.append({key(GpsTimeStampKey), QString()});
            assignments.append({key(PhotoXmpGpsDateTimeKeys), QString()});
        }
    }
    return assignments;
}

// A video written in place takes its position as QuickTime GPS coordinates, "lat lon alt" in
// signed decimals, where ExifTool's own geotagging puts them; it has no GPS time stamp tag.
// No position removes them.
QList<std::pair<QString, QString>> videoPositionAssignments(const TrackPosition &position)
{
    QString coordinates;
    if (!position.latitude.isEmpty())
        coordinates = position.latitude + u' ' + position.longitude;
    if (!coordinates.isEmpty() && !position.altitude.isEmpty())
        coordinates += u' ' + position.altitude;
    QList<std::pair<QString, QString>> assignments;
    for (const char *keys : VideoGpsWriteKeys)
        assignments.append({key(keys), coordinates});
    return assignments;
}

// What removes the position and the GPS time stamp: every key written, set to nothing.
QList<std::pair<QString, QString>> removalAssignments(bool toSidecar)
{
    return positionAssignments({}, toSidecar, 0, true);
}

// The place's names in ExifTool's tags: XMP always, IPTC-IIM where the plan says so.
void appendPlaceAssignments(const PhotoPlan &plan, QList<std::pair<QString, QString>> &assignments)
{
    if (!plan.hasPlace)
        return;
    const Place &place = plan.place;
    const QString values[] = {place.city, place.region, place.country, place.countryCode};
    for (int i = 0; i < 4; ++i) {
        const QStringList names = key(PlaceKeys[i]).split(u',');
        assignments.append({names.at(0), values[i]});
        if (plan.placeInIptc)
            assignments.append({names.at(1), values[i]});
    }
}

// The tags the plan adds to the position. A tag the track gives nothing for is left alone, but
// taken away where a position is overwritten (clear): it would belong to the old fix.
void appendDetailAssignments(const QList<PlannedDetail> &details, bool clear,
                             QList<std::pair<QString, QString>> &assignments)
{
    for (const PlannedDetail &detail : details) {
        if (detail.value.isEmpty() && !clear)
            continue;
        const auto add = [&](const char *keys, const char *refKeys = nullptr,
                             const char *ref = nullptr) {
            assignments.append({key(keys), detail.value});
            if (refKeys) {
                assignments.append(
                    {key(refKeys), detail.value.isEmpty() ? QString() : QString::fromLatin1(ref)});
            }
        };
        switch (detail.tag) {
        case DetailTag::Track:
            add(GpsTrackKeys, GpsTrackRefKeys, TrueNorthRef);
            break;
        case DetailTag::Speed:
            add(GpsSpeedKeys, GpsSpeedRefKeys, KmhRef);
            break;
        case DetailTag::ImgDirection:
            add(GpsImgDirectionKeys, GpsImgDirectionRefKeys, TrueNorthRef);
            break;
        case DetailTag::Dop:
            add(GpsDopKeys);
            break;
        case DetailTag::Satellites:
            add(GpsSatellitesKeys);
            break;
        case DetailTag::MeasureMode:
            add(GpsMeasureModeKeys);
            break;
        }
    }
}

ReadKeys photoReadKeys(bool photoOffsets, bool cameras, bool places, bool videos)
{
    ReadKeys keys;
    for (const char *photoKeys : PhotoReadKeys)
        keys.keys.append(key(photoKeys));
    if (videos) {
        for (const char *videoKeys : {VideoDateKeys, VideoZoneDateKeys, VideoGpsKeys})
            keys.keys.append(key(videoKeys));
        keys.pastMediaData = true;
    }
    if (photoOffsets)
        keys.keys.append(key(PhotoOffsetKeys));
    if (cameras) {
        for (const char *cameraKeys : {CameraMakeKeys, CameraModelKeys, CameraSerialKeys})
            keys.keys.append(key(cameraKeys));
    }
    if (places) {
        for (const char *placeKeys : PlaceKeys)
            keys.keys.append(key(placeKeys));
        keys.keys.append(key(IptcPresenceKeys));
    }
    return keys;
}

// What the read tells the decision.
void takeReading(SurveyedPhoto &photo, const PhotoReading &reading)
{
    photo.surveyed = true;
    photo.answered = !reading.unanswered;
    if (photo.video) {
        photo.dateTaken = videoDateTaken(reading.tags);
        photo.videoZoneDate = videoZoneDate(reading.tags, &photo.offsetText);
    } else {
        photo.dateTaken = dateTaken(reading.tags);
        photo.offsetText = photoOffsetText(reading.tags);
    }
    photo.camera = cameraOf(reading.tags);
    photo.hasPosition = hasPosition(reading.tags);
    if (!gpsPosition(reading.tags, photo.oldLatitude, photo.oldLongitude))
        photo.oldLatitude = photo.oldLongitude = 0;
    photo.hasPlaceNames = hasPlaceNames(reading.tags);
    photo.hasIptc = hasIptc(reading.tags);
}

// Photos read with one command batch, and how many photos are read ahead of the one decided.
constexpr qsizetype ReadBatchPhotos = 24;
constexpr qsizetype ReadAheadBatches = 2;
// Writes under way per engine, at most: enough to keep each busy, few enough that a stop
// request ends the run soon.
constexpr qsizetype WritesAheadPerEngine = 2;

// What a read saw of the photo and its sidecar, taken just before it: a change on disk after
// it makes the read stale.
struct ReadStamp {
    FileStamp photo;
    FileStamp sidecar;

    bool operator==(const ReadStamp &) const = default;
};

ReadStamp readStamp(const QString &path)
{
    return {fileStamp(path), fileStamp(sidecarFor(path))};
}

// How often a photo that keeps changing is read again before it is written as last read.
constexpr int MaxReadsAgain = 3;

// One photo of the run, from its decision to its report.
struct Slot {
    SurveyedPhoto photo;
    PhotoPlan plan;
    GeotagFileResult result;
    std::optional<PhotoReading> reading;
    ReadStamp stamp;  // for the reading
    bool done = false;
    bool unanswered = false;
    bool progressShown = false;
};

// The run's photos, shared with the jobs on the pool's threads.
struct RunState {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Slot> photos;
};

}  // namespace

Geotagger::Geotagger(EnginePool &pool, GeotagFeedback &feedback)
    : m_pool(pool), m_feedback(feedback)
{
    // Until told otherwise, track times are camera times.
    m_settings.timeSettings.useLocalTime = false;
}

void Geotagger::setCameraTime(const TimeSettings &settings, const QTimeZone &localZone)
{
    m_settings.timeSettings = settings;
    m_settings.localZone = localZone;
}

int Geotagger::run(const QStringList &files, const Track &track, RunMode mode,
                   const QList<QByteArray> &unnamable)
{
    const bool writing = mode == RunMode::Write;
    // ExifTool's temporary files older than the run are what an ended run left.
    const qint64 runStartNs = QDateTime::currentMSecsSinceEpoch() * 1000000;
    const bool asking = mode != RunMode::Preview;
    const qsizetype total = files.size();
    const int firstRow = int(unnamable.size());
    PhotoDecider decider(m_settings);
    int skipped = 0;
    for (const SurveyedPhoto &photo : unreadPhotos({}, unnamable)) {
        const int row = skipped++;
        const PhotoPlan plan = decider.decide(photo, track);
        m_feedback.photoDecided(row, photo, plan);
        GeotagFileResult result;
        result.path = photo.path;
        result.nativePath = photo.nativePath;
        result.problem = message(ProblemNameNotUtf8);
        result.reason = plan.reason;
        m_feedback.fileDone(result);
    }

    Question writeProtected(RunQuestion::WriteProtected, MsgWriteProtected);
    Question overwrite(RunQuestion::OverwriteGps, MsgOverwriteGps);
    // The photo's own offsets are read whenever they may count: the preview's plans are
    // decided again when the option changes.
    const bool photoOffsets = m_settings.options.usePhotoOffset || mode == RunMode::Preview;
    // Likewise the camera, which picks the clock correction.
    const bool cameras = !m_settings.options.cameraClocks.isEmpty() || mode == RunMode::Preview;
    const bool places = m_settings.places != nullptr;
    // The write into a photo itself reads its alternatives first: read ahead with the photo.
    const bool removing = m_settings.removeGps;
    QString alternatives;
    if (writing && removing) {
        alternatives = MetadataEngine::alternativesArguments(removalAssignments(false));
    } else if (writing) {
        auto assignments = positionAssignments({}, false, m_settings.options.writeGpsTime ? 1 : 0);
        // Every tag the options add, as a plan with nothing for them clears them.
        appendDetailAssignments(plannedDetails(m_settings.options, {}, {}), true, assignments);
        alternatives = MetadataEngine::alternativesArguments(assignments);
    }
    // Removals that found nothing to remove where the decision sent them.
    std::atomic<int> nothingRemoved = 0;

    // A photo that shares its sidecar with an earlier one is read only once that one is written.
    const auto sidecarKey = [&files](qsizetype k) {
        return sidecarName(files.at(k)).toCaseFolded();
    };
    std::vector<bool> dependent(static_cast<size_t>(total), false);
    {
        QSet<QString> sidecars;
        for (qsizetype k = 0; k < total; ++k) {
            const QString sidecar = sidecarKey(k);
            dependent[size_t(k)] = sidecars.contains(sidecar);
            sidecars.insert(sidecar);
        }
    }
    // Sidecars this run makes: they belong to the photos written there, not to a sibling of the
    // same name written in place (IMG_1.JPG beside IMG_1.CR2), which a dry run finds without one.
    QSet<QString> madeSidecars;

    RunState state;
    state.photos.resize(size_t(total));
    std::vector<Slot> &states = state.photos;
    // Whatever ends the run, no job may outlive what it writes to.
    struct Idle {
        EnginePool &pool;
        ~Idle()
        {
            pool.dropReads();
            pool.waitIdle();
        }
    } idle {m_pool};

    const auto postRead = [&](const QList<qsizetype> &photos,
                              SidecarOwner owner = SidecarOwner::Photo) {
        QList<ReadRequest> requests;
        for (qsizetype k : photos) {
            const QString &path = files.at(k);
            requests.append({path,
                             !alternatives.isEmpty() && !isVideoFile(path) &&
                                 !isSidecarTarget(path, m_settings.forceSidecar, owner),
                             owner});
        }
        // Only a batch with videos asks for their tags and reads them whole.
        const bool videos = std::any_of(requests.begin(), requests.end(),
                                        [](const ReadRequest &r) { return isVideoFile(r.file); });
        m_pool.post(
            [&, photos, requests, videos](MetadataEngine &meta) {
                std::vector<ReadStamp> stamps;
                for (const ReadRequest &request : requests)
                    stamps.push_back(readStamp(request.file));
                std::vector<PhotoReading> read = meta.readAhead(
                    requests, photoReadKeys(photoOffsets, cameras, places, videos), alternatives);
                {
                    std::lock_guard lock(state.mutex);
                    for (qsizetype i = 0; i < photos.size(); ++i) {
                        Slot &slot = states[size_t(photos.at(i))];
                        slot.reading = std::move(read[size_t(i)]);
                        slot.stamp = stamps[size_t(i)];
                    }
                }
                state.changed.notify_all();
            },
            true);
    };
    qsizetype readPosted = 0;
    const auto readAhead = [&](qsizetype k) {
        const qsizetype horizon = std::min(total, k + ReadBatchPhotos * ReadAheadBatches);
        while (readPosted < horizon) {
            QList<qsizetype> photos;
            for (; readPosted < total && photos.size() < ReadBatchPhotos; ++readPosted) {
                if (!dependent[size_t(readPosted)])
                    photos.append(readPosted);
            }
            if (!photos.isEmpty())
                postRead(photos);
        }
    };

    qsizetype reported = 0;
    int unansweredInARow = 0;
    bool hung = false;
    // Reports the photos done, in file order, up to the first still under way.
    const auto report = [&] {
        for (;;) {
            Slot *slot = nullptr;
            {
                std::lock_guard lock(state.mutex);
                if (reported < total && states[size_t(reported)].done)
                    slot = &states[size_t(reported)];
            }
            if (!slot)
                return;
            if (!slot->progressShown) {
                m_feedback.showProgress(QFileInfo(slot->result.path).fileName(), int(reported + 1),
                                        int(total));
            }
            unansweredInARow = slot->unanswered ? unansweredInARow + 1 : 0;
            hung = hung || unansweredInARow == MaxUnansweredInARow;
            m_feedback.photoDecided(firstRow + int(reported), slot->photo, slot->plan);
            m_feedback.fileDone(slot->result);
            ++reported;
        }
    };
    // Reports what gets done until ready() holds (checked under the lock).
    const auto waitUntil = [&](const auto &ready) {
        for (;;) {
            report();
            std::unique_lock lock(state.mutex);
            if (ready())
                return;
            if (reported < total && states[size_t(reported)].done)
                continue;
            state.changed.wait(lock);
        }
    };
    const auto finish = [&](qsizetype k) {
        std::lock_guard lock(state.mutex);
        states[size_t(k)].done = true;
    };
    // Before a question: the earlier photos' results come first, then this one's progress.
    const auto askFor = [&](Question &question, qsizetype k, const QString &name,
                            const char *text = nullptr, const PositionChange *change = nullptr) {
        if (!asking)
            return true;
        if (question.willAsk()) {
            waitUntil([&] { return reported == k; });
            m_feedback.showProgress(name, int(k + 1), int(total));
            states[size_t(k)].progressShown = true;
        }
        const bool yes = question.goAhead(m_feedback, name, text, change);
        m_feedback.setBusyCursor(true);
        return yes;
    };

    // Photos decided whose results are still to be reported.
    const qsizetype maxDecidedAhead = WritesAheadPerEngine * m_pool.size();
    m_feedback.setBusyCursor(true);
    qsizetype k = 0;
    for (; k < total; ++k) {
        waitUntil([&] { return reported + maxDecidedAhead > k; });
        if (hung || m_feedback.stopRequested())
            break;
        readAhead(k);
        Slot &slot = states[size_t(k)];
        GeotagFileResult &result = slot.result;
        result.path = files.at(k);
        const QString path = result.path;
        const QString name = QFileInfo(path).fileName();

        // What needs no reading is decided first.
        // A photo that would make a sidecar of its own shares the one made before it, as ever.
        const bool siblings = dependent[size_t(k)] && madeSidecars.contains(sidecarKey(k)) &&
                              !sidecarMayBeCreated(path, m_settings.forceSidecar);
        slot.photo = photoBeforeRead(path, siblings ? SidecarOwner::Sibling : SidecarOwner::Photo);
        slot.plan = decider.decide(slot.photo, track);
        if (slot.plan.action == PlannedAction::CannotWrite) {
            result.outcome = GeotagOutcome::Failed;
            result.problem = message(ProblemSidecarTaken);
            finish(k);
            continue;
        }
        if (slot.plan.action == PlannedAction::Skip) {
            ++skipped;
            result.reason = slot.plan.reason;
            if (slot.photo.nameUnpassable)
                result.problem = message(ProblemNameNotPassable);
            finish(k);
            continue;
        }
        const bool clear = slot.plan.asksWriteProtected && writing;
        if (slot.plan.asksWriteProtected && !askFor(writeProtected, k, name)) {
            result.outcome = GeotagOutcome::Held;  // held back, not skipped
            finish(k);
            continue;
        }

        if (dependent[size_t(k)]) {
            waitUntil([&] { return reported == k; });
            postRead({k}, slot.photo.sidecarOwner);
        }
        PhotoReading reading;
        // A photo changed on disk since it was read ahead (another program wrote it, say) is
        // read again: the decision must rest on what is there now.
        for (int again = 0;; ++again) {
            waitUntil([&] { return states[size_t(k)].reading.has_value(); });
            if (hung)
                break;
            ReadStamp stamp;
            {
                std::lock_guard lock(state.mutex);
                reading = std::move(*slot.reading);
                slot.reading.reset();
                stamp = slot.stamp;
            }
            if (again == MaxReadsAgain || reading.unanswered || readStamp(path) == stamp)
                break;
            postRead({k}, slot.photo.sidecarOwner);
        }
        if (hung)
            break;  // ExifTool stopped answering while this photo waited
        takeReading(slot.photo, reading);
        slot.plan = decider.decide(slot.photo, track);
        const PhotoPlan &plan = slot.plan;
        result.position = plan.position;
        if (plan.action == PlannedAction::Unreadable) {
            // What came of the read may be cut short: no decision is made on it.
            result.outcome = GeotagOutcome::Failed;
            result.problem =
                message(reading.exifToolEnded ? ProblemExifToolEnded : ProblemNoAnswer);
            slot.unanswered = true;
            finish(k);
            // Reported before the next photo is decided: when it was the last straw, no photo
            // after it is handed to ExifTool.
            waitUntil([&] { return reported == k + 1; });
            continue;
        }
        if (plan.action == PlannedAction::Skip) {
            ++skipped;
            result.reason = plan.reason;
            finish(k);
            continue;
        }
        // Where the photo is and where it would go, for the question.
        PositionChange change;
        change.oldLatitude = slot.photo.oldLatitude;
        change.oldLongitude = slot.photo.oldLongitude;
        change.byHand = plan.placedByHand;
        const bool changeKnown = slot.photo.hasPosition &&
                                 parseDecimal(plan.position.latitude, change.newLatitude) &&
                                 parseDecimal(plan.position.longitude, change.newLongitude);
        if (plan.asksOverwrite &&
            !askFor(overwrite, k, name,
                    plan.asksForPlaceNamesOnly ? MsgOverwritePlaceNames : nullptr,
                    changeKnown ? &change : nullptr)) {
            ++skipped;
            result.outcome = GeotagOutcome::Kept;
            finish(k);
            continue;
        }
        result.target = plan.target;
        if (plan.hasPlace)
            result.place = placeText(plan.place);
        result.outcome = plan.removesGps
                             ? (writing ? GeotagOutcome::Removed : GeotagOutcome::WouldRemove)
                         : writing ? GeotagOutcome::Written
                                   : GeotagOutcome::WouldWrite;
        result.timeUtc = plan.timeUtc;
        if (!writing) {
            finish(k);
            continue;
        }
        const bool toSidecar = !plan.target.isEmpty();
        // Earlier writes that share this sidecar are done: a dependent photo waited for them.
        if (toSidecar && existingSidecar(path).isEmpty())
            madeSidecars.insert(sidecarKey(k));
        const SerialDate gpsTime = m_settings.options.writeGpsTime ? plan.timeUtc : 0;
        const bool clearStamp = plan.asksOverwrite && gpsTime == 0;
        const bool videoInPlace = slot.photo.video && !toSidecar;
        QList<std::pair<QString, QString>> assignments;
        if (plan.removesGps) {
            assignments =
                videoInPlace ? videoPositionAssignments({}) : removalAssignments(toSidecar);
        } else if (videoInPlace) {
            assignments = videoPositionAssignments(plan.position);
        } else {
            assignments = positionAssignments(plan.position, toSidecar, gpsTime, clearStamp);
            // QuickTime keeps a position alone: the details are EXIF's and XMP's.
            appendDetailAssignments(plan.details, plan.asksOverwrite, assignments);
        }
        appendPlaceAssignments(plan, assignments);
        const bool removal = plan.removesGps;
        m_pool.post([&, k, path, clear, removal, assignments = std::move(assignments),
                     forceSidecar = m_settings.forceSidecar, owner = slot.photo.sidecarOwner,
                     alternativesRead = std::move(reading.alternatives)](MetadataEngine &meta) {
            // The protection is lifted for this write alone.
            const bool cleared = clear && setWriteProtected(path, false);
            const WriteResult written = meta.write(path, assignments, forceSidecar,
                                                   alternativesRead ? &*alternativesRead : nullptr,
                                                   owner, runStartNs, m_journal);
            if (cleared)
                setWriteProtected(path, true);
            {
                std::lock_guard lock(state.mutex);
                Slot &done = states[size_t(k)];
                done.result.leftoverRemoved = written.leftoverRemoved;
                if (!written.written && removal && written.problem == message(ProblemUnchanged)) {
                    // The GPS data read came from the photo, not from the sidecar written.
                    done.result.outcome = GeotagOutcome::Skipped;
                    done.result.reason = SkipReason::NoGpsData;
                    ++nothingRemoved;
                } else if (!written.written) {
                    done.result.outcome = GeotagOutcome::Failed;
                    done.result.problem = written.problem;
                    done.unanswered = written.unanswered;
                }
                done.done = true;
            }
            state.changed.notify_all();
        });
    }
    // Writes under way finish; reads ahead not begun are not needed.
    m_pool.dropReads();
    waitUntil([&] { return reported == k; });
    if (hung && k < total) {
        // ExifTool stopped answering: the files from the k-th on follow as not reached.
        m_feedback.setBusyCursor(false);
        m_feedback.runEnded(message(MsgExifToolHung).arg(total - k));
        for (; k < total; ++k) {
            GeotagFileResult result;
            result.path = files.at(k);
            result.outcome = GeotagOutcome::NotReached;
            m_feedback.fileDone(result);
        }
    }
    m_feedback.setBusyCursor(false);
    return skipped + nothingRemoved.load();
}

namespace {

QString withNotWritten(const QString &text, const QStringList &notWritten)
{
    if (notWritten.isEmpty())
        return text;
    return text + u' ' +
           message(StatusNotWritten, int(notWritten.size()))
               .arg(notWritten.join(QStringLiteral(", ")));
}

}  // namespace

QString finishedText(int skipped, const QStringList &notWritten)
{
    const QString finished = skipped == 0   ? message(StatusFinished)
                             : skipped == 1 ? message(StatusSkippedOne)
                                            : message(StatusSkippedMany, skipped);
    return withNotWritten(finished, notWritten);
}

QString stoppedText(int reached, int total, int skipped, const QStringList &notWritten)
{
    const QString stopped =
        skipped == 0   ? message(StatusStopped, total).arg(reached)
        : skipped == 1 ? message(StatusStoppedSkippedOne, total).arg(reached)
                       : message(StatusStoppedSkippedMany, total).arg(reached).arg(skipped);
    return withNotWritten(stopped, notWritten);
}

QString endOfRunText(bool stopRequested, int reached, int total, int skipped,
                     const QStringList &notWritten)
{
    return stopRequested && reached < total ? stoppedText(reached, total, skipped, notWritten)
                                            : finishedText(skipped, notWritten);
}
