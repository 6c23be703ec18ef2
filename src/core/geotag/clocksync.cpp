/*
 * Turns the time a photographed clock shows into a clock correction in whole seconds, and words
 * the user's message when none can be had. clockOffsetFromPhoto parses the shown text with the
 * local readers, reads the photo's date taken through the metadata engine, anchors a bare time of
 * day to that date and bounds the difference by MaxClockOffsetSeconds. clockSyncProblem turns each
 * failing result into a message, naming the photo's file where the result concerns it.
 */
#include "geotag/clocksync.h"

#include "metadata/metadataengine.h"
#include "metadata/tagkeys.h"
#include "metadata/tagreadings.h"
#include "time/serialdate.h"
#include "track/matchoptions.h"
#include "util/messages.h"

#include <QFileInfo>

#include <cstdint>

namespace {

// Digits only, of the given count.
bool readNumber(QStringView text, int &value)
{
    value = 0;
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
        // Digits accumulate decimally: "07" gives 0*10+0 = 0, then 0*10+7 = 7.
        value = value * 10 + (c.unicode() - u'0');
    }
    return true;
}

// "HH:MM:SS" as a time of day.
bool readTimeOfDay(QStringView text, SerialDate &time)
{
    // Only the separators and digits are checked here; whether, say, 14, 5, 9 make a valid time is
    // tryEncodeTime's answer, and its false fails the parse.
    if (text.size() != 8 || text.at(2) != u':' || text.at(5) != u':')
        return false;
    int hour = 0, minute = 0, second = 0;
    return readNumber(text.mid(0, 2), hour) && readNumber(text.mid(3, 2), minute) &&
           readNumber(text.mid(6, 2), second) && tryEncodeTime(hour, minute, second, time);
}

// "YYYY:MM:DD HH:MM:SS", the form of EXIF dates.
bool readDateTime(QStringView text, SerialDate &dateTime)
{
    if (text.size() != 19 || text.at(4) != u':' || text.at(7) != u':' || text.at(10) != u' ')
        return false;
    int year = 0, month = 0, day = 0;
    SerialDate date = 0, time = 0;
    if (!readNumber(text.mid(0, 4), year) || !readNumber(text.mid(5, 2), month) ||
        !readNumber(text.mid(8, 2), day) || !tryEncodeDate(year, month, day, date) ||
        !readTimeOfDay(text.mid(11), time))
        return false;
    // A SerialDate of a day plus one of a time of day is the moment itself.
    dateTime = date + time;
    return true;
}

}  // namespace

ClockSyncResult clockOffsetFromPhoto(MetadataEngine &metadata, const QString &photo,
                                     QStringView shownTime, int &seconds, SerialDate *takenOut)
{
    const QStringView text = shownTime.trimmed();
    SerialDate shown = 0;
    // Length alone picks the form: eight characters must be "HH:MM:SS", anything else must be the
    // 19-character full form.
    const bool timeOnly = text.size() == 8;
    if (timeOnly ? !readTimeOfDay(text, shown) : !readDateTime(text, shown))
        return ClockSyncResult::BadTime;

    const SerialDate taken =
        ::dateTaken(metadata.read(photo, {{QString::fromLatin1(DateTakenKeys)}}).tags);
    // A date taken of 0 means none could be read.
    if (taken == 0)
        return ClockSyncResult::NoDate;
    if (timeOnly) {  // on the photo's own day
        int year = 0, month = 0, day = 0;
        SerialDate date = 0;
        // The photo's date is decoded and encoded again without its time, giving its midnight, to
        // which the shown time of day is added.
        decodeDate(taken, year, month, day);
        if (!tryEncodeDate(year, month, day, date))
            return ClockSyncResult::NoDate;
        shown += date;
    }

    // Whole seconds: the date taken has none finer, and the correction takes none finer.
    const int64_t difference =
        (dateTimeToMilliseconds(shown) - dateTimeToMilliseconds(taken)) / 1000;
    // The bound holds both ways; e.g. shown 12:00:30 and taken 12:00:00 give +30, while seconds
    // stays untouched on any failure.
    if (difference > MaxClockOffsetSeconds || difference < -MaxClockOffsetSeconds)
        return ClockSyncResult::TooFar;
    seconds = int(difference);
    if (takenOut)
        *takenOut = taken;
    return ClockSyncResult::Found;
}

QString clockSyncProblem(ClockSyncResult result, const QString &photo)
{
    // Found falls through to the empty text; BadTime's text names no file.
    const QString name = QFileInfo(photo).fileName();
    switch (result) {
    case ClockSyncResult::Found:
        break;
    case ClockSyncResult::BadTime:
        return message(MsgSyncBadTime);
    case ClockSyncResult::NoDate:
        return message(MsgSyncNoDate).arg(name);
    case ClockSyncResult::TooFar:
        return message(MsgSyncTooFar).arg(name);
    }
    return {};
}
