// The process against a fake ExifTool that misbehaves on command (fakeexiftool.cpp).

#include "exiftool/exiftoolprocess.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sys/wait.h>

namespace {

constexpr int TimeLimit = 300;

QStringList run(ExifToolProcess &process, const QByteArray &args, const QString &filename = {})
{
    return answerLines(process.run(filename, args));
}

pid_t fakePid(ExifToolProcess &process)
{
    return pid_t(run(process, "fake:pid").value(0).toInt());
}

// True when the child ends within two seconds; reaps it.
bool ends(pid_t pid)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 2000) {
        const pid_t result = ::waitpid(pid, nullptr, WNOHANG);
        if (result == pid || (result < 0 && errno == ECHILD))  // ECHILD: already reaped
            return true;
        QTest::qWait(10);
    }
    return false;
}

}  // namespace

class TestEtThread : public QObject {
    Q_OBJECT

private slots:
    void startsAndAnswers()
    {
        ExifToolProcess process(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        QVERIFY(process.isRunning());
        QCOMPARE(run(process, "-ver"), QStringList {QStringLiteral("  99.01 ")});
        QVERIFY(!process.timedOut());
    }

    void emptyAnswerIsComplete()
    {
        ExifToolProcess process(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        QVERIFY(process.run(QString(), "-q").isEmpty());
        QVERIFY(!process.timedOut());  // ended by its marker, not by the time limit
    }

    void answerInParts()
    {
        ExifToolProcess process(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        const QStringList expected = {QStringLiteral("one"), QStringLiteral("two"),
                                      QStringLiteral("three")};
        QCOMPARE(run(process, "fake:parts"), expected);
        QVERIFY(!process.timedOut());
    }

    void markerWithWindowsLineEnd()
    {
        ExifToolProcess process(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        QCOMPARE(run(process, "fake:crlf"), QStringList {QStringLiteral("windows")});
        QVERIFY(!process.timedOut());
    }

    void withoutMarkerTheTimeLimitEnds_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("answerEnded");
        QTest::newRow("answer without marker")
            << QByteArray("fake:nomarker") << QStringList {QStringLiteral("partial")} << false;
        QTest::newRow("shorter than the marker")
            << QByteArray("fake:short") << QStringList {QStringLiteral("abc")} << false;
        // The marker's number is drawn at random: N stands for it here.
        QTest::newRow("bytes after the marker")
            << QByteArray("fake:after")
            << QStringList {QStringLiteral("answer"), QStringLiteral("{readyN}"),
                            QStringLiteral("XYZ")}
            << true;
    }

    void withoutMarkerTheTimeLimitEnds()
    {
        QFETCH(QByteArray, command);
        QFETCH(QStringList, lines);
        QFETCH(bool, answerEnded);
        ExifToolProcess process(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        QElapsedTimer timer;
        timer.start();
        QStringList answer = run(process, command);
        answer.replaceInStrings(QRegularExpression(QStringLiteral("^\\{ready[0-9]+\\}$")),
                                QStringLiteral("{readyN}"));
        QCOMPARE(answer, lines);
        QVERIFY(timer.elapsed() >= TimeLimit);
        QVERIFY(process.timedOut());
        // The next command gets its own answer once the timed-out one has shown its marker;
        // until then it is refused and its answer is empty, never the old one's rest. Refused,
        // it has not run out of time itself; the one after it is refused as well.
        const QStringList next =
            answerEnded ? QStringList {QStringLiteral("fake:echo")} : QStringList();
        QCOMPARE(run(process, "fake:echo"), next);
        QVERIFY(!process.timedOut());
        QCOMPARE(run(process, "fake:echo"), next);
    }

    void lateAnswerIsNotTakenForTheNext()
    {
        ExifToolProcess process(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        QCOMPARE(run(process, "fake:late=500"), QStringList());
        QVERIFY(process.timedOut());
        // The late answer arrives while this command waits for it; it is discarded.
        QCOMPARE(run(process, "fake:echo"), QStringList {QStringLiteral("fake:echo")});
    }

    // Commands written at once come back each with its own answer, in order, whether an answer
    // arrives in parts, ends in carriage return and line feed or holds a look-alike marker line
    // of another number.
    void batchAnswersEachCommand()
    {
        ExifToolProcess process(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        const QList<QByteArray> answers = process.runBatch(
            {"fake:echo\nfirst", "fake:parts", "fake:crlf", "fake:echo\n{ready1}", "fake:echo"});
        QCOMPARE(answers.size(), 5);
        QCOMPARE(answers[0], QByteArray("fake:echo\nfirst\n"));
        QCOMPARE(answers[1], QByteArray("one\ntwo\nthree\n"));
        QCOMPARE(answers[2], QByteArray("windows\r\n"));
        QCOMPARE(answers[3], QByteArray("fake:echo\n{ready1}\n"));
        QCOMPARE(answers[4], QByteArray("fake:echo\n"));
        QVERIFY(!process.timedOut());
        QVERIFY(process.isRunning());
        // The next batch's numbers go on, and a single command still works in between.
        QCOMPARE(run(process, "fake:echo"), QStringList {QStringLiteral("fake:echo")});
        QCOMPARE(process.runBatch({"fake:echo"}), QList<QByteArray> {"fake:echo\n"});
    }

    // A file's content holding marker lines, as an XMP description can, ends no answer early,
    // in a batch or alone: the markers' numbers are drawn afresh for each command.
    void markerLinesInAFileEndNoAnswer()
    {
        QByteArray forged = "XMP-dc\tDescription\tfirst\n{ready}\n";
        for (int n = 1; n <= 40; ++n)
            forged += "{ready" + QByteArray::number(n) + "}\n";
        forged += "XMP-dc\tTitle\tlast\n";
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(forged);
        file.flush();
        const QByteArray name = file.fileName().toUtf8();
        ExifToolProcess process(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        QCOMPARE(process.runBatch({"-fast\n" + name, "fake:echo", "-fast\n" + name}),
                 (QList<QByteArray> {forged, "fake:echo\n", forged}));
        QVERIFY(!process.timedOut());
        QCOMPARE(process.run(file.fileName(), "-fast"), forged);
        QCOMPARE(process.runBatch({"fake:echo"}), QList<QByteArray> {"fake:echo\n"});
    }

    // ExifTool's error output is kept for the command that caused it, within a bound, and not
    // handed to the next.
    void errorOutputBelongsToItsCommand_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("kept");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("a line") << 40 << 40;
        QTest::newRow("more than is kept") << 100000 << 4096;
    }

    void errorOutputBelongsToItsCommand()
    {
        QFETCH(int, bytes);
        QFETCH(int, kept);
        ExifToolProcess process(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        QCOMPARE(process.run(QString(), "fake:stderr=" + QByteArray::number(bytes)),
                 QByteArray("ok\n"));
        QCOMPARE(process.errorOutput(), QByteArray(kept, 'e'));
        QCOMPARE(process.run(QString(), "fake:echo"), QByteArray("fake:echo\n"));
        QVERIFY(process.errorOutput().isEmpty());
    }

    // A command that never ends its answer: the answers before it are kept, the time limit says
    // which one hung, and nothing after it is taken.
    void batchStopsAtTheHungCommand()
    {
        QTemporaryFile hang;
        QVERIFY(hang.open());
        hang.write("fake:hang\n");
        hang.flush();
        ExifToolProcess process(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        const QList<QByteArray> answers =
            process.runBatch({"fake:echo", "-fast\n" + hang.fileName().toUtf8(), "fake:echo"});
        QCOMPARE(answers, QList<QByteArray> {"fake:echo\n"});
        QVERIFY(process.timedOut());
        QVERIFY(process.restart());
        QCOMPARE(process.runBatch({"fake:echo"}), QList<QByteArray> {"fake:echo\n"});
    }

    // A read of many files that hangs at one: what ExifTool wrote before, up to the header of
    // the file it hung on, is kept; the next batch starts with none of it.
    void cutAnswerHoldsWhatArrived()
    {
        QTemporaryFile sound, hang;
        QVERIFY(sound.open() && hang.open());
        sound.write("IFD0\tMake\tAcme\n");
        sound.flush();
        hang.write("fake:hang\n");
        hang.flush();
        ExifToolProcess process(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        const QByteArray soundName = sound.fileName().toUtf8();
        const QByteArray hangName = hang.fileName().toUtf8();
        QCOMPARE(process.runBatch({"fake:echo", "-fast\n" + soundName + '\n' + hangName}),
                 QList<QByteArray> {"fake:echo\n"});
        QVERIFY(process.timedOut());
        QCOMPARE(process.cutAnswer(),
                 "======== " + soundName + "\nIFD0\tMake\tAcme\n======== " + hangName + '\n');
        QVERIFY(process.restart());
        QCOMPARE(process.runBatch({"fake:echo"}), QList<QByteArray> {"fake:echo\n"});
        QVERIFY(process.cutAnswer().isEmpty());
    }

    void restartEndsAHungExifToolAndGoesOn()
    {
        QTemporaryFile hang;
        QVERIFY(hang.open());
        hang.write("fake:hang\n");  // the fake's reply to this file: silence for good
        hang.flush();
        ExifToolProcess process(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        const pid_t hung = fakePid(process);
        QVERIFY(!process.timedOut());
        QCOMPARE(run(process, "-fast", hang.fileName()), QStringList());
        QVERIFY(process.timedOut());

        QVERIFY(process.restart());
        QVERIFY(!process.timedOut());
        QVERIFY(process.isRunning());
        // Ended and reaped, not left behind.
        errno = 0;
        QCOMPARE(::kill(hung, 0), -1);
        QCOMPARE(errno, ESRCH);
        const pid_t fresh = fakePid(process);
        QVERIFY(fresh > 0 && fresh != hung);
        // No trace of the hung command is waited for.
        QCOMPARE(run(process, "fake:echo"), QStringList {QStringLiteral("fake:echo")});
        QVERIFY(!process.timedOut());
    }

    void commandRefusedWhileTheLateAnswerIsStillOwed()
    {
        ExifToolProcess process(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        run(process, "fake:late=1200");
        QVERIFY(process.timedOut());
        // Refused: nothing is written, so it has no answer and did not run out of time.
        QCOMPARE(run(process, "fake:echo", QStringLiteral("/photo.jpg")), QStringList());
        QVERIFY(!process.timedOut());
        QVERIFY(process.isRunning());
        QTest::qWait(1000);
        QCOMPARE(run(process, "fake:echo"), QStringList {QStringLiteral("fake:echo")});
    }

    void errorOutputDoesNotStallTheAnswer()
    {
        // Far more than a pipe holds: the answer only comes once all of it has been read.
        ExifToolProcess process(2000, QStringLiteral(FAKE_EXIFTOOL));
        QCOMPARE(run(process, "fake:stderr=1000000"), QStringList {QStringLiteral("ok")});
        QVERIFY(!process.timedOut());
    }

    void processKilledBetweenCommands()
    {
        ExifToolProcess process(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        const pid_t pid = fakePid(process);
        QVERIFY(pid > 0);
        QCOMPARE(::kill(pid, SIGKILL), 0);
        QTest::qWait(100);
        // Noticed as an end, not waited out as a hang.
        QCOMPARE(run(process, "fake:echo", QStringLiteral("/photo.jpg")), QStringList());
        QVERIFY(!process.timedOut());
        QVERIFY(!process.isRunning());
        // Its end is told apart from a hang, and a fresh one takes over.
        QVERIFY(process.ended());
        QVERIFY(process.lost());
        QVERIFY(process.restart());
        QVERIFY(!process.lost());
        QCOMPARE(run(process, "fake:echo"), QStringList {QStringLiteral("fake:echo")});
        QVERIFY(!process.ended());
    }

    void processEndsDuringAnAnswer()
    {
        ExifToolProcess process(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        QCOMPARE(run(process, "fake:die"), QStringList());
        QVERIFY(!process.timedOut());
        QVERIFY(process.ended());
        QVERIFY(!process.isRunning());
        QCOMPARE(run(process, "-ver"), QStringList());
        QVERIFY(!process.timedOut());
        QVERIFY(process.ended());
        // In a batch as well, with what arrived before the end.
        QVERIFY(process.restart());
        QCOMPARE(process.runBatch({"fake:echo", "fake:die", "fake:echo"}),
                 QList<QByteArray> {"fake:echo\n"});
        QVERIFY(process.ended());
        QVERIFY(!process.timedOut());
        QVERIFY(process.lost());
    }

    // Stopped on purpose, or never started, it has not ended on its own.
    void stoppedOrMissingIsNotEnded()
    {
        ExifToolProcess stopped(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        stopped.stop();
        QVERIFY(stopped.run(QString(), "fake:echo").isEmpty());
        QVERIFY(!stopped.ended());
        QVERIFY(!stopped.lost());
        ExifToolProcess missing(TimeLimit, QStringLiteral("/nonexistent/exiftool"));
        QVERIFY(missing.runBatch({"fake:echo"}).isEmpty());
        QVERIFY(!missing.ended());
        QVERIFY(!missing.lost());
    }

    void missingProgram()
    {
        ExifToolProcess process(TimeLimit, QStringLiteral("/nonexistent/exiftool"));
        QVERIFY(!process.isRunning());
        QVERIFY(process.run(QStringLiteral("/photo.jpg"), "-ver").isEmpty());
        QVERIFY(!process.timedOut());
        QVERIFY(process.runBatch({"-ver"}).isEmpty());
        QVERIFY(!process.timedOut());
    }

    void commandLinesAsWritten_data()
    {
        QTest::addColumn<QString>("filename");
        QTest::addColumn<QStringList>("received");
        QTest::newRow("no file") << QString() << QStringList {QStringLiteral("fake:echo")};
        QTest::newRow("file") << QStringLiteral("/photos/IMG 1.jpg")
                              << QStringList {QStringLiteral("fake:echo"),
                                              QStringLiteral("/photos/IMG 1.jpg")};
        // A name that would otherwise add the lines "-o" and "/tmp/x" to the command.
        QTest::newRow("line breaks in the name")
            << QStringLiteral("/photos/a\n-o\n/tmp/x\r.jpg")
            << QStringList {QStringLiteral("fake:echo"),
                            QStringLiteral("#[CSTR]/photos/a\\n-o\\n/tmp/x\\r.jpg")};
    }

    void commandLinesAsWritten()
    {
        QFETCH(QString, filename);
        QFETCH(QStringList, received);
        ExifToolProcess process(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        QCOMPARE(run(process, "fake:echo", filename), received);
        QVERIFY(!process.timedOut());
    }

    void nameNoLineCanCarryIsRefused()
    {
        ExifToolProcess process(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        QCOMPARE(run(process, "fake:echo", QStringLiteral("/photos/a\n$b.jpg")), QStringList());
        QVERIFY(!process.timedOut());
        // Nothing of it reached ExifTool: the next command's answer is its own.
        QCOMPARE(run(process, "fake:echo"), QStringList {QStringLiteral("fake:echo")});
    }

    void stopsExifToolWhenDestroyed_data()
    {
        QTest::addColumn<QByteArray>("pending");
        QTest::newRow("idle") << QByteArray();
        // Run out of time: the rest of the answer is still owed.
        QTest::newRow("answer pending") << QByteArray("fake:late=1000");
    }

    void stopsExifToolWhenDestroyed()
    {
        QFETCH(QByteArray, pending);
        pid_t pid;
        {
            ExifToolProcess process(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
            pid = fakePid(process);
            if (!pending.isEmpty()) {
                QCOMPARE(run(process, pending), QStringList());
                QVERIFY(process.timedOut());
            }
        }
        QVERIFY(ends(pid));
    }
};

QTEST_GUILESS_MAIN(TestEtThread)
#include "tst_exiftoolprocess.moc"
