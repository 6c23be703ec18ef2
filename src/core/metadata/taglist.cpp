#include "metadata/taglist.h"

namespace {

QStringView EntryName(QStringView entry)
{
    const qsizetype equals = entry.indexOf(u'=');
    return equals < 0 ? entry : entry.left(equals);
}

QStringView EntryValue(QStringView entry)
{
    const qsizetype equals = entry.indexOf(u'=');
    return equals < 0 ? QStringView() : entry.mid(equals + 1);
}

QStringView TagPart(QStringView name)
{
    const qsizetype colon = name.indexOf(u':');
    return colon < 0 ? name : name.mid(colon + 1);
}

}  // namespace

bool TTagList::AppendTextOutput(const QStringList &lines)
{
    bool knownGroup = false;
    for (const QString &line : lines) {
        const QList<QStringView> fields = QStringView(line).split(u'\t');
        const QStringView group = fields.value(0);
        const QStringView tag = fields.value(1);
        const QStringView value = fields.value(2);
        QString entry;
        entry.append(group).append(u':').append(tag).append(u'=').append(value);
        m_entries.append(entry);
        knownGroup = knownGroup || ExifGroupNames.contains(group) || group == u"IPTC" ||
                     group.startsWith(u"XMP-", Qt::CaseInsensitive);
    }
    return knownGroup;
}

void TTagList::Store(const QString &name, const QString &value)
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (EntryName(m_entries.at(i)).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (value.isEmpty())
            m_entries.removeAt(i);
        else
            m_entries[i] = name + u'=' + value;
        return;
    }
    if (!value.isEmpty())
        m_entries.append(name + u'=' + value);
}

void TTagList::RemoveNamesStartingWith(QStringView prefix)
{
    m_entries.removeIf([prefix](const QString &entry) {
        return EntryName(entry).startsWith(prefix, Qt::CaseInsensitive);
    });
}

bool TTagList::Contains(QStringView name) const
{
    for (const QString &entry : m_entries) {
        if (EntryName(entry).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString TTagList::Value(QStringView name) const
{
    for (const QString &entry : m_entries) {
        if (EntryName(entry).compare(name, Qt::CaseInsensitive) == 0)
            return EntryValue(entry).toString();
    }
    return {};
}

QString TTagList::ValueAnyGroup(QStringView tag) const
{
    for (const QString &entry : m_entries) {
        if (TagPart(EntryName(entry)).compare(tag, Qt::CaseInsensitive) == 0)
            return EntryValue(entry).toString();
    }
    return {};
}

QString TTagList::Find(QStringView keys) const
{
    QString value;
    for (QStringView alternative : keys.split(u',')) {
        QString name = alternative.toString();
        name.remove(u'#');
        value = name.contains(u':') ? Value(name) : ValueAnyGroup(name);
        if (!value.isEmpty())
            break;
    }
    return value;
}
