// Every text the window and its dialogs show goes through Qt's translation, and every text
// asked for is in the template translators start from (build/translations/wayfix.ts).

#include "dialogs/aboutdialog.h"
#include "dialogs/matchingdialog.h"
#include "dialogs/rawfilesdialog.h"
#include "dialogs/timezonedialog.h"
#include "geotag/geotagger.h"
#include "geotag/geotagsession.h"
#include "mainwindow.h"
#include "mapwindow.h"
#include "messagebox.h"
#include "util/datafiles.h"

#include "isolatedconfig.h"
#include "projectversion.h"
#include "windowwaits.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>

namespace {

// Marks every text it is asked for and remembers the question.
class MarkingTranslator : public QTranslator {
public:
    // Each question is stored once as a (context, source text) pair, so repeated lookups of the
    // same text add no entries. It is mutable because translate() is const.
    mutable QSet<QPair<QString, QString>> asked;  // context, source text

    // No .qm file is ever loaded into this translator, so it reports that it has content in order
    // to be treated as a working translator.
    bool isEmpty() const override { return false; }
    // The disambiguation and plural count are ignored: every source text comes back unchanged
    // apart from its wrapping.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        asked.insert({QString::fromUtf8(context), QString::fromUtf8(sourceText)});
        // The source text is wrapped in single angle quotation marks, so "&Start" comes back as
        // "‹&Start›".
        return QStringLiteral("\u2039") + QString::fromUtf8(sourceText) + QStringLiteral("\u203a");
    }
};

// Only the opening mark is checked. A text that starts untranslated and has a translation inserted
// later in it counts as unmarked.
bool marked(const QString &text)
{
    return text.startsWith(QStringLiteral("\u2039"));
}

// The texts a widget and its children show: labels, buttons, window titles, menus, and the
// names screen readers say.
QStringList shownTexts(const QWidget &widget)
{
    // The widget's own title comes first. Empty entries from widgets without a title are dropped
    // at the end.
    QStringList texts = {widget.windowTitle()};
    for (const QLabel *label : widget.findChildren<QLabel *>())
        texts << label->text();
    for (const QAbstractButton *button : widget.findChildren<QAbstractButton *>())
        texts << button->text();
    // The search goes through all descendants, so child windows add their titles, and every child
    // adds its accessible name, which is often empty.
    for (const QWidget *child : widget.findChildren<QWidget *>()) {
        if (child->isWindow())
            texts << child->windowTitle();
        texts << child->accessibleName();
    }
    for (const QMenu *menu : widget.findChildren<QMenu *>()) {
        texts << menu->title();
        // Each menu action gives both its text and its tooltip.
        for (const QAction *action : menu->actions())
            texts << action->text() << action->toolTip();
    }
    // Without this, widgets that show no text would fail the marking check.
    texts.removeAll(QString());
    return texts;
}

// The source texts of a .ts file.
QSet<QString> templateSources(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty set, which the test rejects with the file's path
    // as its message.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString ts = QString::fromUtf8(file.readAll());
    QSet<QString> sources;
    // The lazy match together with DotMatchesEverything lets a source span several lines while
    // still ending at its own closing tag.
    static const QRegularExpression source(QStringLiteral("<source>(.*?)</source>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    for (auto it = source.globalMatch(ts); it.hasNext();) {
        QString text = it.next().captured(1);
        // "&amp;" is decoded last, so "&amp;lt;" becomes "&lt;" rather than "<".
        text.replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&apos;"), QLatin1String("'"))
            .replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        sources << text;
    }
    return sources;
}

// Names, numbers and addresses: the same in every language.
const QStringList Untranslated = {"Quorvel Wayfixer " + captionVersion(),
                                  "Quorvel Systems",
                                  "Quorvel Wayfixer",
                                  shownVersion(),
                                  "1",
                                  "2",
                                  "3",
                                  "https://www.quorvel.com/",
                                  "Copyright \u00a9 Quorvel Systems"};

// Questions asked in any other context, such as Qt's own widgets, are left out of the template
// check.
const QStringList OurContexts = {"MainWindow",     "AboutDialog",    "MatchingDialog",
                                 "RawFilesDialog", "SettingsDialog", "TimeZoneDialog",
                                 "Messages",       "main",           "MapWindow"};

}  // namespace

