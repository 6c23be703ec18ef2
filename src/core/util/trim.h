#pragma once

#include <QString>

// Blanks and control characters: what ExifTool's values are trimmed of.
inline bool isBlankOrControl(QChar c)
{
    const char16_t code = c.unicode();
    return code <= 0x20 || (code >= 0x7f && code <= 0x9f);
}

inline QString trimBlanksAndControls(const QString &text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && isBlankOrControl(text.at(start)))
        ++start;
    while (end > start && isBlankOrControl(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}
