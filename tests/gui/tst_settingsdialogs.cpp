/*
 * GUI tests for the time zone dialog, the raw files dialog, the matching dialog, and the main
 * window actions that open them. Each test starts from the isolated configuration and message hook
 * set up in init, and builds a GeotagSession, usually through startSession, which loads the stored
 * settings first. The test then drives the dialog's widgets, found by object name, and checks both
 * the session state and the "Options/" values in the INI file. The store and stored helpers write
 * and read that file directly, so a test can seed settings before loading and inspect what OK
 * wrote. Window tests queue their dialog actions with a zero-delay timer before triggering the
 * menu action, because the action blocks in the modal dialog until those queued steps click a
 * button.
 */
#include "dialogs/matchingdialog.h"
#include "dialogs/rawfilesdialog.h"
#include "dialogs/timezonedialog.h"
#include "geotag/geotagsession.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "time/zonenames.h"
#include "time/zonerule.h"

#include "exiftoolrun.h"
#include "isolatedconfig.h"
#include "photofixture.h"
#include "placetables.h"
#include "windowwaits.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

#include <memory>

namespace {

// Deliberately out of order, with two entries at +01:00 and two at offset zero ("(UTC)" and "No
// offset"), so the dialog's sorting and its tie order can be checked.
const QStringList TestZones = {"(UTC+01:00) A", "(UTC-05:00) W", "(UTC+01:00) B", "No offset",
                               "(UTC) Z"};

// Finds a descendant by object name. qFatal aborts the whole run when the widget is missing, so a
// renamed widget fails at once instead of dereferencing null later.
template <typename T>
T *child(QWidget &parent, const char *name)
{
    T *child = parent.findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qFatal("no child %s", name);
    return child;
}

// Returns the combo box texts in display order. An empty box gives an empty list.
QStringList itemsOf(QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

}  // namespace

// Private slots run as Qt Test cases, with init before each one and cleanup after each one. The
// private helpers are not run as tests.
class TestSettingsDialogs : public QObject {
    Q_OBJECT

private:
    // Recreated in init for every test, so each test reads and writes its own fresh settings file.
    std::unique_ptr<IsolatedConfig> m_config;
    // Owned here so the reference returned by startSession stays valid for the rest of the test.
    std::unique_ptr<GeotagSession> m_session;
    // Texts that MessageBox showed during the current test, collected by the hook installed in
    // init.
    QStringList m_messages;

    // A session as start-up makes it: the stored settings loaded.
    GeotagSession &startSession(const QTimeZone &localZone = QTimeZone::utc())
    {
        // Replacing the session destroys the previous one, so a reference from an earlier
        // startSession call must not be used after a later call.
        m_session = std::make_unique<GeotagSession>(localZone);
        m_session->loadSettings();
        return *m_session;
    }

    QString settingsFile() const
    {
        // The INI file inside the isolated configuration folder where the session keeps its
        // options.
        return m_config->filePath(QStringLiteral("Quorvel/Wayfixer.conf"));
    }

    // Reads the key straight from disk under the "Options" group. It gives an invalid QVariant
    // when the key was never written, which the Cancel tests rely on.
    QVariant stored(const char *name) const
    {
        QSettings settings(settingsFile(), QSettings::IniFormat);
        return settings.value(QStringLiteral("Options/") + QString::fromLatin1(name));
    }

