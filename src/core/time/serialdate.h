#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <string_view>

// Days since 30 December 1899, the time of day as the fraction. 0 means "no date".
using SerialDate = double;

constexpr double HoursPerDay = 24;
constexpr double MinutesPerDay = 24 * 60;
constexpr double SecondsPerDay = 24 * 60 * 60;
constexpr double MSecsPerDay = SecondsPerDay * 1000;

bool isLeapYear(int year);
int daysInMonth(int year, int month);

// False for a date outside 1-9999 or a day the month does not have.
bool tryEncodeDate(int year, int month, int day, SerialDate &date);
bool tryEncodeTime(int hour, int minute, int second, SerialDate &time);
void decodeDate(SerialDate value, int &year, int &month, int &day);
void decodeTime(SerialDate value, int &hour, int &minute, int &second, int &msec);

// 0 = Sunday ... 6 = Saturday.
int dayOfWeek(SerialDate value);

// Whole milliseconds since the epoch; two values in the same millisecond give the same number.
int64_t dateTimeToMilliseconds(SerialDate value);
// -1, 0 or 1; values in the same millisecond are the same.
int compareDateTime(SerialDate a, SerialDate b);

// Adds a signed number of minutes as whole hours and remaining minutes.
SerialDate shiftMinutes(SerialDate value, int minutes);
// The date moved by whole seconds, to the millisecond; a date of 0 (none) stays 0.
SerialDate shiftSeconds(SerialDate date, int seconds);

// Reads "YYYY?MM?DD?hh?mm?ss" by character positions: the EXIF and the ISO 8601 form alike.
// Anything after the seconds (fractions, zone designators) is ignored. 0 when unreadable.
SerialDate parseDateTime(QStringView text);
SerialDate parseDateTime(std::string_view utf8);

// A track point's time, xsd:dateTime as GPX writes it: the fields as parseDateTime reads them,
// a fraction of the second kept to the millisecond, and a zone designator ("Z", "+hh:mm",
// "-hh:mm", "+hhmm", "+hh") applied, so the result is UTC. Without a designator (or with one
// that does not read as such) the time is taken as UTC already. 0 when unreadable.
SerialDate parseTrackTime(std::string_view utf8);

// "YYYY:MM:DD HH:MM:SS" as EXIF writes dates, or with other separators ("YYYY-MM-DDTHH:MM:SS"
// for ISO 8601); to the second.
QString dateTimeText(SerialDate value, QChar dateSeparator = u':', QChar between = u' ');

// The user's short date format, a blank, and the user's long time format.
QString dateTimeToDisplayText(SerialDate value);
