// Every window and dialog makes room for its texts in every shipped language, and for texts
// much longer than English ones; the dialogs answer the keyboard.

#include "dialogs/aboutdialog.h"
#include "dialogs/matchingdialog.h"
#include "dialogs/rawfilesdialog.h"
#include "dialogs/timezonedialog.h"
#include "geotag/geotagsession.h"
#include "mainwindow.h"
#include "mapwindow.h"
#include "messagebox.h"
#include "previewwindow.h"
#include "track/matchoptions.h"
#include "widgets/elidedlabel.h"

#include "isolatedconfig.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// Lengthens every text by about 60%, keeping its mnemonic and placeholders: the windows must
// make room before real translations with long words exist.
class LongTranslator : public QTranslator {
public:
    // Reporting itself as never empty keeps this translator from passing for one with no content,
    // although it loads no file.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        const QString source = QString::fromUtf8(sourceText);
        if (source.trimmed().isEmpty())
            return QString();
        // The padding is 60% of the source length, rounded up: "Save" has 4 characters, (24 + 9) /
        // 10 = 3, so it becomes "Save äää". Blank sources return a null string, which leaves the
        // source text shown.
        const qsizetype extra = (source.size() * 6 + 9) / 10;
        QString padding;
        for (qsizetype i = 0; i < extra; ++i)
            padding += i % 6 == 5 ? u' ' : u'\u00e4';
        return source + u' ' + padding;
    }
};

// These two row names are not .qm files; translatorFor treats them apart from the shipped
// languages.
const QString English = QStringLiteral("English");
const QString Long = QStringLiteral("long texts");

// The order matters: dialogsAnswerTheKeyboard_data takes every value from About on as a dialog,
// and makeDialog casts those to QDialog, so windows that are not dialogs must come before About.
enum class Window { Main, Preview, Map, About, TimeZone, RawFiles, Matching };

struct WindowName {
    Window window;
    const char *name;
};

const WindowName Windows[] = {
    {Window::Main, "main window"},
    {Window::Preview, "preview window"},
    {Window::Map, "map window"},
    {Window::About, "About box"},
    {Window::TimeZone, "time zone dialog"},
    {Window::RawFiles, "RAW files dialog"},
    {Window::Matching, "matching options"},
};

// Two long zone entries for the time zone dialog to list, so its texts are measured with real
// content.
const QStringList Zones = {QStringLiteral("(UTC-05:00) Eastern Time (US & Canada)"),
                           QStringLiteral("(UTC+01:00) Amsterdam, Berlin, Bern, Rome, Stockholm")};

// The languages the program ships: their .qm files, by language name ("de").
QStringList shippedLanguages()
{
    QStringList languages;
    const QDir dir(QStringLiteral(WAYFIX_TRANSLATIONS_DIR));
    for (const QString &file :
         dir.entryList({QStringLiteral("wayfix_*.qm")}, QDir::Files, QDir::Name)) {
        // Strips the 7 characters of "wayfix_" and the 3 of ".qm": "wayfix_de.qm" has 12
        // characters, so mid(7, 2) gives "de". QDir::Name keeps the rows in a stable, sorted
        // order.
        languages << file.mid(7, file.size() - 10);
    }
    return languages;
}

// English gets no translator, so the source texts show. A shipped language that fails to load
// stops the run with qFatal rather than quietly testing English.
std::unique_ptr<QTranslator> translatorFor(const QString &language)
{
    if (language == English)
        return nullptr;
    if (language == Long)
        return std::make_unique<LongTranslator>();
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("wayfix_") + language,
                          QStringLiteral(WAYFIX_TRANSLATIONS_DIR)))
        qFatal("cannot load the translation %s", qPrintable(language));
    return translator;
}

std::unique_ptr<QWidget> makeWindow(Window window, GeotagSession &session)
{
    switch (window) {
    case Window::Main:
        return std::make_unique<MainWindow>(session);
    case Window::Preview:
        return std::make_unique<PreviewWindow>(session);
    case Window::Map:
        // The tile settings are stored before the map window is built from the session.
        session.storeMapTileSettings({false, QString()});
        return std::make_unique<MapWindow>(session);
    case Window::About:
        return std::make_unique<AboutDialog>(session.exifToolText());
    case Window::TimeZone:
        return std::make_unique<TimeZoneDialog>(session, Zones);
    case Window::RawFiles:
        return std::make_unique<RawFilesDialog>(session);
    case Window::Matching: {
        // A drifting clock fills the texts shown only then.
        MatchOptions options = session.matchOptions();
        // The options must be stored before the dialog is constructed, because the dialog reads
        // them from the session.
        options.cameraClocks = {{QString(), {{45000, -130}, {45001, -125}}}};
        session.storeMatchOptions(options);
        return std::make_unique<MatchingDialog>(session);
    }
    }
    // Reached only for a value outside the enumeration.
    return nullptr;
}

