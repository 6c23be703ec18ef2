// The command line in another language, in process: what a person reads goes through the
// translation, what scripts read does not. Texts with a count take the plural form their count
// asks for, and read as they always did without a translation.

#include "cli/prompt.h"
#include "cli/wayfixcli.h"
#include "geotag/folderscan.h"
#include "geotag/geotagger.h"
#include "geotag/runundo.h"
#include "util/messages.h"

#include "photofixture.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE *)>;

// Opens an anonymous temporary stdio file, writes the given text and rewinds it so a reader starts
// at its first byte; the unique_ptr closes it with fclose when it leaves scope. With no text it
// gives an empty file for the command line to write into.
File fileOf(const QByteArray &text = {})
{
    File file(std::tmpfile(), &std::fclose);
    std::fwrite(text.constData(), 1, size_t(text.size()), file.get());
    std::rewind(file.get());
    return file;
}

// Reads back everything written to the file. The flush comes first, as the command line writes
// through the same buffered FILE, and the rewind makes the read start at the beginning. The bytes
// are taken as UTF-8, so the marks « and » arrive as single characters.
QString contentOf(std::FILE *file)
{
    std::fflush(file);
    std::rewind(file);
    QByteArray content;
    char buffer[4096];
    // fread gives 0 at the end of the file, which ends the loop; each turn appends only the bytes
    // it got.
    while (const size_t got = std::fread(buffer, 1, sizeof buffer, file))
        content.append(buffer, qsizetype(got));
    return QString::fromUtf8(content);
}

// Marks every text it is asked for, of every context (Qt's own among them).
class MarkingTranslator : public QTranslator {
public:
    // A QTranslator with no file loaded calls itself empty; this one has no file but must still
    // count as holding translations.
    bool isEmpty() const override { return false; }
    // Wraps any text, of any context and with or without a count, in « and ». A text that went
    // through translation shows that way, and a translated text built into another one shows
    // nested marks: «wayfix-cli: «Unknown option…»».
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return u'\u00ab' + QString::fromUtf8(sourceText) + u'\u00bb';
    }
};

// A language with two plural forms, one for 1 and one for every other count; texts without a
// count stay untranslated.
class TwoFormsTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    // Qt passes a count of -1 for a text without one, and the null string returned for it means no
    // translation, so the English source is used. For a count of 1 the text gets "[one] "; for 5,
    // and also for 0, it gets "[other] ".
    QString translate(const char *, const char *sourceText, const char *, int n) const override
    {
        if (n < 0)
            return QString();
        return (n == 1 ? QStringLiteral("[one] ") : QStringLiteral("[other] ")) +
               QString::fromUtf8(sourceText);
    }
};

// Installed for one scope.
template <typename Translator>
struct Installed {
    // A member, so the installed address stays the same for the whole scope; the destructor takes
    // it out again, and a later test runs with no translator.
    Translator translator;
    Installed() { QCoreApplication::installTranslator(&translator); }
    ~Installed() { QCoreApplication::removeTranslator(&translator); }
};

struct CliResult {
    // Stays -1 only if runWayfixCli was never reached.
    int code = -1;
    QString out;
    QString err;
};

// Prepends the program's name as its first argument, feeds input through a temporary file and
// collects both output streams. The three files live until the end, so both are read before
// fclose. For example, runCli({"--help"}) runs with {"wayfix-cli", "--help"}.
CliResult runCli(const QStringList &arguments, const QByteArray &input = {})
{
    const File in = fileOf(input);
    const File out = fileOf();
    const File err = fileOf();
    CliResult result;
    result.code =
        runWayfixCli(QStringList {"wayfix-cli"} + arguments, in.get(), out.get(), err.get());
    result.out = contentOf(out.get());
    result.err = contentOf(err.get());
    return result;
}

// Hours of 1 June 2024 in UTC; the photos' clock is the zone's of the test (Europe/Berlin).
constexpr char TrackGpx[] =
    "<?xml version=\"1.0\"?><gpx version=\"1.1\"><trk><trkseg>"
    "<trkpt lat=\"1.5\" lon=\"10.5\"><time>2024-06-01T10:00:00Z</time></trkpt>"
    "<trkpt lat=\"2.5\" lon=\"20.5\"><time>2024-06-01T11:00:00Z</time></trkpt>"
    "</trkseg></trk></gpx>";

