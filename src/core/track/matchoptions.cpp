/*
 * Turns clock offsets to and from "[+|-][[H:]M:]S" text and picks the offset for one photo.
 * parseClockOffset folds the fields base 60 into seconds, formatClockOffset writes them back as
 * h:mm:ss, and clockOffsetFor prefers a camera's own clock to the plain setting.
 */
#include "track/matchoptions.h"

#include <QStringList>

#include <cstdint>
#include <cstdlib>

bool parseClockOffset(QStringView text, int &seconds)
{
    QStringView rest = text.trimmed();
    int sign = 1;
    // The minus sign U+2212 counts as minus too.
    if (rest.startsWith(u'+') || rest.startsWith(u'-') || rest.startsWith(QChar(0x2212))) {
        sign = rest.front() == u'+' ? 1 : -1;
        rest = rest.mid(1);
    }
    const QList<QStringView> fields = rest.split(u':');
    if (fields.size() > 3)
        return false;
    int64_t total = 0;
    for (qsizetype k = 0; k < fields.size(); ++k) {
        const QStringView field = fields.at(k);
        // The first field may run over 59 ("90" seconds, "100:00" minutes); later ones not.
        if (field.isEmpty() || field.size() > (k == 0 ? 8 : 2))
            return false;
        int64_t value = 0;
        for (const QChar c : field) {
            if (c < u'0' || c > u'9')
                return false;
            value = value * 10 + (c.unicode() - u'0');
        }
        if (k > 0 && value > 59)
            return false;
        // Each field shifts the total by 60: "1:02:03" gives (1*60+2)*60+3 = 3723.
        total = total * 60 + value;
    }
    // The eight-digit cap on the first field keeps total well inside int64, so this check comes
    // before narrowing to int.
    if (total > MaxClockOffsetSeconds)
        return false;
    seconds = sign * int(total);
    return true;
}

QString formatClockOffset(int seconds)
{
    const int magnitude = std::abs(seconds);
    const QString sign = seconds > 0   ? QStringLiteral("+")
                         : seconds < 0 ? QStringLiteral("-")
                                       : QString();
    return QStringLiteral("%1%2:%3:%4")
        .arg(sign)
        .arg(magnitude / 3600)
        .arg(magnitude / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
}

int MatchOptions::clockOffsetFor(const CameraId &camera, SerialDate dateTaken) const
{
    const CameraClock *clock = clockForCamera(cameraClocks, camera);
    // A camera with no clock of its own takes clockOffsetSeconds; otherwise its syncs decide, with
    // that offset passed along.
    return clock ? clockCorrectionAt(clock->syncs, dateTaken, clockOffsetSeconds)
                 : clockOffsetSeconds;
}