    void store(const char *name, const QString &value)
    {
        // A fresh configuration has no subfolder yet, and QSettings cannot write its file without
        // one.
        QDir(m_config->path()).mkpath(QStringLiteral("Quorvel"));
        // The QSettings object is destroyed at the end of this scope, which writes the value to
        // disk before a session loads it. Values are given as strings, the same form the dialogs
        // store.
        QSettings settings(settingsFile(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Options/") + QString::fromLatin1(name), value);
    }

private slots:
    // The hook answers every message box with OK and records its text, so no modal box blocks a
    // test and tests can compare the exact wording.
    void init()
    {
        m_config = std::make_unique<IsolatedConfig>();
        m_messages.clear();
        MessageBox::setHook([this](const QString &text, MessageKind, MessageButtons) {
            m_messages << text;
            return Answer::OK;
        });
    }

    // The hook lambda captures this, so it is removed here. The session is dropped before the next
    // init replaces the configuration it was loaded from.
    void cleanup()
    {
        MessageBox::setHook(nullptr);
        m_session.reset();
    }

    // Loading with no stored keys must give the defaults, and merely loading must create the
    // settings file without adding keys.
    void cleanStartShowsTheDefaultsAndCreatesTheKey()
    {
        GeotagSession session {QTimeZone::utc()};
        // Non-default values are set before loadSettings, so the asserts show that loading
        // overwrites them rather than just leaving the defaults untouched.
        TimeSettings stale;
        stale.useLocalTime = false;  // loading must replace it with the default
        session.setTimeSettings(stale);
        session.setForceSidecar(true);
        session.loadSettings();
        TimeZoneDialog dialog(session, TestZones);
        RawFilesDialog options(session);
        QVERIFY(session.timeSettings().useLocalTime);
        QVERIFY(session.timeSettings().selectedZone.isEmpty());
        QVERIFY(!session.timeSettings().useDst);
        QVERIFY(!session.forceSidecar());
        QVERIFY(child<QRadioButton>(dialog, "rbLocalTime")->isChecked());
        QVERIFY(!child<QComboBox>(dialog, "cbTimeZone")->isEnabled());
        // An empty selected zone leaves the combo box with no current item.
        QCOMPARE(child<QComboBox>(dialog, "cbTimeZone")->currentIndex(), -1);
        QVERIFY(!child<QCheckBox>(dialog, "cbDst")->isEnabled());
        QVERIFY(!child<QCheckBox>(dialog, "cbDst")->isChecked());
        QVERIFY(child<QPushButton>(dialog, "btnOk")->isEnabled());
        QVERIFY(!child<QCheckBox>(options, "cbForceSidecar")->isChecked());
        QVERIFY(QFile::exists(settingsFile()));
        QVERIFY(QSettings(settingsFile(), QSettings::IniFormat).allKeys().isEmpty());
    }

    // Sorted by offset, ascending, with "No offset" counted as zero; among equal offsets the entry
    // listed later in TestZones comes first. At +01:00, B (index 2) precedes A (index 0); at zero,
    // "(UTC) Z" (index 4) precedes "No offset" (index 3).
    void zonesAscendByOffsetLaterInsertionsFirst()
    {
        GeotagSession &session = startSession();
        TimeZoneDialog dialog(session, TestZones);
        QCOMPARE(itemsOf(child<QComboBox>(dialog, "cbTimeZone")),
                 QStringList(
                     {"(UTC-05:00) W", "(UTC) Z", "No offset", "(UTC+01:00) B", "(UTC+01:00) A"}));
    }

    // Choosing the fixed zone enables the zone list and the DST box, but OK waits for a selection.
    // Going back to local time disables the list and re-enables OK, whatever is selected.
    void enablingRuleFollowsTheRadioButtonsAndTheSelection()
    {
        GeotagSession &session = startSession();
        TimeZoneDialog dialog(session, TestZones);
        auto *zones = child<QComboBox>(dialog, "cbTimeZone");
        auto *ok = child<QPushButton>(dialog, "btnOk");
        child<QRadioButton>(dialog, "rbTimeZone")->click();
        QVERIFY(zones->isEnabled());
        QVERIFY(child<QCheckBox>(dialog, "cbDst")->isEnabled());
        QVERIFY(!ok->isEnabled());
        // Index 2 is "No offset" in the sorted list, so a zone without an offset also counts as a
        // valid selection.
        zones->setCurrentIndex(2);
        QVERIFY(ok->isEnabled());
        child<QRadioButton>(dialog, "rbLocalTime")->click();
        QVERIFY(!zones->isEnabled());
        QVERIFY(ok->isEnabled());
    }

    // The stored zone matches a list entry regardless of letter case. The session keeps the stored
    // spelling, while the combo box shows the list's own spelling.
    void storedZoneInOtherLettersIsSelected()
    {
        store("LocalTime", QStringLiteral("0"));
        store("SelectedZone", QStringLiteral("(utc+01:00) a"));
        store("UseDst", QStringLiteral("1"));
        GeotagSession &session = startSession();
        TimeZoneDialog dialog(session, TestZones);
        QVERIFY(!session.timeSettings().useLocalTime);
        QVERIFY(session.timeSettings().useDst);
        QCOMPARE(session.timeSettings().selectedZone, QStringLiteral("(utc+01:00) a"));
        QVERIFY(child<QRadioButton>(dialog, "rbTimeZone")->isChecked());
        QCOMPARE(child<QComboBox>(dialog, "cbTimeZone")->currentText(),
                 QStringLiteral("(UTC+01:00) A"));
        QVERIFY(child<QCheckBox>(dialog, "cbDst")->isChecked());
        QVERIFY(child<QPushButton>(dialog, "btnOk")->isEnabled());
    }

    // A stored zone missing from the list is kept in the session unchanged, but nothing is
    // selected, so OK stays disabled until the user picks a zone.
    void unknownStoredZoneLeavesNoSelectionAndOkDisabled()
    {
        store("LocalTime", QStringLiteral("0"));
        store("SelectedZone", QStringLiteral("(UTC+09:30) Gone"));
        GeotagSession &session = startSession();
        TimeZoneDialog dialog(session, TestZones);
        QCOMPARE(session.timeSettings().selectedZone, QStringLiteral("(UTC+09:30) Gone"));
        QCOMPARE(child<QComboBox>(dialog, "cbTimeZone")->currentIndex(), -1);
        QVERIFY(!child<QPushButton>(dialog, "btnOk")->isEnabled());
    }

    // Index 0 is "(UTC-05:00) W" after sorting. Booleans are stored as the strings "0" and "1",
    // not as INI booleans.
    void okStoresTheControlsAsStrings()
    {
        GeotagSession &session = startSession();
        TimeZoneDialog dialog(session, TestZones);
        child<QRadioButton>(dialog, "rbTimeZone")->click();
        child<QComboBox>(dialog, "cbTimeZone")->setCurrentIndex(0);
        child<QCheckBox>(dialog, "cbDst")->setChecked(true);
        child<QPushButton>(dialog, "btnOk")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!session.timeSettings().useLocalTime);
        QVERIFY(session.timeSettings().useDst);
        QCOMPARE(session.timeSettings().selectedZone, QStringLiteral("(UTC-05:00) W"));
        QCOMPARE(stored("LocalTime"), QVariant(QStringLiteral("0")));
        QCOMPARE(stored("UseDst"), QVariant(QStringLiteral("1")));
        QCOMPARE(stored("SelectedZone"), QVariant(QStringLiteral("(UTC-05:00) W")));
    }

    // The local-time radio button names the zone the session was constructed with. The "&" in the
    // label marks the keyboard mnemonic.
    void localTimeNamesTheComputersZone()
    {
        GeotagSession &session = startSession(QTimeZone("Asia/Kolkata"));
        TimeZoneDialog dialog(session, TestZones);
        QCOMPARE(child<QRadioButton>(dialog, "rbLocalTime")->text(),
                 QStringLiteral("Use &local time (Asia/Kolkata)"));
    }

    // Any part of the name finds a zone, spaces standing for underscores; OK stores its name.
    void zoneByNameIsFoundByAnyPartAndStored_data()
    {
        // Each row gives the text typed into the search box and the one zone name expected to stay
        // visible.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("zone");
        QTest::newRow("city") << "Kolkata"
                              << "Asia/Kolkata";
        QTest::newRow("with a space, other case") << "america/new york"
                                                  << "America/New_York";
        QTest::newRow("part of a word") << "ngkok"
                                        << "Asia/Bangkok";
    }

    // The named-zone list stays disabled until its radio button is chosen. OK is disabled until
    // exactly one match is left selected.
    void zoneByNameIsFoundByAnyPartAndStored()
    {
        QFETCH(QString, typed);
        QFETCH(QString, zone);
        GeotagSession &session = startSession();
        TimeZoneDialog dialog(session, TestZones);
        auto *names = child<QListWidget>(dialog, "lstZoneNames");
        auto *ok = child<QPushButton>(dialog, "btnOk");
        QVERIFY(!names->isEnabled());
        child<QRadioButton>(dialog, "rbNamedZone")->click();
        QVERIFY(names->isEnabled());
        QVERIFY(!ok->isEnabled());
        // keyClicks types one character at a time, so the filter runs after every keystroke, just
        // as it does for a user.
        QTest::keyClicks(child<QLineEdit>(dialog, "edZoneSearch"), typed);
        QStringList shown;
        // The search hides non-matching items rather than removing them, so only the visible ones
        // are collected.
        for (int i = 0; i < names->count(); ++i) {
            if (!names->item(i)->isHidden())
                shown << names->item(i)->text();
        }
        QCOMPARE(shown, QStringList {zone});
        QVERIFY(ok->isEnabled());
        ok->click();
        QVERIFY(!session.timeSettings().useLocalTime);
        // The session holds the named zone as bytes, while the settings file holds it as text.
        QCOMPARE(session.timeSettings().namedZone, zone.toUtf8());
        QCOMPARE(stored("NamedZone"), QVariant(zone));
        QCOMPARE(stored("LocalTime"), QVariant(QStringLiteral("0")));

        // Shown again from the stored settings, the same choice is made.
        TimeZoneDialog again(session, TestZones);
        QVERIFY(child<QRadioButton>(again, "rbNamedZone")->isChecked());
        QCOMPARE(child<QListWidget>(again, "lstZoneNames")->currentItem()->text(), zone);
    }

    // OK follows the visibility of the current item. When a search hides the selected zone, OK
    // becomes disabled even though the list still has a current item.
    void zoneByNameHiddenByTheSearchCannotBeConfirmed()
    {
        GeotagSession &session = startSession();
        TimeZoneDialog dialog(session, TestZones);
        child<QRadioButton>(dialog, "rbNamedZone")->click();
        auto *search = child<QLineEdit>(dialog, "edZoneSearch");
        QTest::keyClicks(search, QStringLiteral("Kolkata"));
        QVERIFY(child<QPushButton>(dialog, "btnOk")->isEnabled());
        // "Berlinx" matches no zone, so the earlier Kolkata match is hidden.
        search->setText(QStringLiteral("Berlinx"));
        QVERIFY(!child<QPushButton>(dialog, "btnOk")->isEnabled());
    }

    // The place of each point: offered only with the place tables, else disabled saying which
    // package brings them.
    void zoneByPositionNeedsThePlaceTables_data()
    {
        // Whether the place tables exist in the temporary folder decides everything the test
        // expects.
        QTest::addColumn<bool>("tables");
        QTest::newRow("tables") << true;
        QTest::newRow("no tables") << false;
    }

    void zoneByPositionNeedsThePlaceTables()
    {
        QFETCH(bool, tables);
        QTemporaryDir places;
        QVERIFY(places.isValid());
        // One tab-separated row is written: city, latitude, longitude, country code and zone name.
        if (tables)
            QVERIFY(writePlaceTables(places.path(), {"Lisbon\t38.72\t-9.14\tPT\tEurope/Lisbon"}));
        m_session = std::make_unique<GeotagSession>(QTimeZone::utc());
        // The places folder is set before loadSettings, because loading checks for the tables
        // there.
        m_session->setPlacesFolder(places.path());
        m_session->loadSettings();
        TimeZoneDialog dialog(*m_session, TestZones);
        auto *byPosition = child<QRadioButton>(dialog, "rbZoneByPosition");
        auto *problem = child<QLabel>(dialog, "lbPositionProblem");
        QCOMPARE(byPosition->isEnabled(), tables);
        // isVisibleTo is used because the dialog itself is never shown, so isVisible would be
        // false for every widget.
        QCOMPARE(problem->isVisibleTo(&dialog), !tables);
        // Without the tables, the problem label names the package that provides them.
        QCOMPARE(problem->text().contains(QLatin1String("libtimezonemap-data")), !tables);
        if (!tables)
            return;
        byPosition->click();
        child<QPushButton>(dialog, "btnOk")->click();
        QVERIFY(!m_session->timeSettings().useLocalTime);
        QVERIFY(m_session->timeSettings().zoneByPosition);
        QCOMPARE(stored("ZoneByPosition"), QVariant(QStringLiteral("1")));
        TimeZoneDialog again(*m_session, TestZones);
        QVERIFY(child<QRadioButton>(again, "rbZoneByPosition")->isChecked());
    }

    // Stored, the choice falls back to the fixed zone once the tables are gone.
    void zoneByPositionWithoutTablesFallsBackToTheFixedZone()
    {
        store("LocalTime", QStringLiteral("0"));
        store("SelectedZone", QStringLiteral("(UTC+01:00) A"));
        store("ZoneByPosition", QStringLiteral("1"));
        m_session = std::make_unique<GeotagSession>(QTimeZone::utc());
        m_session->setPlacesFolder(QStringLiteral("/nonexistent"));
        m_session->loadSettings();
        QVERIFY(!m_session->timeSettings().zoneByPosition);
        TimeZoneDialog dialog(*m_session, TestZones);
        QVERIFY(child<QRadioButton>(dialog, "rbTimeZone")->isChecked());
        QVERIFY(!child<QRadioButton>(dialog, "rbZoneByPosition")->isChecked());
    }

    // Cancel leaves the session and the file untouched; LocalTime is never even written. The
    // dialog's widgets are not reset, however, so reopening the same object shows the unconfirmed
    // choice.
    void cancelKeepsTheSettingsButNotTheControls()
    {
        GeotagSession &session = startSession();
        TimeZoneDialog dialog(session, TestZones);
        child<QRadioButton>(dialog, "rbTimeZone")->click();
        child<QComboBox>(dialog, "cbTimeZone")->setCurrentIndex(1);
        child<QPushButton>(dialog, "btnCancel")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(session.timeSettings().useLocalTime);
        QVERIFY(session.timeSettings().selectedZone.isEmpty());
        QVERIFY(!stored("LocalTime").isValid());
        // Shown again, the dialog still holds the unconfirmed choice.
        QVERIFY(child<QRadioButton>(dialog, "rbTimeZone")->isChecked());
        QCOMPARE(child<QComboBox>(dialog, "cbTimeZone")->currentIndex(), 1);
    }

    // Each entry is expected to read "(UTC±hh:mm) Area/City ..."; section takes the second
    // space-separated word as the zone id. Entries without a "/" in that word are skipped.
    void systemZoneListReadsBackItsOffsets()
    {
        const QStringList texts = systemZoneDisplayTexts();
        QVERIFY(texts.size() > 100);
        QStringList unique = texts;
        // removeDuplicates returns how many entries it removed, so 0 means every text is distinct.
        QCOMPARE(unique.removeDuplicates(), 0);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        bool berlinSeen = false;
        for (const QString &text : texts) {
            const QString id = text.section(QLatin1Char(' '), 1, 1);
            if (!id.contains(QLatin1Char('/')))
                continue;
            const QTimeZone zone(id.toUtf8());
            QVERIFY2(zone.isValid(), qPrintable(text));
            // The listed offset is the one daylight time adds to: the zone's offset now is it, or
            // up to two hours more (Antarctica/Troll keeps two).
            const int more = zone.offsetFromUtc(now) - zoneOffsetMinutes(text) * 60;
            QVERIFY2(more >= 0 && more <= 7200, qPrintable(text));
            berlinSeen |= text.startsWith(QLatin1String("(UTC+01:00) Europe/Berlin"));
        }
        QVERIFY(berlinSeen);

        GeotagSession &session = startSession();
        TimeZoneDialog dialog(session, systemZoneDisplayTexts());
        // Run through the dialog, the system list keeps every entry and comes out in ascending
        // offset order.
        const QStringList items = itemsOf(child<QComboBox>(dialog, "cbTimeZone"));
        QCOMPARE(items.size(), texts.size());
        for (qsizetype i = 1; i < items.size(); ++i)
            QVERIFY2(zoneOffsetMinutes(items[i - 1]) <= zoneOffsetMinutes(items[i]),
                     qPrintable(items[i]));
    }

    // Unchecking the box and pressing Cancel keeps "1" in both the session and the file. The
    // unchecked box survives, so the OK that follows stores "0".
    void rawFilesDialogStoresOnlyOnOk()
    {
        store("ForceSidecar", QStringLiteral("1"));
        GeotagSession &session = startSession();
        RawFilesDialog options(session);
        auto *box = child<QCheckBox>(options, "cbForceSidecar");
        QVERIFY(session.forceSidecar());
        QVERIFY(box->isChecked());
        box->setChecked(false);
        child<QPushButton>(options, "btnCancel")->click();
        QVERIFY(session.forceSidecar());
        QCOMPARE(stored("ForceSidecar"), QVariant(QStringLiteral("1")));
        QVERIFY(!box->isChecked());
        child<QPushButton>(options, "btnOk")->click();
        QVERIFY(!session.forceSidecar());
        QCOMPARE(stored("ForceSidecar"), QVariant(QStringLiteral("0")));
    }

    // A clean start shows the defaults; OK leaves the session matching as before.
    void matchingDialogDefaults()
    {
        GeotagSession &session = startSession();
        MatchingDialog dialog(session);
        QCOMPARE(child<QLineEdit>(dialog, "leClockOffset")->text(), QStringLiteral("0:00:00"));
        QVERIFY(!child<QCheckBox>(dialog, "cbInterpolate")->isChecked());
        QVERIFY(!child<QCheckBox>(dialog, "cbMaxGap")->isChecked());
        QVERIFY(!child<QCheckBox>(dialog, "cbPhotoOffset")->isChecked());
        QVERIFY(!child<QCheckBox>(dialog, "cbGpsTime")->isChecked());
        QVERIFY(!child<QCheckBox>(dialog, "cbPlaceNames")->isChecked());
        QVERIFY(!child<QSpinBox>(dialog, "sbMaxGap")->isEnabled());
        QVERIFY(child<QCheckBox>(dialog, "cbMaxAccuracy")->isChecked());
        QCOMPARE(child<QSpinBox>(dialog, "sbMaxAccuracy")->value(), 200);
        QVERIFY(child<QPushButton>(dialog, "btnOk")->isEnabled());
        child<QPushButton>(dialog, "btnOk")->click();
        QVERIFY(session.matchOptions() == MatchOptions());
        // With the place-names box unticked, OK gives the session no place data.
        QVERIFY(!session.places());
    }

    // Place names: OK stores the box and gives the session the installed places; a stored
    // choice ticks it.
    void matchingDialogPlaceNames()
    {
        // A session built without arguments is used only to ask whether the system's place tables
        // can be loaded. The test is skipped if they cannot.
        if (!GeotagSession().placesProblem().isEmpty())
            QSKIP("libtimezonemap-data is not installed");
        GeotagSession &session = startSession();
        {
            MatchingDialog dialog(session);
            auto *box = child<QCheckBox>(dialog, "cbPlaceNames");
            QVERIFY(box->isEnabled());
            QVERIFY(!dialog.findChild<QLabel *>("laPlacesProblem"));
            box->setChecked(true);
            child<QPushButton>(dialog, "btnOk")->click();
        }
        QCOMPARE(stored("PlaceNames"), QVariant(QStringLiteral("1")));
        QVERIFY(session.places());
        // These coordinates are in central Berlin, so the nearest place in the installed tables is
        // expected to be Berlin.
        QCOMPARE(session.places()->nearest(52.5244, 13.4105)->city, QStringLiteral("Berlin"));

        // The stored "1" makes a freshly loaded session load the places itself, before any dialog
        // is opened.
        GeotagSession &again = startSession();
        QVERIFY(again.places());
        MatchingDialog dialog(again);
        auto *box = child<QCheckBox>(dialog, "cbPlaceNames");
        QVERIFY(box->isChecked());
        box->setChecked(false);
        child<QPushButton>(dialog, "btnOk")->click();
        QCOMPARE(stored("PlaceNames"), QVariant(QStringLiteral("0")));
        QVERIFY(!again.places());
    }

    // The stored options fill the controls; Cancel keeps them, OK stores what the controls
    // hold, and a correction that does not read keeps OK disabled.
    void matchingDialogStoresOnlyOnOk()
    {
        store("ClockOffset", QStringLiteral("-130"));
        store("Interpolate", QStringLiteral("1"));
        store("MaxGap", QStringLiteral("600"));
        store("PhotoOffset", QStringLiteral("1"));
        GeotagSession &session = startSession();
        QVERIFY(session.matchOptions() == (MatchOptions {-130, true, 600, true}));
        MatchingDialog dialog(session);
        auto *offset = child<QLineEdit>(dialog, "leClockOffset");
        auto *interpolate = child<QCheckBox>(dialog, "cbInterpolate");
        auto *gap = child<QCheckBox>(dialog, "cbMaxGap");
        auto *seconds = child<QSpinBox>(dialog, "sbMaxGap");
        auto *ok = child<QPushButton>(dialog, "btnOk");
        QCOMPARE(offset->text(), QStringLiteral("-0:02:10"));
        QVERIFY(interpolate->isChecked());
        QVERIFY(gap->isChecked());
        QVERIFY(seconds->isEnabled());
        QCOMPARE(seconds->value(), 600);

        // "2 min" does not parse, so OK is disabled. "+1:00" is read as minutes and seconds,
        // giving 60 s, which the box later normalizes to "+0:01:00".
        offset->setText(QStringLiteral("2 min"));
        QVERIFY(!ok->isEnabled());
        offset->setText(QStringLiteral("+1:00"));
        QVERIFY(ok->isEnabled());
        // Unticking the gap box disables its spin box. OK then stores a gap of 0, whatever the
        // spin box still holds.
        gap->setChecked(false);
        QVERIFY(!seconds->isEnabled());
        QVERIFY(child<QCheckBox>(dialog, "cbPhotoOffset")->isChecked());
        child<QCheckBox>(dialog, "cbPhotoOffset")->setChecked(false);
        QVERIFY(!child<QCheckBox>(dialog, "cbGpsTime")->isChecked());
        child<QCheckBox>(dialog, "cbGpsTime")->setChecked(true);
        child<QPushButton>(dialog, "btnCancel")->click();
        // Cancel leaves the session and the file as they were loaded.
        QVERIFY(session.matchOptions() == (MatchOptions {-130, true, 600, true}));
        QCOMPARE(stored("ClockOffset"), QVariant(QStringLiteral("-130")));

        // The same dialog kept the edits made before Cancel, so OK stores them.
        ok->click();
        QVERIFY(session.matchOptions() == (MatchOptions {60, true, 0, false, true}));
        QCOMPARE(stored("ClockOffset"), QVariant(QStringLiteral("60")));
        QCOMPARE(stored("Interpolate"), QVariant(QStringLiteral("1")));
        QCOMPARE(stored("MaxGap"), QVariant(QStringLiteral("0")));
        QCOMPARE(stored("PhotoOffset"), QVariant(QStringLiteral("0")));
        QCOMPARE(stored("GpsTime"), QVariant(QStringLiteral("1")));
        // The matching dialog writes only its own keys; the time zone key stays absent.
        QCOMPARE(stored("LocalTime"), QVariant());
        QCOMPARE(offset->text(), QStringLiteral("+0:01:00"));
    }

    // The tags from the track, the fix limits and photos as track points: stored ones tick
    // their boxes, and OK stores what the boxes say.
    void matchingDialogTrackTags()
    {
        store("WriteImgDirection", QStringLiteral("1"));
        store("MaxHdop", QStringLiteral("2.5"));
        GeotagSession &session = startSession();
        MatchingDialog dialog(session);
        auto *hdop = child<QDoubleSpinBox>(dialog, "sbMaxHdop");
        auto *sats = child<QSpinBox>(dialog, "sbMinSats");
        QVERIFY(!child<QCheckBox>(dialog, "cbDirection")->isChecked());
        QVERIFY(child<QCheckBox>(dialog, "cbImgDirection")->isChecked());
        QVERIFY(!child<QCheckBox>(dialog, "cbFixQuality")->isChecked());
        QVERIFY(child<QCheckBox>(dialog, "cbMaxHdop")->isChecked());
        QVERIFY(hdop->isEnabled());
        QCOMPARE(hdop->value(), 2.5);
        QVERIFY(!child<QCheckBox>(dialog, "cbMinSats")->isChecked());
        QVERIFY(!sats->isEnabled());
        QVERIFY(!child<QCheckBox>(dialog, "cbPhotosAsTrack")->isChecked());

        child<QCheckBox>(dialog, "cbDirection")->setChecked(true);
        child<QCheckBox>(dialog, "cbImgDirection")->setChecked(false);
        child<QCheckBox>(dialog, "cbFixQuality")->setChecked(true);
        // Unticking the HDOP box disables its spin box. OK then stores 0 for the HDOP limit.
        child<QCheckBox>(dialog, "cbMaxHdop")->setChecked(false);
        QVERIFY(!hdop->isEnabled());
        child<QCheckBox>(dialog, "cbMinSats")->setChecked(true);
        sats->setValue(6);
        child<QCheckBox>(dialog, "cbPhotosAsTrack")->setChecked(true);
        child<QPushButton>(dialog, "btnOk")->click();
        const MatchOptions &options = session.matchOptions();
        QVERIFY(options.writeDirection);
        QVERIFY(!options.writeImgDirection);
        QVERIFY(options.writeFixQuality);
        QCOMPARE(options.maxHdop, 0.0);
        QCOMPARE(options.minSatellites, 6);
        QVERIFY(options.photosAsTrack);
        QCOMPARE(stored("WriteDirection"), QVariant(QStringLiteral("1")));
        QCOMPARE(stored("WriteImgDirection"), QVariant(QStringLiteral("0")));
        QCOMPARE(stored("MaxHdop"), QVariant(QStringLiteral("0")));
        QCOMPARE(stored("MinSatellites"), QVariant(QStringLiteral("6")));
        QCOMPARE(stored("PhotosAsTrack"), QVariant(QStringLiteral("1")));
    }

    // "Set from a photo..." puts the correction from a photo of a clock into the box (taken at
    // 10:00:05, showing 10:02:15: +0:02:10), which OK stores; a time that does not read, or a
    // photo without a date, leaves the box as it was and says why.
    void matchingDialogSetsTheCorrectionFromAPhoto()
    {
        QVERIFY2(!findExifTool().isEmpty(), "exiftool is not installed");
        QTemporaryDir files;
        // The correction is the shown time minus the date taken: 10:02:15 - 10:00:05 = +130 s.
        const QString clock =
            makePhoto(files.path(), {.name = "clock.jpg", .date = "2024:06:01 10:00:05"});
        QVERIFY(!clock.isEmpty());
        const QString undated = makePhoto(files.path(), {.name = "undated.jpg"});
        QVERIFY(!undated.isEmpty());
        store("ClockOffset", QStringLiteral("-130"));
        GeotagSession &session = startSession();
        session.startExifTool();
        QVERIFY(session.exifToolRunning());
        MatchingDialog dialog(session);
        auto *offset = child<QLineEdit>(dialog, "leClockOffset");
        QVERIFY(child<QPushButton>(dialog, "btnSyncPhoto")->isEnabled());

        // Both calls fail. "10:2:15" is not in HH:MM:SS form, and the undated photo has no date
        // taken to subtract from. Each failure shows one message through the hook, and the box
        // keeps its stored -0:02:10.
        QVERIFY(!dialog.setOffsetFromPhoto(clock, QStringLiteral("10:2:15")));
        QVERIFY(!dialog.setOffsetFromPhoto(undated, QStringLiteral("10:02:15")));
        QCOMPARE(m_messages,
                 (QStringList {"The time shown must be HH:MM:SS or YYYY:MM:DD HH:MM:SS.",
                               "\"undated.jpg\" has no date taken that can be read."}));
        QCOMPARE(offset->text(), QStringLiteral("-0:02:10"));

        QVERIFY(dialog.setOffsetFromPhoto(clock, QStringLiteral("10:02:15")));
        QCOMPARE(offset->text(), QStringLiteral("+0:02:10"));
        // The correction lives only in the box until OK. The session still holds the loaded -130.
        QCOMPARE(session.matchOptions().clockOffsetSeconds, -130);  // not before OK
        child<QPushButton>(dialog, "btnOk")->click();
        QCOMPARE(session.matchOptions().clockOffsetSeconds, 130);
        QCOMPARE(stored("ClockOffset"), QVariant(QStringLiteral("130")));
    }

    // The folder's cameras are listed, each with its correction: one typed, one drifting
    // between two photos of a clock (row selected, "drifting" ticked), one left to the box.
    // OK stores them beside the box's; the clock photos' dates are where the drift is fixed.
    void matchingDialogCorrectionsByCamera()
    {
        QVERIFY2(!findExifTool().isEmpty(), "exiftool is not installed");
        QTemporaryDir files;
        const QList<QPair<QString, QStringList>> photos = {
            {"a.jpg", {"-DateTimeOriginal=2024:06:01 10:00:00", "-Model=X100V"}},
            {"b.jpg",
             {"-DateTimeOriginal=2024:06:01 10:00:00", "-Model=Canon EOS R6",
              "-SerialNumber=0042"}},
            {"c.jpg", {"-DateTimeOriginal=2024:06:01 10:00:00", "-Model=Pixel 8"}},
            {"d.jpg", {"-DateTimeOriginal=2024:06:01 10:00:00", "-Model=X100V"}},
        };
        for (const auto &[name, tags] : photos)
            QVERIFY(makePicture(files.filePath(name), tags));
        QDir().mkpath(files.filePath("clocks"));
        const QString early = files.filePath("clocks/early.jpg");
        const QString late = files.filePath("clocks/late.jpg");
        QVERIFY(makePicture(early, {"-DateTimeOriginal=2024:06:01 08:00:00"}));
        QVERIFY(makePicture(late, {"-DateTimeOriginal=2024:06:03 08:00:00"}));
        GeotagSession &session = startSession();
        session.startExifTool();
        QVERIFY(session.exifToolRunning());
        // chooseFolder is expected to count only the four photos at the top of the folder, not
        // those in the clocks subfolder.
        QCOMPARE(session.chooseFolder(files.path()), 4);

        MatchingDialog dialog(session);
        dialog.setCameras(session.folderCameras());
        auto *table = child<QTableWidget>(dialog, "twCameras");
        QStringList listed;
        // Rows are listed alphabetically, a serial number is appended after " #", and every
        // correction cell starts empty.
        for (int row = 0; row < table->rowCount(); ++row) {
            listed << table->item(row, 0)->text();
            QCOMPARE(table->item(row, 1)->text(), QString());
        }
        QCOMPARE(listed, (QStringList {"Canon EOS R6 #0042", "Pixel 8", "X100V"}));

        // Row 2 is X100V and gets -90 s. Row 1 is Pixel 8: "soon" does not parse and disables OK,
        // while an empty cell is allowed and means the box's correction applies.
        table->item(2, 1)->setText(QStringLiteral("-1:30"));
        table->item(1, 1)->setText(QStringLiteral("soon"));
        QVERIFY(!child<QPushButton>(dialog, "btnOk")->isEnabled());
        table->item(1, 1)->setText(QString());
        QVERIFY(child<QPushButton>(dialog, "btnOk")->isEnabled());
        // With the Canon row selected and the drift box ticked, photo corrections go to that row
        // as clock syncs rather than into the box. Here they are 10 s at the early photo and 130 s
        // at the late one.
        table->selectRow(0);
        child<QCheckBox>(dialog, "cbDrift")->setChecked(true);
        QVERIFY(dialog.setOffsetFromPhoto(early, QStringLiteral("08:00:10")));
        QVERIFY(dialog.setOffsetFromPhoto(late, QStringLiteral("08:02:10")));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("drifting, 2 clock photo(s)"));
        QCOMPARE(child<QLineEdit>(dialog, "leClockOffset")->text(), QStringLiteral("0:00:00"));
        child<QPushButton>(dialog, "btnOk")->click();

        // Only cameras with their own correction are stored, so the Pixel row is absent. Each sync
        // keeps the camera time it was taken at.
        const QList<CameraClock> clocks = session.matchOptions().cameraClocks;
        QCOMPARE(clocks.size(), 2);
        QCOMPARE(clocks.at(0).camera, QStringLiteral("Canon EOS R6 #0042"));
        QCOMPARE(clocks.at(0).syncs.size(), 2);
        QCOMPARE(dateTimeText(clocks.at(0).syncs.at(0).cameraTime),
                 QStringLiteral("2024:06:01 08:00:00"));
        QCOMPARE(clocks.at(0).syncs.at(0).offsetSeconds, 10);
        QCOMPARE(dateTimeText(clocks.at(0).syncs.at(1).cameraTime),
                 QStringLiteral("2024:06:03 08:00:00"));
        QCOMPARE(clocks.at(0).syncs.at(1).offsetSeconds, 130);
        QCOMPARE(clocks.at(1).camera, QStringLiteral("X100V"));
        QCOMPARE(clocks.at(1).syncs.size(), 1);
        QCOMPARE(clocks.at(1).syncs.at(0).offsetSeconds, -90);
        QVERIFY(!stored("CameraClocks").toString().isEmpty());
        // Half way between the clock photos the body is 70 s behind; the Pixel takes the box's.
        QCOMPARE(
            session.matchOptions().clockOffsetFor(
                {{}, "Canon EOS R6", "0042"},
                (clocks.at(0).syncs.at(0).cameraTime + clocks.at(0).syncs.at(1).cameraTime) / 2),
            70);
        // A camera without its own entry falls back to the box's correction, 0 here, whatever the
        // time.
        QCOMPARE(session.matchOptions().clockOffsetFor({{}, "Pixel 8", {}}, 45000), 0);
    }

