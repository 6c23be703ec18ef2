#pragma once

#include <QString>

class QSettings;

// An INI-style view of the per-user settings: a key path such as "Software\Vendor\Product",
// sections below it and named string values. Booleans are stored as "0" and "1".
//
// A key path maps to a file of the user's configuration folder: "Software\Vendor\Product" with
// section "Options" becomes [Options] in <config>/Vendor/Product.conf; deeper sections become
// nested groups. Opening a view creates the key, unless it is opened to read only; reading
// never creates anything.
class SettingsStore {
public:
    enum class Opening { CreateKey, ReadOnly };

    explicit SettingsStore(const QString &keyPath, Opening opening = Opening::CreateKey);
    ~SettingsStore();
    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    bool readBool(const QString &section, const QString &name, bool defaultValue) const;
    QString readString(const QString &section, const QString &name,
                       const QString &defaultValue) const;
    void writeBool(const QString &section, const QString &name, bool value);
    void writeString(const QString &section, const QString &name, const QString &value);
    // True when the section holds at least one value.
    bool sectionExists(const QString &section) const;

    // The folder all settings files live in (the XDG configuration folder).
    static QString settingsFolder();

private:
    struct Location {
        QString file;
        QString group;
    };
    Location locate(const QString &section) const;
    QVariant read(const QString &section, const QString &name) const;

    QString m_keyPath;
};
