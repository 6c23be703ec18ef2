/*
 * Builds a GPX 1.1 document of waypoints as text and writes it to disk. xmlText escapes names,
 * descriptions and the creator. decimalText normalizes coordinate and altitude texts, and a
 * waypoint whose latitude or longitude does not parse is skipped. writeWaypointsGpx hands the
 * finished bytes to a QSaveFile, so the target changes only on a successful commit.
 */
#include "track/gpxwriter.h"

#include "util/decimal.h"

#include <QSaveFile>

#include <optional>

namespace {

// XML 1.0 has no way to write most control characters, not even as references; a file name
// may hold them all the same.
QString xmlText(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            escaped += QLatin1String("&amp;");
            break;
        case u'<':
            escaped += QLatin1String("&lt;");
            break;
        case u'>':
            escaped += QLatin1String("&gt;");
            break;
        case u'"':
            escaped += QLatin1String("&quot;");
            break;
        // Tab, line feed and carriage return are written as character references, so they survive
        // XML attribute-value normalization rather than turning into spaces.
        case u'\t':
            escaped += QLatin1String("&#9;");
            break;
        case u'\n':
            escaped += QLatin1String("&#10;");
            break;
        case u'\r':
            escaped += QLatin1String("&#13;");
            break;
        default:
            // Other control characters and the noncharacters U+FFFE and U+FFFF are replaced by the
            // replacement character, since XML cannot carry them even as references.
            escaped += c.unicode() < 0x20 || c.unicode() == 0xfffe || c.unicode() == 0xffff
                           ? QChar(QChar::ReplacementCharacter)
                           : c;
        }
    }
    return escaped;
}

// A plain decimal, as GPX's schema wants it: no exponent, no needless zeros.
std::optional<QString> decimalText(const QString &text)
{
    double value = 0;
    if (!parseDecimal(QStringView(text), value))
        return std::nullopt;
    // Nine fixed decimals, with trailing zeros then trimmed. "47.50000" gives "47.5", "12.000"
    // gives "12", and a tiny negative such as "-0.0000000001" rounds to "-0" and is returned as
    // "0".
    QString number = QString::number(value, 'f', 9);
    while (number.endsWith(u'0'))
        number.chop(1);
    if (number.endsWith(u'.'))
        number.chop(1);
    return number == QLatin1String("-0") ? QStringLiteral("0") : number;
}

}  // namespace

QByteArray waypointsGpx(const QList<Waypoint> &waypoints, const QString &creator)
{
    QString gpx = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<gpx version=\"1.1\" creator=\"%1\" "
                                 "xmlns=\"http://www.topografix.com/GPX/1/1\">\n")
                      .arg(xmlText(creator));
    for (const Waypoint &point : waypoints) {
        const std::optional<QString> lat = decimalText(point.latitude);
        const std::optional<QString> lon = decimalText(point.longitude);
        if (!lat || !lon)
            continue;
        gpx += QStringLiteral("  <wpt lat=\"%1\" lon=\"%2\">\n").arg(*lat, *lon);
        // The schema's order: ele, time, name, desc.
        if (const std::optional<QString> ele = decimalText(point.altitude))
            gpx += QStringLiteral("    <ele>%1</ele>\n").arg(*ele);
        if (point.time != 0)
            gpx += QStringLiteral("    <time>%1</time>\n")
                       .arg(dateTimeText(point.time, u'-', u'T') + u'Z');
        gpx += QStringLiteral("    <name>%1</name>\n").arg(xmlText(point.name));
        if (!point.description.isEmpty())
            gpx += QStringLiteral("    <desc>%1</desc>\n").arg(xmlText(point.description));
        gpx += QLatin1String("  </wpt>\n");
    }
    gpx += QLatin1String("</gpx>\n");
    return gpx.toUtf8();
}

bool writeWaypointsGpx(const QString &path, const QList<Waypoint> &waypoints,
                       const QString &creator, QString &problem)
{
    QSaveFile file(path);
    // Each step runs only if the previous one succeeded. The errorString comes from whichever step
    // failed, and an uncommitted QSaveFile leaves any existing file untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(waypointsGpx(waypoints, creator)) < 0 ||
        !file.commit()) {
        problem = file.errorString();
        return false;
    }
    return true;
}
