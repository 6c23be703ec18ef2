#include "track/typedposition.h"

#include "util/decimal.h"

#include <QCoreApplication>
#include <QList>

#include <algorithm>
#include <cmath>

namespace {

// The texts of positions typed by hand, in the context lupdate finds them in.
class PositionText {
    Q_DECLARE_TR_FUNCTIONS(TypedPosition)
};

// One half of the position: its sign or letter and up to three numbers.
struct Half {
    QList<double> parts;  // degrees, then minutes, then seconds
    QList<QChar> units;   // the unit after each part; a null char for none
    QChar letter;         // N, S, E or W; null for none
    int sign = 0;         // -1 or +1 when written with one; 0 for none
};

bool isDegreeSign(QChar c)
{
    return c == u'°' || c == u'º' || c == u'˚';
}

bool isMinuteSign(QChar c)
{
    return c == u'\'' || c == u'′' || c == u'’' || c == u'‘';
}

bool isSecondSign(QChar c)
{
    return c == u'"' || c == u'″' || c == u'”' || c == u'“';
}

bool isHemisphere(QChar c)
{
    const QChar upper = c.toUpper();
    return upper == u'N' || upper == u'S' || upper == u'E' || upper == u'W';
}

bool isLatitudeLetter(QChar c)
{
    return c == u'N' || c == u'S';
}

// Splits the text into its two halves; false with the reason when it cannot.
bool splitHalves(const QString &text, Half halves[2], QString &problem)
{
    int half = 0;
    bool complete = false;  // the current half takes nothing more: the next thing opens the other
    const auto fail = [&problem](const QString &why) {
        problem = why;
        return false;
    };
    // The half the next part opens; false when both are taken.
    const auto open = [&]() {
        if (!complete)
            return true;
        if (half == 1)
            return false;
        half = 1;
        complete = false;
        return true;
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = text.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == u',' || c == u';') {
            if (half == 0 && !halves[0].parts.isEmpty()) {
                half = 1;
                complete = false;
                ++i;
                continue;
            }
            return fail(
                PositionText::tr("Only one comma may part the latitude from the longitude."));
        }
        if (isHemisphere(c) || c == u'+' || c == u'-' || c == u'\u2212') {
            const bool letter = isHemisphere(c);
            // After numbers, a letter closes the half unless the half was opened by one; any
            // sign, and a letter after a half opened by one, opens the other.
            if (!halves[half].parts.isEmpty() && !complete) {
                if (letter && halves[half].letter.isNull() && halves[half].sign == 0) {
                    halves[half].letter = c.toUpper();
                    complete = true;
                    ++i;
                    continue;
                }
                complete = true;
            }
            if (!open())
                return fail(letter ? PositionText::tr("There are more than two hemisphere letters.")
                                   : PositionText::tr("A sign stands after the longitude."));
            Half &h = halves[half];
            if (!h.letter.isNull() || h.sign != 0)
                return fail(PositionText::tr("A hemisphere is given twice."));
            if (letter)
                h.letter = c.toUpper();
            else
                h.sign = c == u'+' ? 1 : -1;
            ++i;
            continue;
        }
        if (c.isDigit() || c == u'.') {
            qsizetype end = i;
            while (end < n && (text.at(end).isDigit() || text.at(end) == u'.'))
                ++end;
            double value = 0;
            if (!parseDecimal(QStringView(text).mid(i, end - i), value))
                return fail(PositionText::tr("\"%1\" is no number.").arg(text.mid(i, end - i)));
            // A plain number after a plain number, or after seconds, begins the longitude.
            if (const Half &h = halves[half];
                !h.parts.isEmpty() && (h.units.constLast().isNull() || h.parts.size() == 3))
                complete = true;
            if (!open())
                return fail(PositionText::tr(
                    "There are more numbers than a latitude and a longitude hold (decimals take a "
                    "point, not a comma)."));
            Half &h = halves[half];
            if (h.parts.size() == 3)
                return fail(
                    PositionText::tr("There are more numbers than degrees, minutes and seconds."));
            h.parts.append(value);
            h.units.append(QChar());
            i = end;
            continue;
        }
        if (isDegreeSign(c) || isMinuteSign(c) || isSecondSign(c)) {
            Half &h = halves[half];
            if (complete || h.units.isEmpty() || !h.units.constLast().isNull())
                return fail(PositionText::tr("\"%1\" follows no number.").arg(c));
            const qsizetype expected = h.parts.size() - 1;  // 0 degrees, 1 minutes, 2 seconds
            const int given = isDegreeSign(c) ? 0 : isMinuteSign(c) ? 1 : 2;
            // Degrees after whole degrees begin the longitude: "47.1° 11.2°".
            if (given == 0 && expected > 0 && half == 0) {
                const double value = h.parts.takeLast();
                h.units.removeLast();
                half = 1;
                halves[1].parts.append(value);
                halves[1].units.append(c);
                ++i;
                continue;
            }
            if (given != expected) {
                return fail(PositionText::tr("\"%1\" stands where %2 belong.")
                                .arg(c)
                                .arg(expected == 0   ? PositionText::tr("degrees")
                                     : expected == 1 ? PositionText::tr("minutes")
                                                     : PositionText::tr("seconds")));
            }
            h.units.last() = c;
            ++i;
            continue;
        }
        return fail(PositionText::tr("\"%1\" does not belong in a position.").arg(c));
    }
    if (halves[0].parts.isEmpty())
        return fail(PositionText::tr("Type a latitude and a longitude, such as 47.1, 11.2."));
    if (halves[1].parts.isEmpty())
        return fail(PositionText::tr("A longitude is needed after the latitude."));
    return true;
}

