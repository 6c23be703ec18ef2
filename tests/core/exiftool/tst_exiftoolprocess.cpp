// The bridge against a fake ExifTool that misbehaves on command (fakeexiftool.cpp).

#include "exiftool/exiftoolprocess.h"

#include <QElapsedTimer>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sys/wait.h>

namespace {

constexpr int TimeLimit = 300;

// Polls until the bridge reports the answer complete, as every caller does.
QStringList Answer(TETThread &bridge)
{
    while (!bridge.CheckPipe()) { }
    return bridge.Output();
}

QStringList Run(TETThread &bridge, const QByteArray &args, const QString &filename = {})
{
    bridge.Execute(filename, args);
    return Answer(bridge);
}

pid_t FakePid(TETThread &bridge)
{
    return pid_t(Run(bridge, "fake:pid").value(0).toInt());
}

// True when the child ends within two seconds; reaps it.
bool Ends(pid_t pid)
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
        TETThread bridge(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        QVERIFY(bridge.Ready());
        QVERIFY(bridge.Execute(QString(), "-ver"));
        QVERIFY(bridge.Busy());
        QCOMPARE(Answer(bridge), QStringList {QStringLiteral("  99.01 ")});
        QVERIFY(!bridge.Busy());
    }

    void emptyAnswerIsComplete()
    {
        TETThread bridge(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        QByteArray stream;
        bridge.Execute(QString(), "-q");
        while (!bridge.CheckPipeStream(stream)) { }
        QVERIFY(stream.isEmpty());
        QVERIFY(!bridge.Busy());  // ended by its marker, not by the time limit
    }

    void answerInParts()
    {
        TETThread bridge(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        const QStringList expected = {QStringLiteral("one"), QStringLiteral("two"),
                                      QStringLiteral("three")};
        QCOMPARE(Run(bridge, "fake:parts"), expected);
        QVERIFY(!bridge.Busy());
    }

    void markerWithWindowsLineEnd()
    {
        TETThread bridge(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        QCOMPARE(Run(bridge, "fake:crlf"), QStringList {QStringLiteral("windows")});
        QVERIFY(!bridge.Busy());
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
        QTest::newRow("bytes after the marker")
            << QByteArray("fake:after")
            << QStringList {QStringLiteral("answer"), QStringLiteral("{ready}"),
                            QStringLiteral("XYZ")}
            << true;
    }

    void withoutMarkerTheTimeLimitEnds()
    {
        QFETCH(QByteArray, command);
        QFETCH(QStringList, lines);
        QFETCH(bool, answerEnded);
        TETThread bridge(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(Run(bridge, command), lines);
        QVERIFY(timer.elapsed() >= TimeLimit);
        QVERIFY(bridge.Busy());
        // The next command gets its own answer once the timed-out one has shown its marker;
        // until then it is refused and its answer is empty, never the old one's rest.
        QCOMPARE(bridge.Execute(QString(), "fake:echo"), answerEnded);
        const QStringList next =
            answerEnded ? QStringList {QStringLiteral("fake:echo")} : QStringList();
        QCOMPARE(Answer(bridge), next);
        QCOMPARE(bridge.Busy(), !answerEnded);
    }

    void lateAnswerIsNotTakenForTheNext()
    {
        TETThread bridge(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        QCOMPARE(Run(bridge, "fake:late=500"), QStringList());
        QVERIFY(bridge.Busy());
        // The late answer arrives while this command waits for it; it is discarded.
        QCOMPARE(Run(bridge, "fake:echo"), QStringList {QStringLiteral("fake:echo")});
    }

    void commandRefusedWhileTheLateAnswerIsStillOwed()
    {
        TETThread bridge(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        Run(bridge, "fake:late=1200");
        QVERIFY(!bridge.Execute(QStringLiteral("/photo.jpg"), "fake:echo"));
        QVERIFY(bridge.Filename().isEmpty());
        QVERIFY(bridge.Ready());
        QVERIFY(bridge.CheckPipe());  // nothing was written, so there is nothing to wait for
        QVERIFY(bridge.Output().isEmpty());
        QTest::qWait(1000);
        QCOMPARE(Run(bridge, "fake:echo"), QStringList {QStringLiteral("fake:echo")});
    }

    void errorOutputDoesNotStallTheAnswer()
    {
        // Far more than a pipe holds: the answer only comes once all of it has been read.
        TETThread bridge(2000, QStringLiteral(FAKE_EXIFTOOL));
        QCOMPARE(Run(bridge, "fake:stderr=1000000"), QStringList {QStringLiteral("ok")});
        QVERIFY(!bridge.Busy());
    }

    void processKilledBetweenCommands()
    {
        TETThread bridge(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        const pid_t pid = FakePid(bridge);
        QVERIFY(pid > 0);
        QCOMPARE(::kill(pid, SIGKILL), 0);
        QTest::qWait(100);
        QVERIFY(!bridge.Execute(QStringLiteral("/photo.jpg"), "fake:echo"));
        QVERIFY(!bridge.Ready());
        QVERIFY(bridge.Filename().isEmpty());
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(Answer(bridge), QStringList());
        QVERIFY(timer.elapsed() < TimeLimit);
    }

    void processEndsDuringAnAnswer()
    {
        TETThread bridge(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(Run(bridge, "fake:die"), QStringList());
        QVERIFY(timer.elapsed() < TimeLimit);
        QVERIFY(!bridge.Ready());
        QVERIFY(!bridge.Execute(QString(), "-ver"));
    }

    void missingProgram()
    {
        TETThread bridge(TimeLimit, QStringLiteral("/nonexistent/exiftool"));
        QVERIFY(!bridge.Ready());
        QVERIFY(!bridge.Execute(QStringLiteral("/photo.jpg"), "-ver"));
        QVERIFY(bridge.CheckPipe());
        QVERIFY(bridge.Output().isEmpty());
        QByteArray stream;
        QVERIFY(bridge.CheckPipeStream(stream));
        QVERIFY(stream.isEmpty());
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
        TETThread bridge(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        QVERIFY(bridge.Execute(filename, "fake:echo"));
        QCOMPARE(bridge.Filename(), filename);
        QCOMPARE(Answer(bridge), received);
    }

    void nameNoLineCanCarryIsRefused()
    {
        TETThread bridge(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        QVERIFY(!bridge.Execute(QStringLiteral("/photos/a\n$b.jpg"), "fake:echo"));
        QVERIFY(bridge.CheckPipe());
        QVERIFY(bridge.Output().isEmpty());
        // Nothing of it reached ExifTool: the next command's answer is its own.
        QCOMPARE(Run(bridge, "fake:echo"), QStringList {QStringLiteral("fake:echo")});
    }

    void stopsExifToolWhenDestroyed_data()
    {
        QTest::addColumn<QByteArray>("pending");
        QTest::newRow("idle") << QByteArray();
        QTest::newRow("answer pending") << QByteArray("fake:late=300");
    }

    void stopsExifToolWhenDestroyed()
    {
        QFETCH(QByteArray, pending);
        pid_t pid;
        {
            TETThread bridge(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
            pid = FakePid(bridge);
            if (!pending.isEmpty())
                bridge.Execute(QString(), pending);
        }
        QVERIFY(Ends(pid));
    }
};

QTEST_GUILESS_MAIN(TestEtThread)
#include "tst_exiftoolprocess.moc"
