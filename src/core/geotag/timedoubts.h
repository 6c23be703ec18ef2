#pragma once

#include "geotag/photodecision.h"
#include "time/serialdate.h"
#include "time/timesettings.h"
#include "track/matchoptions.h"
#include "track/trackpoint.h"

#include <QString>
#include <QStringList>
#include <QTimeZone>

// "3 h 21 min", "12 min 5 s", "40 s", "2 d 4 h": a length of time, sign dropped, in its two
// largest units.
QString durationText(qint64 seconds);
// A UTC offset as photos record it: "+05:30", "-03:00".
QString utcOffsetText(int minutes);

// Why the photo's matched time may be wrong, one sentence each; none for a plan without doubts.
QStringList timeDoubtTexts(const PhotoPlan &plan);

// The zone choice and every match option not at its default, in one line, as the window and
// wayfix-cli show what a run will use. localZone names the zone of "local time"; a sync photo,
// when named, stands for the clock correction it will give; places, that place names are written.
QString settingsLine(const TimeSettings &time, const MatchOptions &options,
                     const QTimeZone &localZone, const QString &syncPhoto = {},
                     bool places = false);

// The earliest and latest of some camera times, 0 (none) left out.
struct TimeSpan {
    SerialDate first = 0;
    SerialDate last = 0;

    void add(SerialDate time);
    bool empty() const { return first == 0; }
};

// The track's span: its points are sorted by time.
TimeSpan trackSpan(const Track &track);

// Empty when the photos' times meet the track's anywhere, or either has none; otherwise the
// warning that they do not, naming both spans.
QString noOverlapText(const TimeSpan &track, const TimeSpan &photos);