QString plain(const QString &text)
{
    // Widths are measured without the mnemonic marker, since the '&' is not drawn.
    return SettingsDialog::withoutMnemonic(text);
}

QString describe(const QWidget &widget, const QString &text, int needed, int has)
{
    // One line per clipped text: class, object name, text, then the pixels needed and the pixels
    // available.
    return QStringLiteral("%1 %2 \"%3\": needs %4, has %5")
        .arg(QString::fromLatin1(widget.metaObject()->className()), widget.objectName(), text)
        .arg(needed)
        .arg(has);
}

// The room a button gives its text, as the style lays the button out.
int textRoom(const QAbstractButton &button)
{
    // The option is filled as the button would fill it to paint itself, so the style's contents
    // rectangle matches the drawn text area.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    QStyle::SubElement contents;
    if (const auto *push = qobject_cast<const QPushButton *>(&button)) {
        contents = QStyle::SE_PushButtonContents;
        // Default and auto-default buttons can get an extra frame in some styles; without this
        // flag the room would come out too large.
        if (push->autoDefault() || push->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
    } else if (qobject_cast<const QCheckBox *>(&button)) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton *>(&button)) {
        contents = QStyle::SE_RadioButtonContents;
    } else {
        // Tool buttons and the like: what they ask for.
        return button.width() - button.sizeHint().width() +
               button.fontMetrics().horizontalAdvance(plain(button.text()));
    }
    int room = button.style()->subElementRect(contents, &option, &button).width();
    // An icon shares the contents rectangle, so its width and 4 pixels more are taken off.
    if (!button.icon().isNull())
        room -= button.iconSize().width() + 4;
    return room;
}

// The texts of `window` that do not fit their room, each described.
QStringList clippedTexts(const QWidget &window)
{
    QStringList clipped;
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        // isVisibleTo also skips labels under hidden parents, such as pages not shown.
        if (!label->isVisibleTo(&window) || label->text().isEmpty())
            continue;
        // A label that elides on purpose, or wraps, only needs its height.
        if (label->wordWrap() || qobject_cast<const ElidedLabel *>(label)) {
            // A wrapping label needs the height its text takes at its current width; an eliding
            // label needs only its hinted height, since its width is cut on purpose.
            const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                                 : label->sizeHint().height();
            if (needed > label->height())
                clipped << describe(*label, label->text(), needed, label->height());
        } else if (label->sizeHint().width() > label->width()) {
            // Any other label must be at least as wide as its size hint.
            clipped << describe(*label, label->text(), label->sizeHint().width(), label->width());
        }
    }
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(&window) || button->text().isEmpty())
            continue;
        const QString text = plain(button->text());
        const int needed = button->fontMetrics().horizontalAdvance(text);
        const int room = textRoom(*button);
        if (needed > room)
            clipped << describe(*button, text, needed, room);
    }
    for (const QGroupBox *box : window.findChildren<QGroupBox *>()) {
        if (!box->isVisibleTo(&window) || box->title().isEmpty())
            continue;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = plain(box->title());
        option.textAlignment = box->alignment();
        // The check box part is added only for checkable boxes, because the style places the label
        // after it.
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        if (box->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, box);
        const int needed = box->fontMetrics().horizontalAdvance(option.text);
        // A title is clipped when its rectangle is narrower than the text or reaches outside the
        // box; the report gives the title's right edge against the box width.
        if (title.width() < needed || !box->rect().contains(title))
            clipped << describe(*box, option.text, title.right(), box->width());
    }
    return clipped;
}

// Only for the kinds from About on; the cast is not checked.
std::unique_ptr<QDialog> makeDialog(Window window, GeotagSession &session)
{
    std::unique_ptr<QWidget> widget = makeWindow(window, session);
    return std::unique_ptr<QDialog>(static_cast<QDialog *>(widget.release()));
}