class TestTranslation : public QObject {
    Q_OBJECT

private slots:
    void everyTextIsTranslatedAndInTheTemplate()
    {
        IsolatedConfig config;
        MarkingTranslator translator;
        // Installed first, so every widget built below asks this translator for its texts.
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QStringList messages;
        // Message boxes are not shown. Their texts are collected instead, and each one is answered
        // OK so the code that called it goes on.
        MessageBox::setHook([&messages](const QString &text, MessageKind, MessageButtons) {
            messages << text;
            return Answer::OK;
        });

        GeotagSession session {QTimeZone::utc()};
        session.loadSettings();
        MainWindow window(session);
        // Paths that do not exist are opened, so any message boxes this triggers are caught by the
        // hook and their texts are checked too.
        openTrack(window, QStringLiteral("/nonexistent/track.gpx"));
        window.selectImageFolder(QStringLiteral("/nonexistent"));
        TimeZoneDialog timeZone(session, {QStringLiteral("(UTC+01:00) A")});
        RawFilesDialog rawFiles(session);
        MatchingDialog matching(session);
        AboutDialog about(session.exifToolText());
        session.storeMapTileSettings({false, QString()});
        MapWindow map(session);

        QStringList texts = messages;
        for (const QWidget *widget : std::initializer_list<const QWidget *> {
                 &window, &timeZone, &rawFiles, &matching, &about, &map})
            texts << shownTexts(*widget);
        // Counts 0, 1 and 2 reach the different plural branches of these texts.
        texts << finishedText(0) << finishedText(1) << finishedText(2);
        texts << stoppedText(1, 3, 0) << stoppedText(1, 3, 1) << stoppedText(1, 3, 2);
        // This guards against a check that passes only because it collected almost nothing.
        QVERIFY(texts.size() > 40);
        for (const QString &text : std::as_const(texts)) {
            // Texts beginning "(UTC" come from the zone list passed to the time-zone dialog, which
            // is not translated.
            if (Untranslated.contains(text) || text.startsWith(QLatin1String("(UTC")))
                continue;
            // A failure reports the unmarked text itself.
            QVERIFY2(marked(text), qPrintable(text));
        }

        const QSet<QString> sources = templateSources(QStringLiteral(WAYFIX_TS));
        QVERIFY2(!sources.isEmpty(), WAYFIX_TS);
        int ours = 0;
        // Every question counts here, including ones whose texts were never collected above.
        for (const auto &[context, source] : std::as_const(translator.asked)) {
            if (!OurContexts.contains(context))
                continue;
            ++ours;
            QVERIFY2(sources.contains(source), qPrintable(context + u' ' + source));
        }
        QVERIFY(ours > 30);
        // The hook and translator are removed so the next test starts with real message boxes and
        // translations.
        MessageBox::setHook(nullptr);
        QCoreApplication::removeTranslator(&translator);
    }

    // An installed translation in the user's language is loaded, and Qt's own with it; English
    // needs none.
    void installedTranslationIsLoaded()
    {
        IsolatedConfig config;
        GeotagSession session {QTimeZone::utc()};
        QLocale::setDefault(QLocale(QLocale::English));
        installTranslations(*QCoreApplication::instance());
        {
            MainWindow window(session);
            QCOMPARE(window.findChild<QAbstractButton *>(QStringLiteral("btnStart"))->text(),
                     QStringLiteral("&Start"));
        }
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        installTranslations(*QCoreApplication::instance());
        MainWindow window(session);
        QCOMPARE(window.findChild<QAbstractButton *>(QStringLiteral("btnStart"))->text(),
                 QStringLiteral("&Los"));
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("laStart"))->text(),
                 QStringLiteral("Automatisch geotaggen"));
        // This checks that Qt's own German translation was loaded together with the program's.
        QCOMPARE(QCoreApplication::translate("QCommandLineParser", "Unknown option '%1'."),
                 QStringLiteral("Unbekannte Option '%1'."));
        // The default locale is restored so it does not carry over into later code.
        QLocale::setDefault(QLocale(QLocale::English));
    }
};

// This creates the application object that the widgets and translators need, then runs both slots.
QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
