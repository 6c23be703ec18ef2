// The child processes the program starts (ExifTool among them).

#include "platform/childprocess.h"

#include <QTest>

#include <unistd.h>

class TestChildProcess : public QObject {
    Q_OBJECT

private slots:
    // Ctrl-C and a hang-up go to the terminal's foreground process group: a child in ours
    // would die with a write half done, so it has a group of its own.
    void childHasAProcessGroupOfItsOwn()
    {
        ChildProcess child;
        // The fifth field of /proc/PID/stat is the process group.
        QVERIFY(child.start(QStringLiteral("/bin/sh"),
                            {QStringLiteral("-c"), QStringLiteral("echo $$ $(cut -d' ' -f5 "
                                                                  "/proc/$$/stat)")}));
        QByteArray output;
        while (child.readAvailable(ChildProcess::Channel::Output, output, 4096))
            child.waitForOutput(1000);
        const QList<QByteArray> ids = output.trimmed().split(' ');
        QCOMPARE(ids.size(), 2);
        QVERIFY(ids[1].toLongLong() != qint64(::getpgrp()));
        QCOMPARE(ids[1], ids[0]);
    }
};

QTEST_GUILESS_MAIN(TestChildProcess)
#include "tst_childprocess.moc"
