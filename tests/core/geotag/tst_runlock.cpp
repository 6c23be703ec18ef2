// The lock a writing run holds on its folder.

#include "geotag/runlock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

class TestRunLock : public QObject {
    Q_OBJECT

    QTemporaryDir m_runtime;

private slots:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        QVERIFY(QFile::setPermissions(m_runtime.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }

    // Whichever name the second run knows the folder by, it finds the lock taken and the
    // holder named; once released, the lock is free, and another folder's never was taken.
    void secondRunFindsTheFolderTaken_data()
    {
        QTest::addColumn<QString>("secondName");  // of the folder, "@" for the first's
        QTest::addColumn<bool>("sameFolder");
        QTest::newRow("same name") << "@" << true;
        QTest::newRow("trailing slash") << "@/" << true;
        QTest::newRow("through a link") << "link" << true;
        QTest::newRow("with a dot") << "@/./" << true;
        QTest::newRow("another folder") << "other" << false;
    }

    void secondRunFindsTheFolderTaken()
    {
        QFETCH(QString, secondName);
        QFETCH(bool, sameFolder);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString folder = root.filePath(QStringLiteral("photos"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("other"))));
        QVERIFY(QFile::link(folder, root.filePath(QStringLiteral("link"))));
        const QString second =
            secondName.startsWith(u'@') ? folder + secondName.mid(1) : root.filePath(secondName);

        RunLock first(folder);
        QCOMPARE(first.tryTake(), RunLock::State::Held);
        RunLock other(second);
        QCOMPARE(other.tryTake(), sameFolder ? RunLock::State::Busy : RunLock::State::Held);
        if (!sameFolder)
            return;
        QCOMPARE(other.holder(), qint64(::getpid()));
        QVERIFY2(other.busyText().contains(QString::number(::getpid())),
                 qPrintable(other.busyText()));
        QVERIFY2(other.busyText().contains(second), qPrintable(other.busyText()));
        first.release();
        QCOMPARE(other.tryTake(), RunLock::State::Held);
        QCOMPARE(first.tryTake(), RunLock::State::Busy);
    }

    // A run over subfolders holds each folder it reads: a run on one of them waits for it, and
    // it waits for a run on one of them, holding nothing meanwhile.
    void subfoldersAreHeldToo()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString top = root.filePath(QStringLiteral("top"));
        const QString sub = top + QStringLiteral("/sub");
        QVERIFY(QDir().mkpath(sub));
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("beside"))));

        RunLock tree(top, {top, sub});
        QCOMPARE(tree.tryTake(), RunLock::State::Held);
        RunLock inside(sub);
        QCOMPARE(inside.tryTake(), RunLock::State::Busy);
        RunLock beside(root.filePath(QStringLiteral("beside")));
        QCOMPARE(beside.tryTake(), RunLock::State::Held);
        tree.release();
        QCOMPARE(inside.tryTake(), RunLock::State::Held);

        QCOMPARE(tree.tryTake(), RunLock::State::Busy);
        QCOMPARE(tree.holder(), qint64(::getpid()));
        QVERIFY2(tree.busyText().contains(sub), qPrintable(tree.busyText()));
        // Nothing of the tree is held while it waits.
        RunLock plainTop(top);
        QCOMPARE(plainTop.tryTake(), RunLock::State::Held);
        plainTop.release();
        inside.release();
        QCOMPARE(tree.tryTake(), RunLock::State::Held);
        QCOMPARE(plainTop.tryTake(), RunLock::State::Busy);
    }

    // The lock file is made in the private runtime folder, never through a link planted there.
    void lockFileIsNoLink()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString lockFile = RunLock::lockFile(folder.path());
        QVERIFY(lockFile.startsWith(m_runtime.path() + u'/'));
        QVERIFY(QDir().mkpath(QFileInfo(lockFile).absolutePath()));
        const QString elsewhere = folder.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QFile::link(elsewhere, lockFile));
        RunLock lock(folder.path());
        QCOMPARE(lock.tryTake(), RunLock::State::Failed);
        QVERIFY(!QFileInfo::exists(elsewhere));
        QVERIFY(QFile::remove(lockFile));
    }
};

QTEST_GUILESS_MAIN(TestRunLock)
#include "tst_runlock.moc"
