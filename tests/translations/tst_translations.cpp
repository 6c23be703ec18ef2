/*
 * Checks each shipped translation against the template of texts collected from the sources. Both
 * kinds of .ts file are read into Text records, and each language's records are indexed by
 * context, source and disambiguation. For every template text, the test demands a finished,
 * non-empty translation that keeps the English placeholders and mnemonic, and asks a QTranslator
 * loaded from the built .qm file for the same text. initTestCase must fill the template before any
 * row runs, and faults are gathered so that one run reports them all.
 */
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One message as read from a .ts file; finished is set only when its translation element has no
// type attribute.
struct Text {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    bool finished = false;
    QStringList forms;  // one for a plain text
};

// Context, source and disambiguation: what tells one text from another.
QString textKey(const QString &context, const QString &source, const QString &comment)
{
    // The separator keeps ("ab", "c") apart from ("a", "bc"), as long as no part itself holds
    // QChar(4).
    return context + QChar(4) + source + QChar(4) + comment;
}

// The messages of a .ts file in their order, read with the forms lupdate and lrelease use.
QList<Text> readTs(const QString &path, QString *language = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Text> texts;
    QString context;
    Text text;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        // Checked before the start-element filter below, so the end tag appends the message built
        // since its start tag.
        if (xml.isEndElement() && xml.name() == u"message")
            texts << text;
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"TS") {
            if (language)
                *language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == u"name") {
            // A context's name comes before its messages, and each message copies it when it
            // starts.
            context = xml.readElementText();
        } else if (name == u"message") {
            text = Text();
            text.context = context;
            text.numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
        } else if (name == u"source") {
            text.source = xml.readElementText();
        } else if (name == u"comment") {
            text.comment = xml.readElementText();
        } else if (name == u"translation") {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // Any type attribute, such as "unfinished", marks the text as not finished.
            text.finished = type.isEmpty();
            // A numerus translation holds numerusform children instead of text, so its forms are
            // gathered one by one in the numerusform branch.
            if (!text.numerus)
                text.forms = {xml.readElementText()};
        } else if (name == u"numerusform") {
            text.forms << xml.readElementText();
        }
    }
    // On a parse error the loop has already stopped, and only a warning is given: texts after the
    // fault then show up as missing.
    if (xml.hasError())
        qWarning("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return texts;
}

// %1..%99 (also %L1) and %n, each once: what arg() and the count fill in.
QStringList placeholders(const QString &text)
{
    // "%2 of %1 (%L3)" gives 2, 1, 3, sorted to "1", "2", "3"; "%n ... %n" collapses to one "n";
    // "100% done" matches nothing. The sort is by string, but both sides sort alike, so the
    // comparison still holds.
    static const QRegularExpression pattern(QStringLiteral("%L?(\\d{1,2}|n)"));
    QSet<QString> found;
    for (const auto &match : pattern.globalMatch(text))
        found << match.captured(1);
    QStringList sorted(found.begin(), found.end());
    sorted.sort();
    return sorted;
}

// A mnemonic: an & that is not the escape &&.
bool hasMnemonic(const QString &text)
{
    // "Tom && Jerry" loses its && and has no & left; "Fit & go" fails because a space follows the
    // &; "Open (&O)" matches at "(&O".
    static const QRegularExpression pattern(QStringLiteral("(^|[^&])&([^&\\s]|$)"));
    return pattern.match(QString(text).replace(QLatin1String("&&"), QString())).hasMatch();
}

QStringList languages()
{
    // A comma-separated list; initTestCase insists on eight entries.
    return QString::fromLatin1(WAYFIX_LANGUAGES).split(u',');
}

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void placeholderForms_data();
    void placeholderForms();
    void everyTextTranslated_data();
    void everyTextTranslated();

private:
    // Filled once by initTestCase and read by every row of everyTextTranslated.
    QList<Text> m_template;
};

void TranslationsTest::initTestCase()
{
    m_template = readTs(QString::fromLatin1(WAYFIX_TRANSLATION_TEMPLATE));
    // The window alone has far more than a hundred texts: an empty or broken template would
    // make every check below pass.
    QVERIFY2(m_template.size() > 100, "the texts collected from the sources");
    // Without this, a language dropped from the list would silently lose its rows.
    QCOMPARE(languages().size(), 8);
}