// The mnemonic letter of a text ("&Save": 's'), 0 for none.
QChar mnemonic(const QString &text)
{
    // A "&&" pair is a literal ampersand and is skipped by the extra step, and a trailing '&' is
    // ignored: "Fish && &Chips" gives 'c'. The letter is lowered, so "&Save" and "&size" clash.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == u'&') {
            if (text.at(i + 1) != u'&')
                return text.at(i + 1).toLower();
            ++i;
        }
    }
    return QChar();
}

// Whether a widget is a part of a field (a spin box's line edit, a drop-down list's popup),
// named through that field.
bool insideField(const QWidget &widget)
{
    // Walks every ancestor, not just the direct parent, so parts nested deeper inside a field
    // count too.
    for (const QWidget *up = widget.parentWidget(); up; up = up->parentWidget()) {
        if (qobject_cast<const QAbstractSpinBox *>(up) || qobject_cast<const QComboBox *>(up))
            return true;
    }
    return false;
}

}  // namespace

// Needed so Window can be a test data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Window)

class TestLayouts : public QObject {
    Q_OBJECT

private:
    // Created afresh in init, before any session loads its settings.
    std::unique_ptr<IsolatedConfig> m_config;
    std::unique_ptr<GeotagSession> m_session;

    // Each call builds and loads a new session with a fixed time zone and destroys the previous
    // one, so a widget built on an earlier session must be gone before the next call.
    GeotagSession &session()
    {
        m_session = std::make_unique<GeotagSession>(QTimeZone("Europe/Berlin"));
        m_session->loadSettings();
        return *m_session;
    }

private slots:
    void init()
    {
        m_config = std::make_unique<IsolatedConfig>();
        // Every message box is answered OK at once, so no modal box blocks a test.
        MessageBox::setHook(
            [](const QString &, MessageKind, MessageButtons) { return Answer::OK; });
    }

    void cleanup()
    {
        MessageBox::setHook(nullptr);
        // The session is destroyed here, before the next init replaces the configuration it was
        // loaded from.
        m_session.reset();
    }

