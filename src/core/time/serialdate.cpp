/*
 * Serial dates count days from 30 December 1899 as a double, with the fraction giving the time of
 * day. The code converts them to and from calendar fields by whole-day arithmetic on the Gregorian
 * calendar. It splits a value into day and time only after rounding it to the millisecond, so the
 * two parts always agree. Text is read from fixed positions, and track times may also carry a
 * fraction and a UTC offset. Values are written back in the same field layout or in the system
 * locale's format, and a failed parse returns 0.
 */
#include "time/serialdate.h"

#include <QDate>
#include <QLocale>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace {

// 30 December 1899 counted from 1 January 1970.
constexpr int64_t EpochOffset = 25569;

// Days since 1 January 1970 of a proleptic Gregorian date (H. Hinnant's civil-date algorithm).
int64_t daysFromCivil(int64_t y, int m, int d)
{
    // The year is counted from March, so the leap day falls at its end. Traced for 1 January 1970:
    // y 1969, era 4, yoe 369, doy 306, doe 135080, and 584388 + 135080 - 719468 = 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(int64_t z, int64_t &y, int &m, int &d)
{
    z += 719468;
    // Adding 719468 moves day 0 to the March that starts year 0. The era then comes from floor
    // division, so days before that March land in the right 400-year block.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the March-based year before, so one is added back.
    y = yoe + era * 400 + (m <= 2);
}

// Decimal digits after optional leading blanks; false for anything else.
template <typename Char>
bool readDecimal(const Char *text, int length, int &value)
{
    // Only leading blanks are skipped; a field of blanks alone, or a blank after a digit, fails.
    int i = 0;
    while (i < length && text[i] == ' ')
        ++i;
    if (i == length)
        return false;
    int result = 0;
    for (; i < length; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        result = result * 10 + (text[i] - '0');
    }
    value = result;
    return true;
}

// Fields sit at fixed offsets: year 0-3, month 5-6, day 8-9, hour 11-12, minute 14-15, second
// 17-18. The characters between them are never checked, so "1970-01-01T00:00:00" and "1970:01:01
// 00:00:00" both read as 25569. An impossible date or time returns 0, the same value as midnight
// of day 0.
template <typename Char>
SerialDate parseFields(const Char *text)
{
    int year, month, day, hour, minute, second;
    if (!readDecimal(text, 4, year) || !readDecimal(text + 5, 2, month) ||
        !readDecimal(text + 8, 2, day) || !readDecimal(text + 11, 2, hour) ||
        !readDecimal(text + 14, 2, minute) || !readDecimal(text + 17, 2, second))
        return 0;
    SerialDate date, time;
    if (!tryEncodeDate(year, month, day, date) || !tryEncodeTime(hour, minute, second, time))
        return 0;
    return date + time;
}

// The day of a value, taken after rounding to the millisecond like its time of day.
int64_t wholeDays(SerialDate value)
{
    // Floor division puts ms -1 on day -1, not day 0. Rounding first keeps a value just short of
    // midnight that rounds up to 00:00:00.000 on the next day, as decodeTime shows it.
    const int64_t ms = dateTimeToMilliseconds(value);
    const int64_t perDay = int64_t(MSecsPerDay);
    return ms >= 0 ? ms / perDay : -((-ms + perDay - 1) / perDay);
}

// The locale's long time format without its zone name: track times belong to no zone.
QString timeFormatWithoutZone(const QString &format)
{
    // Quoted text is copied whole, quote marks included. Outside quotes each 't' is dropped and
    // simplified() closes the gap, so "h:mm:ss t" becomes "h:mm:ss".
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (quoted || c != QLatin1Char('t'))
            result += c;
    }
    return result.simplified();
}

}  // namespace

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // An out-of-range month gives 0 days, which makes tryEncodeDate reject every day.
    if (month < 1 || month > 12)
        return 0;
    return days[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
}

bool tryEncodeDate(int year, int month, int day, SerialDate &date)
{
    // Years outside 1 to 9999 are refused; 1 January 1970 encodes as 0 + 25569.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > daysInMonth(year, month))
        return false;
    date = double(daysFromCivil(year, month, day) + EpochOffset);
    return true;
}

