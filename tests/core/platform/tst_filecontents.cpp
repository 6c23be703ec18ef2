// A whole file read into memory: the same bytes as QFile::readAll, for small files and for the
// large ones read into a buffer of their own.

#include "platform/filecontents.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

class TestFileContents : public QObject {
    Q_OBJECT

private slots:
    void sameAsReadAll_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("start");
        // Large files from 8 MiB on take the buffer of their own.
        constexpr qint64 Large = qint64(8) << 20;
        QTest::newRow("empty") << qint64(0) << qint64(0);
        QTest::newRow("small") << qint64(4099) << qint64(0);
        QTest::newRow("small, read from inside") << qint64(4099) << qint64(17);
        QTest::newRow("just below large") << Large - 1 << qint64(0);
        QTest::newRow("large") << Large << qint64(0);
        QTest::newRow("large, odd size") << Large + (qint64(3) << 20) + 7 << qint64(0);
        QTest::newRow("large, read from inside") << Large + 4096 << qint64(5);
        QTest::newRow("large, less than large left") << Large + 10 << qint64(11);
    }

    void sameAsReadAll()
    {
        QFETCH(qint64, size);
        QFETCH(qint64, start);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Random bytes, so that a piece read to the wrong place shows.
        QByteArray bytes(size, Qt::Uninitialized);
        QRandomGenerator random {quint32(size)};
        for (char &byte : bytes)
            byte = char(random.bounded(256));
        const QString path = dir.filePath("data");
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(bytes), size);
        out.close();

        QFile in(path);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QVERIFY(in.seek(start));
        const QByteArray read = readWholeFile(in);
        QCOMPARE(read.size(), size - start);
        QVERIFY(read == bytes.mid(start));
        QVERIFY(in.atEnd());
    }
};

QTEST_GUILESS_MAIN(TestFileContents)
#include "tst_filecontents.moc"
