/*
 * Rewrites text into character entities so that a value cannot break an ExifTool argument line,
 * and applies this only to "name=value" entries whose value holds a line break.
 */
#include "exiftool/entities.h"

QString escapeEntities(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        // Each of these becomes a numeric entity, so a line feed, code 10, turns into "&#10;".
        if (code == '\n' || code == '\r' || code == '\\' || (code >= 160 && code <= 255))
            result += QStringLiteral("&#") + QString::number(code) + u';';
        else if (code == '"')
            result += QStringLiteral("&quot;");
        else if (code == '&')
            result += QStringLiteral("&amp;");
        else if (code == '<')
            result += QStringLiteral("&lt;");
        else if (code == '>')
            result += QStringLiteral("&gt;");
        else
            result += c;
    }
    return result;
}

bool escapeLineBreakValues(QStringList &entries)
{
    bool escaped = false;
    for (QString &entry : entries) {
        const qsizetype equals = entry.indexOf(u'=');
        if (equals < 0)
            continue;
        // Only the text after the first equals sign is escaped, so the name stays as written.
        const QString value = entry.mid(equals + 1);
        if (!value.contains(u'\n') && !value.contains(u'\r'))
            continue;
        entry = entry.left(equals + 1) + escapeEntities(value);
        escaped = true;
    }
    return escaped;
}
