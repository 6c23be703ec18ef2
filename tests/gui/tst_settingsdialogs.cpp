#include "messagebox.h"
#include "mainwindow.h"
#include "metadata/globalmeta.h"
#include "time/systemzone.h"
#include "time/zonenames.h"
#include "dialogs/rawfilesdialog.h"
#include "time/timesettings.h"
#include "dialogs/timezonedialog.h"

#include "isolatedconfig.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

#include <memory>

namespace {

const QStringList TestZones = {"(UTC+01:00) A", "(UTC-05:00) W", "(UTC+01:00) B", "No offset",
                               "(UTC) Z"};

template <typename T>
T *Child(QWidget &parent, const char *name)
{
    T *child = parent.findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qFatal("no child %s", name);
    return child;
}

QStringList Items(QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

}  // namespace

class TestSettingsDialogs : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<IsolatedConfig> m_config;
    QStringList m_messages;

    QString SettingsFile() const
    {
        return m_config->filePath(QStringLiteral("Quorvel/Wayfixer.conf"));
    }

    QVariant Stored(const char *name) const
    {
        QSettings settings(SettingsFile(), QSettings::IniFormat);
        return settings.value(QStringLiteral("Options/") + QString::fromLatin1(name));
    }

    void Store(const char *name, const QString &value)
    {
        QDir(m_config->path()).mkpath(QStringLiteral("Quorvel"));
        QSettings settings(SettingsFile(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Options/") + QString::fromLatin1(name), value);
    }

private slots:
    void init()
    {
        m_config = std::make_unique<IsolatedConfig>();
        TimeSettings = TTimeSettings();
        ForceSidecar = false;
        m_messages.clear();
        SetAskUserHook([this](const QString &text, TMsgDlgType, TMsgDlgButtons) {
            m_messages << text;
            return TModalResult::OK;
        });
    }

    void cleanup() { SetAskUserHook(nullptr); }

    void cleanStartShowsTheDefaultsAndCreatesTheKey()
    {
        TTimeSettings settings;
        settings.UseLocalTime = false;  // the dialog must replace it with the default
        TdlgSetTimezone dialog(nullptr, settings, TestZones);
        TdlgOptions options;
        QVERIFY(settings.UseLocalTime);
        QVERIFY(settings.SelectedZone.isEmpty());
        QVERIFY(!settings.UseDst);
        QVERIFY(!ForceSidecar);
        QVERIFY(Child<QRadioButton>(dialog, "rbLocalTime")->isChecked());
        QVERIFY(!Child<QComboBox>(dialog, "cbTimeZone")->isEnabled());
        QCOMPARE(Child<QComboBox>(dialog, "cbTimeZone")->currentIndex(), -1);
        QVERIFY(!Child<QCheckBox>(dialog, "cbDst")->isEnabled());
        QVERIFY(!Child<QCheckBox>(dialog, "cbDst")->isChecked());
        QVERIFY(Child<QPushButton>(dialog, "btnOk")->isEnabled());
        QVERIFY(!Child<QCheckBox>(options, "cbForceSidecar")->isChecked());
        QVERIFY(QFile::exists(SettingsFile()));
        QVERIFY(QSettings(SettingsFile(), QSettings::IniFormat).allKeys().isEmpty());
    }

    void zonesAscendByOffsetLaterInsertionsFirst()
    {
        TTimeSettings settings;
        TdlgSetTimezone dialog(nullptr, settings, TestZones);
        QCOMPARE(Items(Child<QComboBox>(dialog, "cbTimeZone")),
                 QStringList(
                     {"(UTC-05:00) W", "(UTC) Z", "No offset", "(UTC+01:00) B", "(UTC+01:00) A"}));
    }

    void enablingRuleFollowsTheRadioButtonsAndTheSelection()
    {
        TTimeSettings settings;
        TdlgSetTimezone dialog(nullptr, settings, TestZones);
        auto *zones = Child<QComboBox>(dialog, "cbTimeZone");
        auto *ok = Child<QPushButton>(dialog, "btnOk");
        Child<QRadioButton>(dialog, "rbTimeZone")->click();
        QVERIFY(zones->isEnabled());
        QVERIFY(Child<QCheckBox>(dialog, "cbDst")->isEnabled());
        QVERIFY(!ok->isEnabled());
        zones->setCurrentIndex(2);
        QVERIFY(ok->isEnabled());
        Child<QRadioButton>(dialog, "rbLocalTime")->click();
        QVERIFY(!zones->isEnabled());
        QVERIFY(ok->isEnabled());
    }

    void storedZoneInOtherLettersIsSelected()
    {
        Store("LocalTime", QStringLiteral("0"));
        Store("SelectedZone", QStringLiteral("(utc+01:00) a"));
        Store("UseDst", QStringLiteral("1"));
        TTimeSettings settings;
        TdlgSetTimezone dialog(nullptr, settings, TestZones);
        QVERIFY(!settings.UseLocalTime);
        QVERIFY(settings.UseDst);
        QCOMPARE(settings.SelectedZone, QStringLiteral("(utc+01:00) a"));
        QVERIFY(Child<QRadioButton>(dialog, "rbTimeZone")->isChecked());
        QCOMPARE(Child<QComboBox>(dialog, "cbTimeZone")->currentText(),
                 QStringLiteral("(UTC+01:00) A"));
        QVERIFY(Child<QCheckBox>(dialog, "cbDst")->isChecked());
        QVERIFY(Child<QPushButton>(dialog, "btnOk")->isEnabled());
    }

    void unknownStoredZoneLeavesNoSelectionAndOkDisabled()
    {
        Store("LocalTime", QStringLiteral("0"));
        Store("SelectedZone", QStringLiteral("(UTC+09:30) Gone"));
        TTimeSettings settings;
        TdlgSetTimezone dialog(nullptr, settings, TestZones);
        QCOMPARE(settings.SelectedZone, QStringLiteral("(UTC+09:30) Gone"));
        QCOMPARE(Child<QComboBox>(dialog, "cbTimeZone")->currentIndex(), -1);
        QVERIFY(!Child<QPushButton>(dialog, "btnOk")->isEnabled());
    }

    void okStoresTheControlsAsStrings()
    {
        TTimeSettings settings;
        TdlgSetTimezone dialog(nullptr, settings, TestZones);
        Child<QRadioButton>(dialog, "rbTimeZone")->click();
        Child<QComboBox>(dialog, "cbTimeZone")->setCurrentIndex(0);
        Child<QCheckBox>(dialog, "cbDst")->setChecked(true);
        Child<QPushButton>(dialog, "btnOk")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!settings.UseLocalTime);
        QVERIFY(settings.UseDst);
        QCOMPARE(settings.SelectedZone, QStringLiteral("(UTC-05:00) W"));
        QCOMPARE(Stored("LocalTime"), QVariant(QStringLiteral("0")));
        QCOMPARE(Stored("UseDst"), QVariant(QStringLiteral("1")));
        QCOMPARE(Stored("SelectedZone"), QVariant(QStringLiteral("(UTC-05:00) W")));
    }

    void cancelKeepsTheSettingsButNotTheControls()
    {
        TTimeSettings settings;
        TdlgSetTimezone dialog(nullptr, settings, TestZones);
        Child<QRadioButton>(dialog, "rbTimeZone")->click();
        Child<QComboBox>(dialog, "cbTimeZone")->setCurrentIndex(1);
        Child<QPushButton>(dialog, "btnCancel")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(settings.UseLocalTime);
        QVERIFY(settings.SelectedZone.isEmpty());
        QVERIFY(!Stored("LocalTime").isValid());
        // Shown again, the dialog still holds the unconfirmed choice.
        QVERIFY(Child<QRadioButton>(dialog, "rbTimeZone")->isChecked());
        QCOMPARE(Child<QComboBox>(dialog, "cbTimeZone")->currentIndex(), 1);
    }

    void systemZoneListReadsBackItsOffsets()
    {
        const QStringList texts = SystemZoneDisplayTexts();
        QVERIFY(texts.size() > 100);
        QStringList unique = texts;
        QCOMPARE(unique.removeDuplicates(), 0);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        bool berlinSeen = false;
        for (const QString &text : texts) {
            const QString id = text.section(QLatin1Char(' '), 1, 1);
            if (!id.contains(QLatin1Char('/')))
                continue;
            const QTimeZone zone(id.toUtf8());
            QVERIFY2(zone.isValid(), qPrintable(text));
            QCOMPARE(ZoneOffsetMinutes(text) * 60, zone.standardTimeOffset(now));
            berlinSeen |= text.startsWith(QLatin1String("(UTC+01:00) Europe/Berlin"));
        }
        QVERIFY(berlinSeen);

        TTimeSettings settings;
        TdlgSetTimezone dialog(nullptr, settings);
        const QStringList items = Items(Child<QComboBox>(dialog, "cbTimeZone"));
        QCOMPARE(items.size(), texts.size());
        for (qsizetype i = 1; i < items.size(); ++i)
            QVERIFY2(ZoneOffsetMinutes(items[i - 1]) <= ZoneOffsetMinutes(items[i]),
                     qPrintable(items[i]));
    }

    void rawFilesDialogStoresOnlyOnOk()
    {
        Store("ForceSidecar", QStringLiteral("1"));
        TdlgOptions options;
        auto *box = Child<QCheckBox>(options, "cbForceSidecar");
        QVERIFY(ForceSidecar);
        QVERIFY(box->isChecked());
        box->setChecked(false);
        Child<QPushButton>(options, "btnCancel")->click();
        QVERIFY(ForceSidecar);
        QCOMPARE(Stored("ForceSidecar"), QVariant(QStringLiteral("1")));
        QVERIFY(!box->isChecked());
        Child<QPushButton>(options, "btnOk")->click();
        QVERIFY(!ForceSidecar);
        QCOMPARE(Stored("ForceSidecar"), QVariant(QStringLiteral("0")));
    }

    void confirmedZoneMovesTheLoadedTrack()
    {
        QTemporaryDir files;
        const QString gpx = files.filePath(QStringLiteral("t.gpx"));
        QFile file(gpx);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\"?><gpx><trk><trkseg>"
                   "<trkpt lat=\"1\" lon=\"2\"><time>2021-01-15T10:00:00Z</time></trkpt>"
                   "<trkpt lat=\"1\" lon=\"2\"><time>2021-01-15T10:30:00Z</time></trkpt>"
                   "</trkseg></trk></gpx>");
        file.close();
        TimeZoneInfo = ZoneRuleFor(QTimeZone("Europe/Berlin"), 2021);

        TfrmMain window;
        TdlgSetTimezone dialog(&window, TimeSettings, TestZones);
        TdlgOptions options(&window);
        window.SetSettingsDialogs(&dialog, &options);
        window.OpenGpsFile(gpx);
        auto *start = Child<QLabel>(window, "laStartTime");
        QCOMPARE(start->text(), QStringLiteral("15 Jan 2021 11:00:00"));

        QTimer::singleShot(0, this, [&dialog] {
            QCOMPARE(QApplication::activeModalWidget(), &dialog);
            Child<QRadioButton>(dialog, "rbTimeZone")->click();
            Child<QComboBox>(dialog, "cbTimeZone")->setCurrentText(QStringLiteral("(UTC+01:00) A"));
            Child<QCheckBox>(dialog, "cbDst")->setChecked(true);
            Child<QPushButton>(dialog, "btnOk")->click();
        });
        Child<QAction>(window, "miTimeZoneSettings")->trigger();
        // One hour for the zone and one for daylight saving time, in winter too.
        QCOMPARE(start->text(), QStringLiteral("15 Jan 2021 12:00:00"));
        QCOMPARE(Child<QLabel>(window, "laEndTime")->text(),
                 QStringLiteral("15 Jan 2021 12:30:00"));

        QTimer::singleShot(0, this,
                           [&dialog] { Child<QPushButton>(dialog, "btnCancel")->click(); });
        Child<QAction>(window, "miTimeZoneSettings")->trigger();
        QCOMPARE(start->text(), QStringLiteral("15 Jan 2021 12:00:00"));
        QVERIFY(m_messages.isEmpty());
    }

    void confirmingWithoutATrackLoadsNothing()
    {
        TfrmMain window;
        TdlgSetTimezone dialog(&window, TimeSettings, TestZones);
        TdlgOptions options(&window);
        window.SetSettingsDialogs(&dialog, &options);
        QTimer::singleShot(0, this, [&dialog] { Child<QPushButton>(dialog, "btnOk")->click(); });
        Child<QAction>(window, "miTimeZoneSettings")->trigger();
        QVERIFY(m_messages.isEmpty());
        QVERIFY(window.TrackList().empty());
    }
};

QTEST_MAIN(TestSettingsDialogs)
#include "tst_settingsdialogs.moc"
