#include "cli/report.h"

#include <QFile>

namespace {

QByteArray Field(const QByteArray &bytes)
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

QByteArray PathField(const QString &path)
{
    return Field(QFile::encodeName(path));
}

}  // namespace

QByteArray ReportLine(const TGeotagFileResult &result)
{
    QByteArray line = PathField(result.path) + '\t' + OutcomeName(result.outcome);
    if (result.outcome == TGeotagOutcome::Written || result.outcome == TGeotagOutcome::WouldWrite ||
        result.outcome == TGeotagOutcome::Failed) {
        const TTrackPosition &p = result.position;
        line += '\t' + Field(p.latitude.toUtf8()) + '\t' + Field(p.longitude.toUtf8()) + '\t' +
                Field(p.altitude.toUtf8()) + '\t' +
                (result.target.isEmpty() ? QByteArray("photo") : PathField(result.target));
    }
    return line + '\n';
}

const char *OutcomeName(TGeotagOutcome outcome)
{
    switch (outcome) {
    case TGeotagOutcome::Written:
        return "written";
    case TGeotagOutcome::Skipped:
        return "skipped";
    case TGeotagOutcome::Kept:
        return "kept";
    case TGeotagOutcome::Held:
        return "held";
    case TGeotagOutcome::WouldWrite:
        return "would-write";
    case TGeotagOutcome::Failed:
        return "failed";
    }
    return "";
}
