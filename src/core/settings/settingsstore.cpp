/*
 * Maps a registry-style key path onto INI files under the user's configuration folder, read and
 * written through QSettings. keyParts drops a leading "Software". locate then turns the remaining
 * parts plus a section into a file, named from the first two parts, and a group made of the rest.
 * Every read and write opens its own QSettings on that file, so nothing but the key path is kept
 * between calls.
 */
#include "settings/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

namespace {

QStringList keyParts(const QString &path)
{
    // Doubled or trailing backslashes leave no empty parts; "Software\A\B" gives [A, B].
    QStringList parts = path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (!parts.isEmpty() &&
        parts.first().compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    return parts;
}

// Decimal integer with optional blanks before it and an optional sign.
bool parseInteger(const QString &text, qlonglong &value)
{
    bool ok = false;
    // Base 10 only, so a leading 0 never means octal; blanks on both sides are ignored.
    value = text.trimmed().toLongLong(&ok, 10);
    return ok;
}

}  // namespace

SettingsStore::SettingsStore(const QString &keyPath, Opening opening) : m_keyPath(keyPath)
{
    const QStringList parts = keyParts(keyPath);
    // A read-only view, or a key path with no parts, creates nothing.
    if (parts.isEmpty() || opening == Opening::ReadOnly)
        return;
    QDir folder(settingsFolder());
    // With one part only the vendor folder is made, because the file needs a second part. An
    // existing file is left alone; opening it for writing merely creates it empty.
    folder.mkpath(parts.first());
    if (parts.size() >= 2) {
        QFile file(
            folder.filePath(parts[0] + QLatin1Char('/') + parts[1] + QLatin1String(".conf")));
        if (!file.exists())
            file.open(QIODevice::WriteOnly);
    }
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::settingsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

SettingsStore::Location SettingsStore::locate(const QString &section) const
{
    // Key "Software\A" with section "B\Restore" gives <config>/A/B.conf and group "Restore"; key
    // "Software\A\B" with "Options" gives A/B.conf and group "Options".
    const QStringList parts = keyParts(m_keyPath + QLatin1Char('\\') + section);
    Location location;
    // Fewer than two parts leaves both file and group empty, which every caller treats as nowhere
    // to read or write.
    if (parts.size() < 2)
        return location;
    location.file = settingsFolder() + QLatin1Char('/') + parts[0] + QLatin1Char('/') + parts[1] +
                    QLatin1String(".conf");
    location.group = parts.mid(2).join(QLatin1Char('/'));
    return location;
}

QVariant SettingsStore::read(const QString &section, const QString &name) const
{
    const Location location = locate(section);
    // A missing file reads as no value without QSettings ever being opened on it.
    if (location.file.isEmpty() || location.group.isEmpty() || !QFile::exists(location.file))
        return QVariant();
    QSettings settings(location.file, QSettings::IniFormat);
    settings.beginGroup(location.group);
    return settings.value(name);
}

bool SettingsStore::readBool(const QString &section, const QString &name, bool defaultValue) const
{
    const QVariant value = read(section, name);
    if (!value.isValid())
        return defaultValue;
    qlonglong number = 0;
    // Stored text must be a whole decimal number: "1", " 2 " and "-1" read as true, "0" as false,
    // and "true" or "yes" gives the default.
    if (value.typeId() == QMetaType::QString) {
        if (!parseInteger(value.toString(), number))
            return defaultValue;
        return number != 0;
    }
    // Non-string values, such as the list an unquoted comma yields, go through QVariant's own
    // conversion; a failed conversion gives the default.
    bool ok = false;
    number = value.toLongLong(&ok);
    return ok ? number != 0 : defaultValue;
}

QString SettingsStore::readString(const QString &section, const QString &name,
                                  const QString &defaultValue) const
{
    const QVariant value = read(section, name);
    if (!value.isValid())
        return defaultValue;
    // An unquoted value with commas reads back as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1String(", "));
    return value.toString();
}

void SettingsStore::writeBool(const QString &section, const QString &name, bool value)
{
    // Booleans are written as "1" or "0", the form readBool parses.
    writeString(section, name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void SettingsStore::writeString(const QString &section, const QString &name, const QString &value)
{
    const Location location = locate(section);
    if (location.file.isEmpty() || location.group.isEmpty())
        return;
    // The folder is made first so QSettings can write the file; sync flushes the value before the
    // object goes out of scope, and each write opens the file anew.
    QDir().mkpath(QFileInfo(location.file).absolutePath());
    QSettings settings(location.file, QSettings::IniFormat);
    settings.beginGroup(location.group);
    settings.setValue(name, value);
    settings.endGroup();
    settings.sync();
}

bool SettingsStore::sectionExists(const QString &section) const
{
    const Location location = locate(section);
    if (location.file.isEmpty() || location.group.isEmpty() || !QFile::exists(location.file))
        return false;
    QSettings settings(location.file, QSettings::IniFormat);
    settings.beginGroup(location.group);
    // Only values directly in the group count; a group holding nothing but subgroups reads as
    // absent.
    return !settings.childKeys().isEmpty();
}
