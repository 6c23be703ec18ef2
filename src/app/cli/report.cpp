/*
 * Builds each file's tab-separated result line, escaping every field so a tab or line break in a
 * path or position cannot split the record.
 */
#include "cli/report.h"

#include <QFile>

namespace {

// Doubling the backslash keeps a name that holds a backslash followed by t apart from an escaped
// tab: the first becomes \\t, the tab \t.
QByteArray field(const QByteArray &bytes)
{
    QByteArray field;
    field.reserve(bytes.size());
    for (const char c : bytes) {
        switch (c) {
        case '\\':
            field += "\\\\";
            break;
        case '\t':
            field += "\\t";
            break;
        case '\n':
            field += "\\n";
            break;
        case '\r':
            field += "\\r";
            break;
        default:
            field += c;
        }
    }
    return field;
}

QByteArray pathField(const QString &path)
{
    // QFile::encodeName gives the path's bytes in the file system's local encoding.
    return field(QFile::encodeName(path));
}

// A name that is not valid UTF-8 keeps its bytes too.
QByteArray filePathField(const GeotagFileResult &result)
{
    return result.nativePath.isEmpty() ? pathField(result.path) : field(result.nativePath);
}

}  // namespace

QByteArray reportLine(const GeotagFileResult &result)
{
    QByteArray line = filePathField(result) + '\t' + outcomeName(result.outcome);
    // Only writes, dry writes, failed writes and GPS removals carry a position and a target; a
    // skip adds its reason only when one is set.
    if (result.outcome == GeotagOutcome::Written || result.outcome == GeotagOutcome::WouldWrite ||
        result.outcome == GeotagOutcome::Failed || result.outcome == GeotagOutcome::Removed ||
        result.outcome == GeotagOutcome::WouldRemove) {
        const TrackPosition &p = result.position;
        line += '\t' + field(p.latitude.toUtf8()) + '\t' + field(p.longitude.toUtf8()) + '\t' +
                field(p.altitude.toUtf8()) + '\t' +
                (result.target.isEmpty() ? QByteArray("photo") : pathField(result.target));
    } else if (result.outcome == GeotagOutcome::Skipped && result.reason != SkipReason::None) {
        line += '\t' + QByteArray(skipReasonName(result.reason));
    }
    return line + '\n';
}