// The half's value in degrees, its sign applied; false with the reason when out of range.
bool halfValue(const Half &half, double &value, QString &problem)
{
    value = half.parts.at(0);
    for (qsizetype i = 1; i < half.parts.size(); ++i) {
        if (half.parts.at(i) >= 60) {
            problem = PositionText::tr("Minutes and seconds must be below 60.");
            return false;
        }
        value += half.parts.at(i) / (i == 1 ? 60.0 : 3600.0);
    }
    // Only the last part may have a fraction: 47.5° 30' makes no sense.
    for (qsizetype i = 0; i + 1 < half.parts.size(); ++i) {
        if (half.parts.at(i) != std::floor(half.parts.at(i))) {
            problem = PositionText::tr(
                "Only the last of degrees, minutes and seconds may have a fraction.");
            return false;
        }
    }
    const QChar letter = half.letter;
    if (half.sign < 0 || letter == u'S' || letter == u'W')
        value = -value;
    return true;
}

}  // namespace

bool parseTypedPosition(const QString &text, TypedPosition &position, QString &problem)
{
    Half halves[2];
    if (!splitHalves(text, halves, problem))
        return false;
    double first = 0, second = 0;
    if (!halfValue(halves[0], first, problem) || !halfValue(halves[1], second, problem))
        return false;
    const QChar a = halves[0].letter, b = halves[1].letter;
    if (!a.isNull() && !b.isNull() && isLatitudeLetter(a) == isLatitudeLetter(b)) {
        problem =
            PositionText::tr("Both halves name the same axis: one needs N or S, the other E or W.");
        return false;
    }
    // Letters may put the longitude first: "E 11.2 N 47.1".
    const bool swapped =
        (!a.isNull() && !isLatitudeLetter(a)) || (!b.isNull() && isLatitudeLetter(b));
    const double latitude = swapped ? second : first;
    const double longitude = swapped ? first : second;
    if (std::abs(latitude) > 90) {
        problem = PositionText::tr("The latitude must lie between -90 and 90.");
        return false;
    }
    if (std::abs(longitude) > 180) {
        problem = PositionText::tr("The longitude must lie between -180 and 180.");
        return false;
    }
    position.latitude = latitude;
    position.longitude = longitude;
    problem.clear();
    return true;
}

double distanceKm(double latitude1, double longitude1, double latitude2, double longitude2)
{
    constexpr double EarthRadiusKm = 6371.0088;
    constexpr double Radians = M_PI / 180;
    const double dLat = (latitude2 - latitude1) * Radians;
    const double dLng = (longitude2 - longitude1) * Radians;
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(latitude1 * Radians) * std::cos(latitude2 * Radians) *
                         std::sin(dLng / 2) * std::sin(dLng / 2);
    return 2 * EarthRadiusKm * std::asin(std::min(1.0, std::sqrt(a)));
}

QString distanceText(double km)
{
    if (km < 1)
        return PositionText::tr("%1 m").arg(qRound(km * 1000));
    if (km < 10)
        return PositionText::tr("%1 km").arg(QString::number(km, 'f', 1));
    return PositionText::tr("%1 km").arg(qRound64(km));
}

QString positionText(double latitude, double longitude)
{
    const auto number = [](double degrees) {
        QString text = QString::number(degrees, 'f', 6);
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
        return text == QLatin1String("-0") ? QStringLiteral("0") : text;
    };
    return number(latitude) + QStringLiteral(", ") + number(longitude);
}
