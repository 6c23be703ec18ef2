#include "time/serialdate.h"

#include <QDate>
#include <QLocale>
#include <QTime>

#include <cmath>

namespace {

// 30 December 1899 counted from 1 January 1970.
constexpr int64_t EpochOffset = 25569;

// Days since 1 January 1970 of a proleptic Gregorian date (H. Hinnant's civil-date algorithm).
int64_t DaysFromCivil(int64_t y, int m, int d)
{
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int64_t &y, int &m, int &d)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = yoe + era * 400 + (m <= 2);
}

// Decimal digits after optional leading blanks; false for anything else.
template <typename Char>
bool ReadDecimal(const Char *text, int length, int &value)
{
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

template <typename Char>
TDateTime ParseFields(const Char *text)
{
    int year, month, day, hour, minute, second;
    if (!ReadDecimal(text, 4, year) || !ReadDecimal(text + 5, 2, month) ||
        !ReadDecimal(text + 8, 2, day) || !ReadDecimal(text + 11, 2, hour) ||
        !ReadDecimal(text + 14, 2, minute) || !ReadDecimal(text + 17, 2, second))
        return 0;
    TDateTime date, time;
    if (!TryEncodeDate(year, month, day, date) || !TryEncodeTime(hour, minute, second, time))
        return 0;
    return date + time;
}

// The day of a value, taken after rounding to the millisecond like its time of day.
int64_t WholeDays(TDateTime value)
{
    const int64_t ms = DateTimeToMilliseconds(value);
    const int64_t perDay = int64_t(MSecsPerDay);
    return ms >= 0 ? ms / perDay : -((-ms + perDay - 1) / perDay);
}

// The locale's long time format without its zone name: track times belong to no zone.
QString TimeFormatWithoutZone(const QString &format)
{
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

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return days[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

bool TryEncodeDate(int year, int month, int day, TDateTime &date)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month))
        return false;
    date = double(DaysFromCivil(year, month, day) + EpochOffset);
    return true;
}

bool TryEncodeTime(int hour, int minute, int second, TDateTime &time)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return false;
    time = (hour * 3600 + minute * 60 + second) / SecondsPerDay;
    return true;
}

void DecodeDate(TDateTime value, int &year, int &month, int &day)
{
    int64_t y;
    CivilFromDays(WholeDays(value) - EpochOffset, y, month, day);
    year = int(y);
}

void DecodeTime(TDateTime value, int &hour, int &minute, int &second, int &msec)
{
    int64_t ms = DateTimeToMilliseconds(value) % int64_t(MSecsPerDay);
    if (ms < 0)
        ms += int64_t(MSecsPerDay);
    hour = int(ms / 3600000);
    minute = int(ms / 60000 % 60);
    second = int(ms / 1000 % 60);
    msec = int(ms % 1000);
}

int DayOfWeek(TDateTime value)
{
    // 30 December 1899 was a Saturday.
    return int(((WholeDays(value) + 6) % 7 + 7) % 7);
}

int64_t DateTimeToMilliseconds(TDateTime value)
{
    return std::llround(value * MSecsPerDay);
}

int CompareDateTime(TDateTime a, TDateTime b)
{
    const int64_t ma = DateTimeToMilliseconds(a), mb = DateTimeToMilliseconds(b);
    return ma < mb ? -1 : (ma > mb ? 1 : 0);
}

TDateTime ShiftMinutes(TDateTime value, int minutes)
{
    if (minutes == 0)
        return value;
    const int sign = minutes > 0 ? 1 : -1;
    const int magnitude = minutes > 0 ? minutes : -minutes;
    return value + sign * ((magnitude / 60) / HoursPerDay + (magnitude % 60) / MinutesPerDay);
}

TDateTime ParseDateTime(QStringView text)
{
    if (text.size() < 19)
        return 0;
    return ParseFields(text.utf16());
}

TDateTime ParseDateTime(std::string_view utf8)
{
    if (utf8.size() < 19)
        return 0;
    for (size_t i = 0; i < 19; ++i) {
        // Beyond ASCII, byte positions are not character positions.
        if (static_cast<unsigned char>(utf8[i]) >= 0x80)
            return ParseDateTime(
                QStringView(QString::fromUtf8(utf8.data(), qsizetype(utf8.size()))));
    }
    return ParseFields(utf8.data());
}

QString DateTimeToDisplayText(TDateTime value)
{
    int year, month, day, hour, minute, second, msec;
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second, msec);
    const QLocale locale = QLocale::system();
    const QString timeFormat = TimeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat));
    return locale.toString(QDate(year, month, day), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(QTime(hour, minute, second, msec), timeFormat);
}
