#pragma once

#include <QStringView>

// Entries "name=value", as tag lists and tag assignments hold them. A text without "=" is all
// name, with no value.

inline QStringView entryName(QStringView entry)
{
    const qsizetype equals = entry.indexOf(u'=');
    return equals < 0 ? entry : entry.left(equals);
}

inline QStringView entryValue(QStringView entry)
{
    const qsizetype equals = entry.indexOf(u'=');
    return equals < 0 ? QStringView() : entry.mid(equals + 1);
}
