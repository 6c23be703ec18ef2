#pragma once

#include <QString>

class QSettings;

// An INI-style view of the per-user settings: a key path such as "Software\Vendor\Product",
// sections below it and named string values. Booleans are stored as "0" and "1".
//
// A key path maps to a file of the user's configuration folder: "Software\Vendor\Product" with
// section "Options" becomes [Options] in <config>/Vendor/Product.conf; deeper sections become
// nested groups. Opening a view creates the key; reading never creates anything.
class SettingsView {
public:
    explicit SettingsView(const QString &keyPath);
    ~SettingsView();
    SettingsView(const SettingsView &) = delete;
    SettingsView &operator=(const SettingsView &) = delete;

    bool ReadBool(const QString &section, const QString &name, bool defaultValue) const;
    QString ReadString(const QString &section, const QString &name,
                       const QString &defaultValue) const;
    void WriteBool(const QString &section, const QString &name, bool value);
    void WriteString(const QString &section, const QString &name, const QString &value);
    // True when the section holds at least one value.
    bool SectionExists(const QString &section) const;

    // The folder all settings files live in (the XDG configuration folder).
    static QString SettingsFolder();

private:
    struct Location {
        QString file;
        QString group;
    };
    Location Locate(const QString &section) const;
    QVariant Read(const QString &section, const QString &name) const;

    QString m_keyPath;
};