    // The track's points are at 10:00Z and 10:30Z. The window shows them in the session's zone, so
    // in Berlin in January the start reads 11:00.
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
        MainWindow window(startSession(QTimeZone("Europe/Berlin")));
        openTrack(window, gpx);
        auto *start = child<QLabel>(window, "laStartTime");
        QCOMPARE(start->text(), QStringLiteral("15 Jan 2021 11:00:00"));

        // The window's own dialog, with the system's zones.
        TimeZoneDialog *shown = nullptr;
        // Queued before trigger so it runs inside the modal dialog's event loop. It picks the
        // first +01:00 entry of the system list and ticks DST.
        QTimer::singleShot(0, this, [&shown] {
            shown = qobject_cast<TimeZoneDialog *>(QApplication::activeModalWidget());
            QVERIFY(shown);
            child<QRadioButton>(*shown, "rbTimeZone")->click();
            auto *zones = child<QComboBox>(*shown, "cbTimeZone");
            zones->setCurrentIndex(
                zones->findText(QStringLiteral("(UTC+01:00) "), Qt::MatchStartsWith));
            QCOMPARE(zones->currentText().left(12), QStringLiteral("(UTC+01:00) "));
            child<QCheckBox>(*shown, "cbDst")->setChecked(true);
            child<QPushButton>(*shown, "btnOk")->click();
        });
        // trackShown firing marks the reload after a confirmed zone change.
        QSignalSpy reloaded(&window, &MainWindow::trackShown);
        child<QAction>(window, "miTimeZoneSettings")->trigger();
        QVERIFY(shown);
        // The zone gives one hour and the ticked DST box gives another, even in January: 10:00Z
        // becomes 12:00.
        QTRY_COMPARE_WITH_TIMEOUT(reloaded.size(), 1, WindowWaitMs);
        // One hour for the zone and one for daylight saving time, in winter too.
        QCOMPARE(start->text(), QStringLiteral("15 Jan 2021 12:00:00"));
        QCOMPARE(child<QLabel>(window, "laEndTime")->text(),
                 QStringLiteral("15 Jan 2021 12:30:00"));

