/*
 * Keeps an ExifTool reply as a flat list of "name=value" strings and answers every lookup by
 * scanning it from the front, so the first entry of a name wins. Each lookup splits an entry with
 * entryName and entryValue and compares names without letter case. valueAnyGroup and find can also
 * ignore the group before the colon. store edits or drops the first match in place and keeps the
 * order of the other entries.
 */
#include "metadata/taglist.h"

#include "util/entry.h"

namespace {

// The tag after the first colon, so "GPS:GPSLatitude" gives "GPSLatitude"; a name without a colon
// comes back whole.
QStringView tagPart(QStringView name)
{
    const qsizetype colon = name.indexOf(u':');
    return colon < 0 ? name : name.mid(colon + 1);
}

}  // namespace

bool TagList::appendTextOutput(const QStringList &lines)
{
    bool knownGroup = false;
    for (const QString &line : lines) {
        // fields.value gives an empty view for a missing index, so the line "IFD0<tab>Make" stores
        // "IFD0:Make=" with an empty value.
        const QList<QStringView> fields = QStringView(line).split(u'\t');
        const QStringView group = fields.value(0);
        const QStringView tag = fields.value(1);
        const QStringView value = fields.value(2);
        QString entry;
        entry.append(group).append(u':').append(tag).append(u'=').append(value);
        m_entries.append(entry);
        // Once true, it stays true. Only the group field is tested: "xmp-dc" matches the XMP
        // prefix in any letter case, while "IPTC" must match exactly.
        knownGroup = knownGroup || ExifGroupNames.contains(group) || group == u"IPTC" ||
                     group.startsWith(u"XMP-", Qt::CaseInsensitive);
    }
    return knownGroup;
}

void TagList::store(const QString &name, const QString &value)
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        // Only the first match is touched; later duplicates of the same name stay as they were.
        if (entryName(m_entries.at(i)).compare(name, Qt::CaseInsensitive) != 0)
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

void TagList::removeNamesStartingWith(QStringView prefix)
{
    m_entries.removeIf([prefix](const QString &entry) {
        return entryName(entry).startsWith(prefix, Qt::CaseInsensitive);
    });
}

bool TagList::contains(QStringView name) const
{
    for (const QString &entry : m_entries) {
        if (entryName(entry).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString TagList::value(QStringView name) const
{
    for (const QString &entry : m_entries) {
        if (entryName(entry).compare(name, Qt::CaseInsensitive) == 0)
            return entryValue(entry).toString();
    }
    return {};
}

QString TagList::valueAnyGroup(QStringView tag) const
{
    for (const QString &entry : m_entries) {
        if (tagPart(entryName(entry)).compare(tag, Qt::CaseInsensitive) == 0)
            return entryValue(entry).toString();
    }
    return {};
}

QString TagList::find(QStringView keys) const
{
    QString found;
    // Alternatives are tried left to right, and an empty result moves on to the next one.
    for (QStringView alternative : keys.split(u',')) {
        QString name = alternative.toString();
        name.remove(u'#');
        // A colon asks for an exact group:tag lookup, so "GPS:GPSLatitude#" looks up
        // "GPS:GPSLatitude", while a bare "Make" searches every group.
        found = name.contains(u':') ? value(name) : valueAnyGroup(name);
        if (!found.isEmpty())
            break;
    }
    return found;
}
