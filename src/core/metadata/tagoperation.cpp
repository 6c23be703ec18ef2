/*
 * Turns comma-separated tag keys into ExifTool argument text: either one "-key" line per
 * alternative, or key + op + value entries split between a main list and an optional list.
 */
#include "metadata/tagoperation.h"

QString tagArgumentLines(const QString &keys)
{
    return u'-' + QString(keys).replace(u',', QStringLiteral("\n-"));
}

void splitTagOperation(const QString &keys, const QString &op, const QString &value,
                       QStringList &main, QStringList &optional)
{
    QString key;
    bool firstTaken = false;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QChar c = keys.at(i);
        if (c != u' ' && c != u'*' && c != u',')
            key += c;
        // The last character also closes a key, so "A,B" yields "B" without needing a trailing
        // comma.
        if (c != u',' && i != keys.size() - 1)
            continue;
        if (!key.isEmpty())
            (firstTaken ? optional : main).append(key + op + value);
        firstTaken = true;
        key.clear();
    }
}