        // The same dialog again, kept from the first time.
        QTimer::singleShot(0, this, [shown] {
            QCOMPARE(QApplication::activeModalWidget(), shown);
            child<QPushButton>(*shown, "btnCancel")->click();
        });
        child<QAction>(window, "miTimeZoneSettings")->trigger();
        // Cancelled: nothing is loaded again.
        QCOMPARE(reloaded.size(), 1);
        QCOMPARE(start->text(), QStringLiteral("15 Jan 2021 12:00:00"));
        QVERIFY(m_messages.isEmpty());
    }

    // The accuracy limit of phone location histories: 200 m at first; changed in the dialog it
    // is stored and the loaded history is read again, its vague points now in or out.
    void accuracyLimitLoadsTheHistoryAgain()
    {
        QTemporaryDir files;
        const QString records = files.filePath(QStringLiteral("Records.json"));
        QFile file(records);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"locations": [
            {"latitudeE7": 10000000, "longitudeE7": 20000000, "accuracy": 5,
             "timestamp": "2021-01-15T10:00:00Z"},
            {"latitudeE7": 10000000, "longitudeE7": 20000000, "accuracy": 350,
             "timestamp": "2021-01-15T10:10:00Z"},
            {"latitudeE7": 10000000, "longitudeE7": 20000000, "accuracy": 900,
             "timestamp": "2021-01-15T10:20:00Z"}]})");
        file.close();
        GeotagSession &session = startSession(QTimeZone::utc());
        MainWindow window(session);
        openTrack(window, records);
        QCOMPARE(session.track().size(), size_t(1));

        // Schedules the dialog steps before the action is triggered, so they run inside the modal
        // loop. The spin box must be enabled exactly when the limit box is ticked.
        const auto confirm = [this](bool limited, int metres) {
            QTimer::singleShot(0, this, [limited, metres] {
                QWidget *shown = QApplication::activeModalWidget();
                QVERIFY(shown);
                auto *box = child<QCheckBox>(*shown, "cbMaxAccuracy");
                auto *value = child<QSpinBox>(*shown, "sbMaxAccuracy");
                box->setChecked(limited);
                QCOMPARE(value->isEnabled(), limited);
                value->setValue(metres);
                child<QPushButton>(*shown, "btnOk")->click();
            });
        };
        QSignalSpy reloaded(&window, &MainWindow::trackShown);
        // A 400 m limit also admits the 350 m point, giving two points. Dropping the limit stores
        // 0 and admits all three points.
        confirm(true, 400);
        child<QAction>(window, "miMatchingOptions")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(reloaded.size(), 1, WindowWaitMs);
        QCOMPARE(session.track().size(), size_t(2));
        QCOMPARE(stored("MaxAccuracy"), QVariant(QStringLiteral("400")));

        confirm(false, 400);
        child<QAction>(window, "miMatchingOptions")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(reloaded.size(), 2, WindowWaitMs);
        QCOMPARE(session.track().size(), size_t(3));
        QCOMPARE(stored("MaxAccuracy"), QVariant(QStringLiteral("0")));

        // The limit unchanged, nothing is read again.
        confirm(false, 400);
        child<QAction>(window, "miMatchingOptions")->trigger();
        // A short wait gives an unwanted reload time to happen before the count is checked.
        QTest::qWait(50);
        QCOMPARE(reloaded.size(), 2);
        QVERIFY(m_messages.isEmpty());
    }

    // Confirming the time zone dialog with no track loaded shows no message and leaves the track
    // empty.
    void confirmingWithoutATrackLoadsNothing()
    {
        GeotagSession &session = startSession();
        MainWindow window(session);
        QTimer::singleShot(0, this, [] {
            child<QPushButton>(*QApplication::activeModalWidget(), "btnOk")->click();
        });
        child<QAction>(window, "miTimeZoneSettings")->trigger();
        QVERIFY(m_messages.isEmpty());
        QVERIFY(session.track().empty());
    }
};

// QTEST_MAIN creates the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestSettingsDialogs)
#include "tst_settingsdialogs.moc"