// The checks below compare these: a fault here would let a wrong translation through.
void TranslationsTest::placeholderForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("mnemonic");
    QTest::newRow("plain") << "Start" << QStringList() << false;
    QTest::newRow("args") << "%2 of %1 (%L3)" << QStringList {"1", "2", "3"} << false;
    QTest::newRow("count repeated") << "%n photo(s), %n left" << QStringList {"n"} << false;
    QTest::newRow("percent sign") << "100% done" << QStringList() << false;
    QTest::newRow("mnemonic") << "&Open GPS file..." << QStringList() << true;
    QTest::newRow("mnemonic inside") << "Open (&O)" << QStringList() << true;
    QTest::newRow("escaped ampersand") << "Tom && Jerry" << QStringList() << false;
    QTest::newRow("ampersand before space") << "Fit & go" << QStringList() << false;
}

void TranslationsTest::placeholderForms()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QFETCH(bool, mnemonic);
    QCOMPARE(placeholders(text), expected);
    QCOMPARE(hasMnemonic(text), mnemonic);
}

void TranslationsTest::everyTextTranslated_data()
{
    QTest::addColumn<QString>("language");
    // One row per language, named after it.
    for (const QString &language : languages())
        QTest::newRow(qPrintable(language)) << language;
}

// Every text the sources have now is translated and finished, keeps the placeholders the
// program fills in and a mnemonic where the English has one, and the built .qm file gives it.
void TranslationsTest::everyTextTranslated()
{
    QFETCH(QString, language);
    const QString tsPath =
        QStringLiteral(WAYFIX_SOURCE_DIR "/translations/wayfix_%1.ts").arg(language);
    QString fileLanguage;
    const QList<Text> translated = readTs(tsPath, &fileLanguage);
    QVERIFY2(!translated.isEmpty(), qPrintable(tsPath));
    // The file's own language attribute must agree with its name.
    QCOMPARE(fileLanguage, language);
    QHash<QString, Text> byKey;
    for (const Text &text : translated)
        byKey.insert(textKey(text.context, text.source, text.comment), text);

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("wayfix_") + language,
                            QString::fromLatin1(WAYFIX_QM_FOLDER)));

    QStringList faults;
    // Only texts in the template are checked; texts found only in a language file are ignored.
    for (const Text &wanted : m_template) {
        const QString where = QStringLiteral("%1: \"%2\"").arg(wanted.context, wanted.source);
        const auto found = byKey.constFind(textKey(wanted.context, wanted.source, wanted.comment));
        if (found == byKey.cend()) {
            faults << where + QStringLiteral(" is missing (run the update_translations target)");
            continue;
        }
        if (!found->finished) {
            faults << where + QStringLiteral(" is unfinished");
            // An unfinished text skips the form checks and the .qm lookup, since it yields no
            // other fault.
            continue;
        }
        if (found->forms.isEmpty())
            faults << where + QStringLiteral(" has no translation");
        for (const QString &form : found->forms) {
            if (form.trimmed().isEmpty())
                faults << where + QStringLiteral(" has an empty form");
            else if (placeholders(form) != placeholders(wanted.source))
                faults << where + QStringLiteral(" has other placeholders: \"%1\"").arg(form);
            else if (hasMnemonic(wanted.source) && !hasMnemonic(form))
                faults << where + QStringLiteral(" lost its mnemonic: \"%1\"").arg(form);
        }
        // The .qm file gives the first form for one thing, and nothing unfinished.
        const QString loaded = translator.translate(
            wanted.context.toUtf8().constData(), wanted.source.toUtf8().constData(),
            wanted.comment.isEmpty() ? nullptr : wanted.comment.toUtf8().constData(),
            wanted.numerus ? 1 : -1);
        // QTranslator gives an empty string when it holds no translation, as when lrelease left
        // the text out or the .qm file was not rebuilt.
        if (loaded.isEmpty())
            faults << where + QStringLiteral(" is not in wayfix_%1.qm").arg(language);
    }
    // Only the first twenty faults are shown, with the total count after them.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join(u'\n') +
                                          QStringLiteral("\n(%1 in all)").arg(faults.size())));
}

// Runs under a QCoreApplication, since nothing here needs widgets.
QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