    // No label, button or group box title is wider than its room; wrapping and eliding labels
    // are as tall as their text.
    void textsFitTheirRoom_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<Window>("window");
        // One row per language and window: with two shipped languages, 4 languages times 7 windows
        // give 28 rows.
        for (const QString &language : QStringList {English, Long} + shippedLanguages()) {
            for (const WindowName &window : Windows) {
                QTest::addRow("%s, %s", qPrintable(language), window.name)
                    << language << window.window;
            }
        }
    }

    void textsFitTheirRoom()
    {
        QFETCH(QString, language);
        QFETCH(Window, window);
        // The translator is installed before the window is built, so its texts are translated as
        // they are set.
        const std::unique_ptr<QTranslator> translator = translatorFor(language);
        if (translator)
            QVERIFY(QCoreApplication::installTranslator(translator.get()));
        // Declared after the translator, the guard runs first on any exit, a failed QVERIFY
        // included, and removes the translator before it is destroyed.
        const auto removeTranslator = qScopeGuard([&translator] {
            if (translator)
                QCoreApplication::removeTranslator(translator.get());
        });

        const std::unique_ptr<QWidget> widget = makeWindow(window, session());
        widget->show();
        // The window must be exposed so its layouts have run and sizes are real before measuring.
        QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
        const QStringList clipped = clippedTexts(*widget);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'\n')));
    }

    // The fixed dialogs keep their English size at least.
    void dialogsKeepTheirSize_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QSize>("size");
        // Sizes in pixels with the English source texts, as no translator is installed in this
        // test.
        QTest::newRow("About box") << Window::About << QSize(312, 212);
        QTest::newRow("time zone dialog") << Window::TimeZone << QSize(392, 441);
        QTest::newRow("RAW files dialog") << Window::RawFiles << QSize(392, 202);
        QTest::newRow("matching options") << Window::Matching << QSize(392, 605);
    }

    void dialogsKeepTheirSize()
    {
        QFETCH(Window, window);
        QFETCH(QSize, size);
        const std::unique_ptr<QDialog> dialog = makeDialog(window, session());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // Equal minimum and maximum sizes mean the dialog cannot be resized.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        QVERIFY2(dialog->width() >= size.width() && dialog->height() >= size.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(dialog->width()).arg(dialog->height())));
        // The English texts need no more than the room the dialogs always had.
        if (window != Window::Matching)
            QCOMPARE(dialog->size(), size);
    }

    void dialogsAnswerTheKeyboard_data()
    {
        QTest::addColumn<Window>("window");
        for (const WindowName &window : Windows) {
            // Relies on the enumeration order: every value from About on is a dialog.
            if (window.window >= Window::About)
                QTest::newRow(window.name) << window.window;
        }
    }

    // Every button and every labelled field has a mnemonic of its own; each field is named by
    // its label or by an accessible name; Enter presses the default button, Esc cancels.
    void dialogsAnswerTheKeyboard()
    {
        QFETCH(Window, window);
        QStringList missing;
        {
            // Scoped so this dialog is destroyed before the loop below replaces the session it was
            // built on.
            const std::unique_ptr<QDialog> dialog = makeDialog(window, session());
            QList<QChar> used;
            const auto take = [&](const QString &text) {
                const QChar letter = mnemonic(text);
                if (letter.isNull())
                    missing << QStringLiteral("no mnemonic: ") + text;
                else if (used.contains(letter))
                    missing << QStringLiteral("mnemonic used twice: ") + text;
                // The letter is recorded even when reported, so a third use is reported as well.
                used << letter;
            };
            for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
                if (!button->text().isEmpty())
                    take(button->text());
            }
            QList<const QWidget *> buddies;
            for (const QLabel *label : dialog->findChildren<QLabel *>()) {
                // Only labels with a buddy name a field, so only their mnemonics count.
                if (label->buddy()) {
                    take(label->text());
                    buddies << label->buddy();
                }
            }
            for (const QWidget *field : dialog->findChildren<QWidget *>()) {
                const bool input = qobject_cast<const QLineEdit *>(field) ||
                                   qobject_cast<const QAbstractSpinBox *>(field) ||
                                   qobject_cast<const QComboBox *>(field) ||
                                   qobject_cast<const QAbstractItemView *>(field);
                // Header views are item views but not fields, and parts inside a spin box or
                // drop-down list are named through that field.
                if (!input || qobject_cast<const QHeaderView *>(field) || insideField(*field))
                    continue;
                if (!buddies.contains(field) && field->accessibleName().isEmpty())
                    missing << QStringLiteral("unnamed: ") + field->objectName();
            }
            const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
            // Exactly one push button may be the default, the one Enter presses.
            QCOMPARE(std::count_if(buttons.begin(), buttons.end(),
                                   [](const QPushButton *b) { return b->isDefault(); }),
                     1);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));

        for (const auto &[key, result] : {std::pair {Qt::Key_Return, QDialog::Accepted},
                                          std::pair {Qt::Key_Escape, QDialog::Rejected}}) {
            // A fresh dialog for each key, because the first key closes the dialog.
            const std::unique_ptr<QDialog> dialog = makeDialog(window, session());
            dialog->open();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
            // The key goes where a user's key would go, to the focused widget, or to the dialog if
            // nothing has focus.
            QWidget *focus = dialog->focusWidget() ? dialog->focusWidget() : dialog.get();
            QTest::keyClick(focus, key);
            QVERIFY(!dialog->isVisible());
            QCOMPARE(dialog->result(), int(result));
        }
    }

    // A mnemonic works: it ticks a check box, and a label's moves the focus to its field.
    void mnemonicsActOnTheirControls()
    {
        // One session serves both dialogs, since each further call would destroy it under the
        // first dialog.
        GeotagSession &s = session();
        RawFilesDialog rawFiles(s);
        rawFiles.show();
        QVERIFY(QTest::qWaitForWindowActive(&rawFiles));
        auto *sidecar = rawFiles.findChild<QCheckBox *>(QStringLiteral("cbForceSidecar"));
        const bool before = sidecar->isChecked();
        // Alt+S must toggle cbForceSidecar; QTRY_COMPARE waits for the shortcut event to be
        // handled.
        QTest::keyClick(&rawFiles, Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(sidecar->isChecked(), !before);
        // Closed so the next dialog becomes the active window.
        rawFiles.close();

        MatchingDialog matching(s);
        matching.show();
        QVERIFY(QTest::qWaitForWindowActive(&matching));
        auto *cameras = matching.findChild<QWidget *>(QStringLiteral("twCameras"));
        // Alt+B is the mnemonic of twCameras' label and must move the focus to the list.
        QTest::keyClick(&matching, Qt::Key_B, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), cameras);
        auto *offset = matching.findChild<QLineEdit *>(QStringLiteral("leClockOffset"));
        // Alt+R must move the focus to the clock offset field.
        QTest::keyClick(&matching, Qt::Key_R, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), offset);
    }
};

// Creates the application object and runs every private slot in turn, with init before and cleanup
// after each test.
QTEST_MAIN(TestLayouts)
#include "tst_layouts.moc"