// A text with a count, as the program makes it.
struct CountCase {
    const char *name;
    // Builds the program's text for the count given.
    QString (*text)(int count);
    int count;
    // Cases without "[one] " or "[other] " hold a text the program picks without a count.
    const char *translated;  // by TwoFormsTranslator
    const char *english;
};

// Start time and folder are fixed, so only the photo count varies. The folder holds a literal
// "%1", so it shows if the count gets filled into it: runOf(1) must read "2024-06-01 12:00
// /photos/%1  1 photos".
RunInfo runOf(int photos)
{
    RunInfo run;
    run.started = QDateTime(QDate(2024, 6, 1), QTime(12, 0));
    run.folder = QStringLiteral("/photos/%1");
    run.photos = photos;
    return run;
}

// Names p0.jpg up to p(files-1).jpg as restored and always two sidecars, so only the first count
// changes between cases.
UndoOutcome undoneOf(int files)
{
    UndoOutcome outcome;
    for (int i = 0; i < files; ++i)
        outcome.restored << QStringLiteral("p%1.jpg").arg(i);
    outcome.sidecarsRemoved = QStringList {"a.xmp", "b.xmp"};
    return outcome;
}

// Gives n0.jpg … n(count-1).jpg; a count of 0 gives an empty list.
QStringList namesOf(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("n%1.jpg").arg(i);
    return names;
}

// Counts 1 and 5 pick the two forms of TwoFormsTranslator: "stopped" passes 1 and expects "[one]",
// "stopped, skipped" passes 5 and expects "[other]".
const CountCase CountCases[] = {
    {"finished, skipped", [](int n) { return finishedText(n); }, 5,
     "[other] Finished (skipped 5 files).", "Finished (skipped 5 files)."},
    // One skipped file keeps its own text.
    {"finished, skipped one", [](int n) { return finishedText(n); }, 1,
     "Finished (skipped 1 file).", "Finished (skipped 1 file)."},
    {"not written", [](int n) { return finishedText(0, namesOf(n)); }, 1,
     "Finished. [one] 1 not written: n0.jpg", "Finished. 1 not written: n0.jpg"},
    {"not written, several", [](int n) { return finishedText(0, namesOf(n)); }, 5,
     "Finished. [other] 5 not written: n0.jpg, n1.jpg, n2.jpg, n3.jpg, n4.jpg",
     "Finished. 5 not written: n0.jpg, n1.jpg, n2.jpg, n3.jpg, n4.jpg"},
    {"stopped", [](int n) { return stoppedText(0, n, 0); }, 1, "[one] Stopped after 0 of 1 files.",
     "Stopped after 0 of 1 files."},
    {"stopped, skipped", [](int n) { return stoppedText(2, n, 3); }, 5,
     "[other] Stopped after 2 of 5 files (skipped 3 files).",
     "Stopped after 2 of 5 files (skipped 3 files)."},
    {"stopped, skipped one", [](int n) { return stoppedText(1, n, 1); }, 5,
     "[other] Stopped after 1 of 5 files (skipped 1 file).",
     "Stopped after 1 of 5 files (skipped 1 file)."},
    {"undone", [](int n) { return undoOutcomeLines(undoneOf(n)).constFirst(); }, 1,
     "[one] Undone: 1 files set back, 2 sidecars the run made removed.",
     "Undone: 1 files set back, 2 sidecars the run made removed."},
    {"undone, several", [](int n) { return undoOutcomeLines(undoneOf(n)).constFirst(); }, 5,
     "[other] Undone: 5 files set back, 2 sidecars the run made removed.",
     "Undone: 5 files set back, 2 sidecars the run made removed."},
    // A folder holding "%1" is not taken for a place of the count.
    {"run", [](int n) { return runInfoText(runOf(n)); }, 1,
     "[one] 2024-06-01 12:00  /photos/%1  1 photos", "2024-06-01 12:00  /photos/%1  1 photos"},
    {"subfolders", [](int n) { return filesInSubfoldersText(3, n, MsgUseRecursive); }, 5,
     "[other] No supported images here; 3 in 5 subfolders: use --recursive.",
     "No supported images here; 3 in 5 subfolders: use --recursive."},
    {"one subfolder", [](int n) { return filesInSubfoldersText(3, n, MsgUseRecursive); }, 1,
     "No supported images here; 3 in 1 subfolder: use --recursive.",
     "No supported images here; 3 in 1 subfolder: use --recursive."},
    {"leftovers", [](int n) { return message(StatusLeftoversRemoved, n); }, 5,
     "[other] Removed 5 temporary files of ExifTool's that earlier runs left behind.",
     "Removed 5 temporary files of ExifTool's that earlier runs left behind."},
};

}  // namespace

