/*
 * Identifies cameras by model and serial, and gives each camera a clock correction in seconds that
 * can change over time: a list of syncs, each pairing a camera time with an offset, is
 * interpolated by camera time. clockForCamera finds the entry for a camera, and splitCameraPrefix
 * reads a typed "camera: value". cameraClocksText and readCameraClocks turn the entries into one
 * text and back.
 */
#include "track/clockcorrection.h"

#include "track/matchoptions.h"

#include <QUrl>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdint>

QString CameraId::label() const
{
    // "#serial" without a model, "model #serial" with both, the model alone without a serial.
    if (serial.isEmpty())
        return model;
    return model.isEmpty() ? QStringLiteral("#") + serial : model + QStringLiteral(" #") + serial;
}

QList<CameraId> distinctCameras(const QList<CameraId> &cameras)
{
    QList<CameraId> distinct;
    for (const CameraId &camera : cameras) {
        // Empty and repeated identities are dropped; the rest are sorted by label, case ignored.
        if (!camera.isEmpty() && !distinct.contains(camera))
            distinct.append(camera);
    }
    std::sort(distinct.begin(), distinct.end(), [](const CameraId &a, const CameraId &b) {
        return a.label().compare(b.label(), Qt::CaseInsensitive) < 0;
    });
    return distinct;
}

int clockCorrectionAt(QList<ClockSync> syncs, SerialDate cameraTime, int fallback)
{
    if (syncs.isEmpty())
        return fallback;
    // syncs is a copy, so sorting leaves the caller's list alone; the stable sort keeps syncs with
    // equal camera times in their given order.
    std::stable_sort(syncs.begin(), syncs.end(), [](const ClockSync &a, const ClockSync &b) {
        return a.cameraTime < b.cameraTime;
    });
    const int64_t at = dateTimeToMilliseconds(cameraTime);
    // Outside the synced span, the nearest end's offset holds unchanged.
    if (syncs.size() == 1 || at <= dateTimeToMilliseconds(syncs.front().cameraTime))
        return syncs.front().offsetSeconds;
    if (at >= dateTimeToMilliseconds(syncs.back().cameraTime))
        return syncs.back().offsetSeconds;
    // The first sync strictly after the time; since the time lies inside the span, both it and the
    // one before it exist.
    const auto after =
        std::upper_bound(syncs.cbegin(), syncs.cend(), at, [](int64_t t, const ClockSync &s) {
            return t < dateTimeToMilliseconds(s.cameraTime);
        });
    const ClockSync &b = *after;
    const ClockSync &a = *(after - 1);
    const int64_t t0 = dateTimeToMilliseconds(a.cameraTime);
    const int64_t t1 = dateTimeToMilliseconds(b.cameraTime);
    if (t1 == t0)
        return b.offsetSeconds;
    // Linear between neighbours: syncs at 10:00 with 0 and at 12:00 with 120 give 60 at 11:00.
    const double f = double(at - t0) / double(t1 - t0);
    return int(std::llround(a.offsetSeconds + f * (b.offsetSeconds - a.offsetSeconds)));
}

const CameraClock *clockForCamera(const QList<CameraClock> &clocks, const CameraId &camera)
{
    const auto named = [&](const QString &text) -> const CameraClock * {
        if (text.isEmpty())
            return nullptr;
        for (const CameraClock &clock : clocks) {
            if (clock.camera.compare(text, Qt::CaseInsensitive) == 0)
                return &clock;
        }
        return nullptr;
    };
    // Order: the full label, then the model alone, then an entry with no camera as the catch-all;
    // names compare ignoring case.
    if (const CameraClock *clock = named(camera.label()))
        return clock;
    if (const CameraClock *clock = named(camera.model))
        return clock;
    for (const CameraClock &clock : clocks) {
        if (clock.camera.isEmpty())
            return &clock;
    }
    return nullptr;
}

bool splitCameraPrefix(QStringView text, bool (*isValue)(QStringView), QString &camera,
                       QString &value)
{
    if (isValue(text)) {
        camera.clear();
        value = text.toString();
        return true;
    }
    // Each colon from the left is tried, so the first split whose remainder is a value wins; a
    // colon at 0 leaves no name and is skipped.
    for (qsizetype at = text.indexOf(u':'); at > 0; at = text.indexOf(u':', at + 1)) {
        const QStringView rest = text.mid(at + 1);
        const QStringView name = text.left(at).trimmed();
        // A model has a letter; without one, "1:75" is a mistyped value, not a camera.
        const bool named =
            std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.isLetter(); });
        if (named && isValue(rest)) {
            camera = name.toString();
            value = rest.toString();
            return true;
        }
    }
    return false;
}

// CAMERA=TIME/SECONDS,TIME/SECONDS;... with the camera percent-encoded, so no name can split it.
QString cameraClocksText(const QList<CameraClock> &clocks)
{
    QStringList entries;
    for (const CameraClock &clock : clocks) {
        QStringList syncs;
        for (const ClockSync &sync : clock.syncs) {
            // A sync without a time is written as "-".
            const QString time = sync.cameraTime == 0 ? QStringLiteral("-")
                                                      : dateTimeText(sync.cameraTime, u'-', u'T');
            syncs << time + u'/' + QString::number(sync.offsetSeconds);
        }
        entries << QString::fromLatin1(QUrl::toPercentEncoding(clock.camera)) + u'=' +
                       syncs.join(u',');
    }
    return entries.join(u';');
}

QList<CameraClock> readCameraClocks(QStringView text)
{
    QList<CameraClock> clocks;
    for (const QStringView entry : text.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype at = entry.indexOf(u'=');
        if (at < 0)
            continue;
        CameraClock clock;
        clock.camera = QUrl::fromPercentEncoding(entry.left(at).toLatin1());
        bool whole = true;
        for (const QStringView part : entry.mid(at + 1).split(u',')) {
            const qsizetype slash = part.indexOf(u'/');
            // A slash at 0 would leave no time part.
            bool ok = slash > 0;
            ClockSync sync;
            if (ok) {
                sync.offsetSeconds = part.mid(slash + 1).toInt(&ok);
                ok = ok && sync.offsetSeconds >= -MaxClockOffsetSeconds &&
                     sync.offsetSeconds <= MaxClockOffsetSeconds;
            }
            const QStringView time = ok ? part.left(slash) : QStringView();
            if (ok && time != u"-") {
                sync.cameraTime = parseDateTime(time);
                ok = sync.cameraTime != 0;
            }
            // One unreadable or out-of-range sync drops the whole camera entry.
            whole = whole && ok;
            clock.syncs.append(sync);
        }
        if (whole && !clock.syncs.isEmpty())
            clocks.append(clock);
    }
    return clocks;
}
