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
QStringList answerOf(ExifToolProcess &bridge)
{
    while (!bridge.poll()) { }
    return bridge.output();
}

QStringList run(ExifToolProcess &bridge, const QByteArray &args, const QString &filename = {})
{
    bridge.execute(filename, args);
    return answerOf(bridge);
}

pid_t fakePid(ExifToolProcess &bridge)
{
    return pid_t(run(bridge, "fake:pid").value(0).toInt());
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
        ExifToolProcess bridge(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        QVERIFY(bridge.isReady());
        QVERIFY(bridge.execute(QString(), "-ver"));
        QVERIFY(bridge.isBusy());
        QCOMPARE(answerOf(bridge), QStringList {QStringLiteral("  99.01 ")});
        QVERIFY(!bridge.isBusy());
    }

    void emptyAnswerIsComplete()
    {
        ExifToolProcess bridge(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        QByteArray stream;
        bridge.execute(QString(), "-q");
        while (!bridge.pollAnswer(stream)) { }
        QVERIFY(stream.isEmpty());
        QVERIFY(!bridge.isBusy());  // ended by its marker, not by the time limit
    }

    void answerInParts()
    {
        ExifToolProcess bridge(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        const QStringList expected = {QStringLiteral("one"), QStringLiteral("two"),
                                      QStringLiteral("three")};
        QCOMPARE(run(bridge, "fake:parts"), expected);
        QVERIFY(!bridge.isBusy());
    }

    void markerWithWindowsLineEnd()
    {
        ExifToolProcess bridge(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        QCOMPARE(run(bridge, "fake:crlf"), QStringList {QStringLiteral("windows")});
        QVERIFY(!bridge.isBusy());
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
        ExifToolProcess bridge(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(run(bridge, command), lines);
        QVERIFY(timer.elapsed() >= TimeLimit);
        QVERIFY(bridge.isBusy());
        // The next command gets its own answer once the timed-out one has shown its marker;
        // until then it is refused and its answer is empty, never the old one's rest.
        QCOMPARE(bridge.execute(QString(), "fake:echo"), answerEnded);
        const QStringList next =
            answerEnded ? QStringList {QStringLiteral("fake:echo")} : QStringList();
        QCOMPARE(answerOf(bridge), next);
        QCOMPARE(bridge.isBusy(), !answerEnded);
    }

    void lateAnswerIsNotTakenForTheNext()
    {
        ExifToolProcess bridge(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        QCOMPARE(run(bridge, "fake:late=500"), QStringList());
        QVERIFY(bridge.isBusy());
        // The late answer arrives while this command waits for it; it is discarded.
        QCOMPARE(run(bridge, "fake:echo"), QStringList {QStringLiteral("fake:echo")});
    }

    void commandRefusedWhileTheLateAnswerIsStillOwed()
    {
        ExifToolProcess bridge(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        run(bridge, "fake:late=1200");
        QVERIFY(!bridge.execute(QStringLiteral("/photo.jpg"), "fake:echo"));
        QVERIFY(bridge.fileName().isEmpty());
        QVERIFY(bridge.isReady());
        QVERIFY(bridge.poll());  // nothing was written, so there is nothing to wait for
        QVERIFY(bridge.output().isEmpty());
        QTest::qWait(1000);
        QCOMPARE(run(bridge, "fake:echo"), QStringList {QStringLiteral("fake:echo")});
    }

    void errorOutputDoesNotStallTheAnswer()
    {
        // Far more than a pipe holds: the answer only comes once all of it has been read.
        ExifToolProcess bridge(2000, QStringLiteral(FAKE_EXIFTOOL));
        QCOMPARE(run(bridge, "fake:stderr=1000000"), QStringList {QStringLiteral("ok")});
        QVERIFY(!bridge.isBusy());
    }

    void processKilledBetweenCommands()
    {
        ExifToolProcess bridge(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        const pid_t pid = fakePid(bridge);
        QVERIFY(pid > 0);
        QCOMPARE(::kill(pid, SIGKILL), 0);
        QTest::qWait(100);
        QVERIFY(!bridge.execute(QStringLiteral("/photo.jpg"), "fake:echo"));
        QVERIFY(!bridge.isReady());
        QVERIFY(bridge.fileName().isEmpty());
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(answerOf(bridge), QStringList());
        QVERIFY(timer.elapsed() < TimeLimit);
    }

    void processEndsDuringAnAnswer()
    {
        ExifToolProcess bridge(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(run(bridge, "fake:die"), QStringList());
        QVERIFY(timer.elapsed() < TimeLimit);
        QVERIFY(!bridge.isReady());
        QVERIFY(!bridge.execute(QString(), "-ver"));
    }

    void missingProgram()
    {
        ExifToolProcess bridge(TimeLimit, QStringLiteral("/nonexistent/exiftool"));
        QVERIFY(!bridge.isReady());
        QVERIFY(!bridge.execute(QStringLiteral("/photo.jpg"), "-ver"));
        QVERIFY(bridge.poll());
        QVERIFY(bridge.output().isEmpty());
        QByteArray stream;
        QVERIFY(bridge.pollAnswer(stream));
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
        ExifToolProcess bridge(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        QVERIFY(bridge.execute(filename, "fake:echo"));
        QCOMPARE(bridge.fileName(), filename);
        QCOMPARE(answerOf(bridge), received);
    }

    void nameNoLineCanCarryIsRefused()
    {
        ExifToolProcess bridge(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
        QVERIFY(!bridge.execute(QStringLiteral("/photos/a\n$b.jpg"), "fake:echo"));
        QVERIFY(bridge.poll());
        QVERIFY(bridge.output().isEmpty());
        // Nothing of it reached ExifTool: the next command's answer is its own.
        QCOMPARE(run(bridge, "fake:echo"), QStringList {QStringLiteral("fake:echo")});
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
            ExifToolProcess bridge(TimeLimit, QStringLiteral(FAKE_EXIFTOOL));
            pid = fakePid(bridge);
            if (!pending.isEmpty())
                bridge.execute(QString(), pending);
        }
        QVERIFY(ends(pid));
    }
};

QTEST_GUILESS_MAIN(TestEtThread)
#include "tst_exiftoolprocess.moc"