// m_work holds t.gpx, written once in initTestCase, and the photo folder; every test that runs on
// a real track reads it from there.
class TestCliTranslation : public QObject {
    Q_OBJECT

    QTemporaryDir m_work;

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        QFile track(m_work.filePath(QStringLiteral("t.gpx")));
        QVERIFY(track.open(QIODevice::WriteOnly));
        // The file is closed when track leaves scope, so its content is on disk before any test
        // reads it.
        QVERIFY(track.write(TrackGpx) > 0);
    }

    // Every option's description, the arguments' and the closing paragraphs are translated;
    // the option names and the usage lines are not.
    void helpIsTranslated()
    {
        Installed<MarkingTranslator> marking;
        const CliResult help = runCli({"--help"});
        QCOMPARE(help.code, int(Ran));
        // The help opens with a mark, so it starts inside a translated text, yet its usage lines
        // match the English word for word.
        QVERIFY2(help.out.startsWith(u"\u00abUsage: wayfix-cli [OPTIONS] TRACK... FOLDER|PHOTO...\n"
                                     u"       wayfix-cli [OPTIONS] --remove-gps"),
                 qPrintable(help.out));
        QVERIFY(help.out.contains(u"\u00abGeotags the photos in FOLDER from the GPS track"));
        // The closing mark after "(see --wait)." shows that the closing paragraph ends a
        // translated text.
        QVERIFY(help.out.contains(u"writing to a FOLDER or a PHOTO's folder (see --wait).\u00bb"));
        // Each option's line: its names, then the description.
        static const QRegularExpression option(QStringLiteral("^  (-[^ ]*(?: [^ ]+)*)  +(.*)$"),
                                               QRegularExpression::MultilineOption);
        // The pattern takes two spaces, names beginning with '-' and maybe followed by words, then
        // two or more spaces and the description: for "  --quiet  «…»" group 1 is "--quiet" and
        // group 2 begins with «.
        int options = 0;
        for (auto it = option.globalMatch(help.out); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            QVERIFY2(!match.captured(1).contains(u'\u00ab'), qPrintable(match.captured(0)));
            QVERIFY2(match.captured(2).startsWith(u'\u00ab'), qPrintable(match.captured(0)));
            ++options;
        }
        // At least 45 lines must match, so a pattern that finds nothing cannot pass.
        QVERIFY2(options >= 45, qPrintable(help.out));
        // Escaping keeps the '|' of FOLDER|PHOTO from being read as an alternative in the pattern.
        for (const char *argument : {"TRACK", "FOLDER|PHOTO"}) {
            const QRegularExpression line(QStringLiteral("^  ") +
                                              QRegularExpression::escape(argument) +
                                              QStringLiteral("  +\u00ab"),
                                          QRegularExpression::MultilineOption);
            QVERIFY2(help.out.contains(line), argument);
        }
    }

    // Errors of the arguments, the command line's own and Qt's parser's, come translated; the
    // program's name stays.
    void errorsAreTranslated_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("err");
        // Passing -d without --zone is refused by the command line itself. The outer text carrying
        // the program's name and the hint is marked, and so is the message inside it; the name is
        // not.
        QTest::newRow("ours") << QStringList {"-d", "t.gpx", "f"} << int(BadUsage)
                              << QStringLiteral("\u00ab%1: %2\nTry \"%1 --help\".\u00bb\n")
                                     .arg(QStringLiteral("wayfix-cli"),
                                          QStringLiteral("\u00ab--dst needs --zone.\u00bb"));
        // The unknown option is reported by Qt's parser, and its text is marked too, inside the
        // command line's own marked text.
        QTest::newRow("parser's") << QStringList {"--frobnicate", "t.gpx", "f"} << int(BadUsage)
                                  << QStringLiteral("\u00abwayfix-cli: \u00abUnknown option "
                                                    "'frobnicate'.\u00bb\nTry \"wayfix-cli "
                                                    "--help\".\u00bb\n");
        // The track is real and the folder does not exist, so the run stops with NothingToDo and a
        // single translated line.
        QTest::newRow("no folder")
            << QStringList {"--quiet", m_work.filePath("t.gpx"), "/nonexistent/f"}
            << int(NothingToDo)
            << QStringLiteral("\u00ab%1: \"/nonexistent/f\" is no folder.\u00bb\n")
                   .arg(QStringLiteral("wayfix-cli"));
    }

    void errorsAreTranslated()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, err);
        Installed<MarkingTranslator> marking;
        const CliResult result = runCli(arguments);
        QCOMPARE(result.code, code);
        QCOMPARE(result.err, err);
        // None of these errors writes to standard output.
        QCOMPARE(result.out, QString());
    }

    // A run's lines are the same in every language, and so are --version's; the final text
    // and the notes on the error stream are the reader's.
    void linesForScriptsStayEnglish()
    {
        // Berlin runs two hours ahead of UTC in June, so in.jpg's 12:30 is 10:30Z, between the
        // track's two points. out.jpg is two days later and falls outside the track.
        const QString folder = m_work.filePath(QStringLiteral("photos"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(makePicture(folder + "/in.jpg", {"-DateTimeOriginal=2024:06:01 12:30:00"}));
        QVERIFY(makePicture(folder + "/out.jpg", {"-DateTimeOriginal=2024:06:03 12:30:00"}));
        const QStringList arguments = {"--dry-run", m_work.filePath("t.gpx"), folder};

        // With no translator, a dry run gives one tab-separated line per photo and then the final
        // text.
        const CliResult english = runCli(arguments);
        QCOMPARE(english.code, int(Ran));
        QStringList lines = english.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines.at(0).startsWith(folder + "/in.jpg\twould-write\t"), qPrintable(lines[0]));
        QCOMPARE(lines.at(1), folder + "/out.jpg\tskipped\toutside-track");
        QCOMPARE(lines.at(2), QStringLiteral("Finished (skipped 1 file)."));
        const CliResult englishVersion = runCli({"--version"});

        Installed<MarkingTranslator> marking;
        const CliResult marked = runCli(arguments);
        QCOMPARE(marked.code, int(Ran));
        // Only the final text may change under translation; putting its marked form in the English
        // list and comparing whole lists shows the tab-separated lines stay byte for byte the
        // same.
        lines.last() = QStringLiteral("\u00abFinished (skipped 1 file).\u00bb");
        QCOMPARE(marked.out.split(u'\n', Qt::SkipEmptyParts), lines);
        // The error stream's notes begin with the unmarked program name, followed by a marked
        // text.
        QVERIFY2(marked.err.startsWith(u"wayfix-cli: \u00ab"), qPrintable(marked.err));
        const CliResult version = runCli({"--version"});
        QCOMPARE(version.code, int(Ran));
        QVERIFY(version.out.startsWith(u"wayfix-cli "));
        QCOMPARE(version.out, englishVersion.out);
    }

    // The question's answers are shown translated, and typed as ever.
    void answersAreTypedAsEver()
    {
        Installed<MarkingTranslator> marking;
        const File in = fileOf("ja\ny\n");
        const File out = fileOf();
        // "ja" is not one of the letters, so the choices are shown again and the "y" that follows
        // gives Yes.
        QCOMPARE(promptForAnswer(QStringLiteral("Keep?"), in.get(), out.get()), Answer::Yes);
        const QString choices =
            QStringLiteral("\u00ab[y]es, [n]o, [N]o to all, [Y]es to all: \u00bb");
        // The output holds the question, the marked choices before each reading and each line
        // read.
        QCOMPARE(contentOf(out.get()), "Keep?\n" + choices + "ja\n" + choices + "y\n");
    }

    // Each text with a count takes the form for its count; the English is what it always was.
    void countsTakeTheirPluralForm()
    {
        // The English is checked before the translator is installed. Each turn removes the
        // translator at its end, so the next case's English check runs without one.
        for (const CountCase &c : CountCases) {
            QCOMPARE(c.text(c.count), QString::fromUtf8(c.english));
            Installed<TwoFormsTranslator> twoForms;
            // On a mismatch the message names the case and the text actually made.
            QVERIFY2(c.text(c.count) == QString::fromUtf8(c.translated),
                     qPrintable(QStringLiteral("%1: %2").arg(c.name, c.text(c.count))));
        }
    }
};

// The QCoreApplication this creates is what installTranslator and removeTranslator act on.
QTEST_GUILESS_MAIN(TestCliTranslation)
#include "tst_clitranslation.moc"