bool tryEncodeTime(int hour, int minute, int second, SerialDate &time)
{
    // Second 60 is refused, so a leap second fails the whole parse.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return false;
    time = (hour * 3600 + minute * 60 + second) / SecondsPerDay;
    return true;
}

void decodeDate(SerialDate value, int &year, int &month, int &day)
{
    int64_t y;
    civilFromDays(wholeDays(value) - EpochOffset, y, month, day);
    year = int(y);
}

void decodeTime(SerialDate value, int &hour, int &minute, int &second, int &msec)
{
    // The C++ remainder keeps the dividend's sign, so a negative value is moved into the day:
    // -0.25 gives -21600000 ms, plus 86400000 is 64800000, which is 18:00 on day -1, the day
    // wholeDays gives.
    int64_t ms = dateTimeToMilliseconds(value) % int64_t(MSecsPerDay);
    if (ms < 0)
        ms += int64_t(MSecsPerDay);
    hour = int(ms / 3600000);
    minute = int(ms / 60000 % 60);
    second = int(ms / 1000 % 60);
    msec = int(ms % 1000);
}

// 0 is Sunday and 6 is Saturday: day 0 gives (0 + 6) % 7 = 6, and the outer + 7 and % 7 keep days
// before day 0 in range.
int dayOfWeek(SerialDate value)
{
    // 30 December 1899 was a Saturday.
    return int(((wholeDays(value) + 6) % 7 + 7) % 7);
}

int64_t dateTimeToMilliseconds(SerialDate value)
{
    // std::llround rounds halves away from zero; every split of a value into day and time goes
    // through this.
    return std::llround(value * MSecsPerDay);
}

int compareDateTime(SerialDate a, SerialDate b)
{
    // Values within the same millisecond compare equal, so floating-point noise below it never
    // orders them.
    const int64_t ma = dateTimeToMilliseconds(a), mb = dateTimeToMilliseconds(b);
    return ma < mb ? -1 : (ma > mb ? 1 : 0);
}

SerialDate shiftMinutes(SerialDate value, int minutes)
{
    // Zero minutes returns the value untouched. Otherwise whole hours and leftover minutes are
    // added as separate fractions of a day, with the sign applied once, so -90 and 90 minutes move
    // the value by the same amount.
    if (minutes == 0)
        return value;
    const int sign = minutes > 0 ? 1 : -1;
    const int magnitude = minutes > 0 ? minutes : -minutes;
    return value + sign * ((magnitude / 60) / HoursPerDay + (magnitude % 60) / MinutesPerDay);
}

SerialDate shiftSeconds(SerialDate date, int seconds)
{
    // 0 stands for no date and stays 0. The sum is taken in whole milliseconds, so the result lies
    // exactly on one.
    if (date == 0 || seconds == 0)
        return date;
    return double(dateTimeToMilliseconds(date) + int64_t(seconds) * 1000) / MSecsPerDay;
}

SerialDate parseDateTime(QStringView text)
{
    // Fewer than 19 characters cannot hold every field; anything after the 19th is ignored.
    if (text.size() < 19)
        return 0;
    return parseFields(text.utf16());
}

SerialDate parseDateTime(std::string_view utf8)
{
    if (utf8.size() < 19)
        return 0;
    for (size_t i = 0; i < 19; ++i) {
        // Beyond ASCII, byte positions are not character positions.
        if (static_cast<unsigned char>(utf8[i]) >= 0x80)
            return parseDateTime(
                QStringView(QString::fromUtf8(utf8.data(), qsizetype(utf8.size()))));
    }
    // Pure ASCII is read straight from the bytes.
    return parseFields(utf8.data());
}

SerialDate parseTrackTime(std::string_view utf8)
{
    const SerialDate whole = parseDateTime(utf8);
    // Beyond ASCII the fields were read by characters; what follows them is no fraction or zone.
    if (whole == 0 || utf8.size() <= 19 || std::any_of(utf8.begin(), utf8.begin() + 19, [](char c) {
            return static_cast<unsigned char>(c) >= 0x80;
        }))
        return whole;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    size_t at = 19;
    int64_t ms = 0;
    // A fraction needs '.' or ',' followed by a digit. Only four digits count, and shorter runs
    // are padded, then rounded half up: ".1234" gives (1234 + 5) / 10 = 123 ms and ".5" gives 500
    // ms. ".99996" gives 1000 ms, which the final millisecond sum carries into the next second.
    if ((utf8[at] == '.' || utf8[at] == ',') && at + 1 < utf8.size() && isDigit(utf8[at + 1])) {
        ++at;
        // Four digits round to the millisecond; more cannot change it but in ties.
        int64_t tenths = 0;
        int digits = 0;
        for (; at < utf8.size() && isDigit(utf8[at]); ++at) {
            if (digits < 4) {
                tenths = tenths * 10 + (utf8[at] - '0');
                ++digits;
            }
        }
        for (; digits < 4; ++digits)
            tenths *= 10;
        ms = (tenths + 5) / 10;
    }
    int64_t offsetMinutes = 0;
    const std::string_view zone = utf8.substr(at);
    // Text that does not start with a sign, such as Z, leaves the time as read. A sign followed by
    // any other shape, minutes of 60 or more, or more than 14 hours is ignored the same way.
    if (!zone.empty() && (zone[0] == '+' || zone[0] == '-')) {
        // +hh, +hhmm or +hh:mm, and nothing after it.
        const bool colon = zone.size() == 6 && zone[3] == ':';
        const size_t minutesAt = colon ? 4 : 3;
        const bool shape =
            (zone.size() == 3 || zone.size() == 5 || colon) && isDigit(zone[1]) &&
            isDigit(zone[2]) &&
            (zone.size() == 3 || (isDigit(zone[minutesAt]) && isDigit(zone[minutesAt + 1])));
        if (shape) {
            const int hours = (zone[1] - '0') * 10 + (zone[2] - '0');
            const int minutes =
                zone.size() == 3 ? 0 : (zone[minutesAt] - '0') * 10 + (zone[minutesAt + 1] - '0');
            if (minutes < 60 && hours * 60 + minutes <= 14 * 60)
                offsetMinutes = (zone[0] == '-' ? -1 : 1) * (hours * 60 + minutes);
        }
    }
    // With nothing to add, the parsed value is returned as is, without a round trip through
    // milliseconds.
    if (ms == 0 && offsetMinutes == 0)
        return whole;
    // The offset is subtracted to reach UTC: "12:00:00.250+02:00" gives 12:00:00.250 minus 120
    // minutes, which is 10:00:00.250.
    return double(dateTimeToMilliseconds(whole) + ms - offsetMinutes * 60000) / MSecsPerDay;
}

QString dateTimeText(SerialDate value, QChar dateSeparator, QChar between)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    decodeDate(value, year, month, day);
    decodeTime(value, hour, minute, second, msec);
    const QChar zero = u'0';
    // %2 occurs twice and arg fills every occurrence, so both date gaps take dateSeparator.
    // Milliseconds are dropped, not rounded, and ':' with ' ' gives the 19-character layout that
    // parseDateTime reads.
    return QStringLiteral("%1%2%3%2%4%5%6:%7:%8")
        .arg(year, 4, 10, zero)
        .arg(dateSeparator)
        .arg(month, 2, 10, zero)
        .arg(day, 2, 10, zero)
        .arg(between)
        .arg(hour, 2, 10, zero)
        .arg(minute, 2, 10, zero)
        .arg(second, 2, 10, zero);
}

QString dateTimeToDisplayText(SerialDate value)
{
    int year, month, day, hour, minute, second, msec;
    decodeDate(value, year, month, day);
    decodeTime(value, hour, minute, second, msec);
    const QLocale locale = QLocale::system();
    const QString timeFormat = timeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat));
    // QDate and QTime get fields already decoded with the same millisecond rounding; the
    // milliseconds show only if the locale's format asks for them.
    return locale.toString(QDate(year, month, day), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(QTime(hour, minute, second, msec), timeFormat);
}
