// The folder scan on real folders: which entries are listed, in which order and under which
// path.

#include "geotag/folderscan.h"

#include "util/messages.h"

#include "rawnamedfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Makes an empty file at path, truncating any existing one, since WriteOnly on a QFile implies
// Truncate. qFatal ends the whole test program when the file cannot be opened. The QFile closes
// the file when it leaves scope.
void touch(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
}

}  // namespace

// Checks scanFolder and scanFolders against folders built on disk. The shared fixture from
// initTestCase serves the flat-listing cases. Each other case builds its own temporary folder, so
// its links, pipes, permissions and odd names stay out of the shared one.
class TestFolderScan : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Path of the "photos" folder inside m_dir. initTestCase sets it, and pathOf builds on it.
    QString m_folder;

    // Joins with a single '/', the form in which scanFolder's results are expected.
    QString pathOf(const QString &name) const { return m_folder + u'/' + name; }

    QStringList pathsOf(const QStringList &names) const
    {
        QStringList paths;
        for (const QString &name : names)
            paths << pathOf(name);
        return paths;
    }

private slots:
    // Builds the shared fixture once. "holiday.jpg" is made as a folder through mkpath, so there
    // is a folder with a photo's name and a photo inside it. "empty" holds only an unsupported
    // file.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_folder = m_dir.filePath(QStringLiteral("photos"));
        QVERIFY(QDir().mkpath(m_folder + QStringLiteral("/holiday.jpg")));
        // The names cover supported extensions in mixed case, a backup copy, a name that is only
        // an extension, a hidden raw file, unsupported text files, and two names that differ by
        // case alone. The last entry lands inside the holiday.jpg folder.
        for (const char *name :
             {"IMG_0001.JPG", "img_0002.Jpeg", "photo.jpg.bak", ".jpg", ".hidden.nef", "a.CR2",
              "b.x3f", "notes.txt", "README", "Tie.jpg", "tie.jpg", "holiday.jpg/inside.jpg"})
            touch(pathOf(QString::fromLatin1(name)));
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("empty"))));
        touch(m_dir.filePath(QStringLiteral("empty/notes.txt")));
    }

    void listsSupportedFilesSortedWithoutRegardToCase()
    {
        // Full stops sort before letters; "Tie" and "tie" differ in case only and keep the
        // case-sensitive order.
        const QStringList expected =
            pathsOf({".hidden.nef", ".jpg", "a.CR2", "b.x3f", "IMG_0001.JPG", "img_0002.Jpeg",
                     "Tie.jpg", "tie.jpg"});
        // The list leaves out the holiday.jpg folder, inside.jpg within it (the scan does not
        // descend), photo.jpg.bak, notes.txt and README.
        QCOMPARE(scanFolder(m_folder), expected);
    }

    void trailingDelimiterGivesTheSamePaths()
    {
        // A trailing '/' must give the same list and must not double the delimiter in any path.
        const QStringList paths = scanFolder(m_folder + u'/');
        QCOMPARE(paths, scanFolder(m_folder));
        for (const QString &path : paths)
            QVERIFY2(!path.contains(QLatin1String("//")), qPrintable(path));
    }

    // Each row is resolved under m_dir and must give an empty list, not an error.
    void nothingToList_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("missing folder") << QStringLiteral("missing");
        // A photo passed as the folder yields nothing, rather than itself.
        QTest::newRow("a file, not a folder") << QStringLiteral("photos/IMG_0001.JPG");
        QTest::newRow("folder without supported files") << QStringLiteral("empty");
    }

    void nothingToList()
    {
        QFETCH(QString, folder);
        QCOMPARE(scanFolder(m_dir.filePath(folder)), QStringList());
    }

    void emptyPathIsNotTheWorkingFolder()
    {
        // An empty path must not fall back to the working folder, which holds photos here.
        const QString before = QDir::currentPath();
        // The working folder is restored before QCOMPARE runs. A failing QCOMPARE returns from the
        // slot, which would otherwise leave later cases running inside the photos folder.
        QVERIFY(QDir::setCurrent(m_folder));
        const QStringList paths = scanFolder(QString());
        QDir::setCurrent(before);
        QCOMPARE(paths, QStringList());
    }

    void symbolicLinks()
    {
        // A separate temporary folder, so the links do not disturb the shared fixture's listing.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.path();
        QVERIFY(QDir(folder).mkdir(QStringLiteral("album")));
        touch(folder + QStringLiteral("/target.txt"));
        // linked.jpg leads to a text file and album.jpg to a folder. Only the first ends at a
        // file, so only it is expected.
        QVERIFY(QFile::link(folder + QStringLiteral("/target.txt"),
                            folder + QStringLiteral("/linked.jpg")));
        QVERIFY(
            QFile::link(folder + QStringLiteral("/album"), folder + QStringLiteral("/album.jpg")));
        // The link's own name counts, not its target's.
        QCOMPARE(scanFolder(folder), QStringList({folder + QStringLiteral("/linked.jpg")}));
    }

    void onlyRegularFiles()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.path();
        touch(folder + QStringLiteral("/photo.jpg"));
        // A pipe would leave ExifTool waiting for data; a dangling link names no photo.
        QCOMPARE(
            ::mkfifo(QFile::encodeName(folder + QStringLiteral("/pipe.jpg")).constData(), 0644), 0);
        // gone.txt is never created, so dangling.jpg leads nowhere.
        QVERIFY(QFile::link(folder + QStringLiteral("/gone.txt"),
                            folder + QStringLiteral("/dangling.jpg")));
        // Only photo.jpg is listed, although the pipe and the dangling link both carry a supported
        // extension.
        QCOMPARE(scanFolder(folder), QStringList({folder + QStringLiteral("/photo.jpg")}));
    }

    // QDir leaves such names out without a word; the scan hands them over apart, by their
    // bytes, in the same order, so the run can say why it skips them.
    void namesNotValidUtf8()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.path();
        // The folder path as bytes with its delimiter; the raw names are appended to it.
        const QByteArray bytes = QFile::encodeName(folder) + '/';
        touch(folder + QStringLiteral("/good.jpg"));
        // Valid UTF-8 holding U+FFFD itself: its text names it.
        const QString replacement = QStringLiteral("caf\uFFFD.jpg");
        touch(folder + u'/' + replacement);
        // Holds the files made under byte names that a QString cannot carry, for the rest of the
        // case.
        std::vector<std::unique_ptr<RawNamedFile>> files;
        // Three of these names carry supported extensions in varied case. The other two, a .txt
        // and a name whose extension itself holds a raw byte, are not photos.
        for (const char *name :
             {"caf\xe9.jpg", "B\xff\xfe.NEF", "z\xc3.jpeg", "notes\xe9.txt", "photo.jp\xe9"}) {
            files.push_back(std::make_unique<RawNamedFile>(bytes + name));
            QVERIFY(files.back()->made());
        }

        // Pre-filled, so the check shows the scan replaces the list's content rather than
        // appending to it.
        QList<QByteArray> unnamable = {"left from before"};
        // Only the names that are valid UTF-8 appear here. The U+FFFD name sorts before good.jpg.
        QCOMPARE(scanFolder(folder, &unnamable),
                 QStringList({folder + u'/' + replacement, folder + QStringLiteral("/good.jpg")}));
        // Only raw names with supported extensions are reported, ordered B, caf, z. The notes and
        // photo.jp names are dropped, as any unsupported file would be.
        QCOMPARE(unnamable, QList<QByteArray>({bytes + "B\xff\xfe.NEF", bytes + "caf\xe9.jpg",
                                               bytes + "z\xc3.jpeg"}));
        // Each reported path is the exact byte sequence on disk, usable as it stands in a system
        // call.
        for (const QByteArray &path : unnamable)
            QCOMPARE(::access(path.constData(), F_OK), 0);
        // Passing the list leaves the list of named paths unchanged.
        QCOMPARE(scanFolder(folder), scanFolder(folder, &unnamable));

        // An empty folder path lists nothing and also empties the list, whatever it held before.
        QCOMPARE(scanFolder(QString(), &unnamable), QStringList());
        QCOMPARE(unnamable, QList<QByteArray>());
    }

    void rootPathsHaveASingleDelimiter()
    {
        // The root's content is the machine's; only the shape of the paths can be checked.
        for (const QString &path : scanFolder(QStringLiteral("/"))) {
            QVERIFY2(path.startsWith(u'/') && !path.startsWith(QLatin1String("//")),
                     qPrintable(path));
            // Exactly one '/', the leading one, so each path is "/" plus a name.
            QCOMPARE(path.count(u'/'), 1);
            // QFileInfo::isFile follows links, so a link at the root counts when it leads to a
            // regular file.
            QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
        }
    }

    // Folder by folder in the order of their names, each one's files before its subfolders';
    // hidden folders and a link back up the tree are left out; videos only when asked for.
    void subfolders_data()
    {
        // Columns: the subfolders flag, the videos flag, the expected files and folders relative
        // to the tree ("" for the tree itself), and how many folders hold listed files.
        QTest::addColumn<bool>("subfolders");
        QTest::addColumn<bool>("videos");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<int>("withFiles");
        // "a2" comes before "B" here, although a case-sensitive order would put "B" first.
        // B/b1.jpg precedes B/c/c1.jpg because a folder's own files come before its subfolders'.
        const QStringList all = {"a.jpg", "a2/x.jpg", "B/b1.jpg", "B/c/c1.jpg"};
        // "empty" is listed although it holds no supported file. .hidden, B/loop and B/c/top are
        // not listed.
        const QStringList folders = {"", "a2", "B", "B/c", "empty"};
        // withFiles is 4: the tree, a2, B and B/c. empty holds only notes.txt.
        QTest::newRow("subfolders") << true << false << all << folders << 4;
        // With videos, v.mp4 follows a.jpg in the tree's files, and B/c/w.MOV, with its upper-case
        // extension, follows c1.jpg. The folder list is unchanged.
        QTest::newRow("subfolders and videos")
            << true << true
            << QStringList {"a.jpg", "v.mp4", "a2/x.jpg", "B/b1.jpg", "B/c/c1.jpg", "B/c/w.MOV"}
            << folders << 4;
        // Without subfolders, the tree is the only folder and a.jpg its only photo.
        QTest::newRow("the folder alone")
            << false << false << QStringList {"a.jpg"} << QStringList {""} << 1;
        QTest::newRow("the folder with videos")
            << false << true << QStringList {"a.jpg", "v.mp4"} << QStringList {""} << 1;
    }

    void subfolders()
    {
        QFETCH(bool, subfolders);
        QFETCH(bool, videos);
        QFETCH(QStringList, files);
        QFETCH(QStringList, folders);
        QFETCH(int, withFiles);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString tree = dir.filePath(QStringLiteral("tree"));
        // .hidden receives h.jpg below, which must never be listed.
        for (const char *folder : {"a2", "B/c", "empty", ".hidden"})
            QVERIFY(QDir(tree).mkpath(QString::fromLatin1(folder)));
        for (const char *file : {"a.jpg", "v.mp4", "a2/x.jpg", "B/b1.jpg", "B/c/c1.jpg",
                                 "B/c/w.MOV", "empty/notes.txt", ".hidden/h.jpg"})
            touch(tree + u'/' + QString::fromLatin1(file));
        // Links back up: read through them, the tree would never end.
        QVERIFY(QFile::link(QStringLiteral(".."), tree + QStringLiteral("/B/loop")));
        // B/loop is relative, so ".." resolves from B to the tree. B/c/top is an absolute link to
        // the tree.
        QVERIFY(QFile::link(tree, tree + QStringLiteral("/B/c/top")));

        const FolderScan scan = scanFolders(tree, {subfolders, videos});
        // Turns relative names into absolute paths, with "" meaning the tree itself.
        const auto under = [&tree](const QStringList &names) {
            QStringList paths;
            for (const QString &name : names)
                paths << (name.isEmpty() ? tree : tree + u'/' + name);
            return paths;
        };
        QCOMPARE(scan.files, under(files));
        QCOMPARE(scan.folders, under(folders));
        // holding is checked only by its size.
        QCOMPARE(scan.holding.size(), qsizetype(withFiles));
        // Every folder in this tree is readable.
        QCOMPARE(scan.unreadable, QStringList());
    }

    // A subfolder that cannot be read is named and skipped; the others are listed. Run as a
    // user without rights when the test runs as root, who reads any folder.
    void unreadableSubfolder()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString tree = dir.filePath(QStringLiteral("tree"));
        for (const char *folder : {"locked", "open"})
            QVERIFY(QDir(tree).mkpath(QString::fromLatin1(folder)));
        touch(tree + QStringLiteral("/locked/a.jpg"));
        touch(tree + QStringLiteral("/open/b.jpg"));
        // QTemporaryDir creates its folder with mode 0700. Opening it to 0755 lets a child running
        // under another user id reach the tree at all.
        QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        // Mode 0 on locked means only root can list it.
        QCOMPARE(::chmod(QFile::encodeName(tree + QStringLiteral("/locked")).constData(), 0), 0);
        // Joins the files, a "|" line, then the unreadable folders, one per line. One string then
        // carries both lists through the pipe.
        const auto scanned = [&tree] {
            const FolderScan scan = scanFolders(tree, {true, false});
            return (scan.files + QStringList {QStringLiteral("|")} + scan.unreadable).join(u'\n');
        };
        QString result;
        // Without root rights, the scan runs in this process.
        if (::geteuid() != 0) {
            result = scanned();
        } else {
            int pipeEnds[2];
            QCOMPARE(::pipe(pipeEnds), 0);
            // As root, the scan runs in a forked child that gives up root before scanning.
            const pid_t child = ::fork();
            if (child == 0) {
                ::close(pipeEnds[0]);
                // The group id is changed before the user id, because setgid is no longer
                // permitted once the user id is not root. If either call fails, the child sends a
                // text that fails the comparison and shows why.
                const QByteArray text = ::setgid(65534) == 0 && ::setuid(65534) == 0
                                            ? scanned().toUtf8()
                                            : QByteArray("cannot drop root");
                // The exit status records whether the whole text went out. _exit skips the exit
                // handlers and static destructors the child inherited from the test program.
                const ssize_t written = ::write(pipeEnds[1], text.constData(), size_t(text.size()));
                ::_exit(written == text.size() ? 0 : 1);
            }
            ::close(pipeEnds[1]);
            QByteArray text;
            char buffer[4096];
            // Reads until end of file, which comes once the child's write end closes. The parent
            // closed its own copy above; otherwise read would never return 0.
            for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
                text.append(buffer, got);
            ::close(pipeEnds[0]);
            int status = 0;
            // Reaps the child. The compared text, not the exit status, decides the result.
            QCOMPARE(::waitpid(child, &status, 0), child);
            result = QString::fromUtf8(text);
        }
        ::chmod(QFile::encodeName(tree + QStringLiteral("/locked")).constData(), 0755);
        // Only open/b.jpg is listed, and locked is named as unreadable. locked's mode was reset
        // just above, so the temporary folder can be cleared afterwards.
        QCOMPARE(result,
                 tree + QStringLiteral("/open/b.jpg\n|\n") + tree + QStringLiteral("/locked"));
    }

    // A bound on the folders read leaves the later ones out, in the scan's own order.
    void boundedScan()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // mkpath first creates each file's folder.
        for (const char *file : {"a/1.jpg", "b/2.jpg", "b/c/3.jpg", "d/4.jpg"}) {
            const QString path = dir.filePath(QString::fromLatin1(file));
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            touch(path);
        }
        // Options: subfolders, no videos, a bound of 3. Folders are read in the order root, a, b,
        // b/c, d. The bound stops after root, a and b, so b/c/3.jpg and d/4.jpg are left out.
        ScanOptions options {true, false, 3};
        const FolderScan scan = scanFolders(dir.path(), options);
        QCOMPARE(scan.files, QStringList({dir.filePath(QStringLiteral("a/1.jpg")),
                                          dir.filePath(QStringLiteral("b/2.jpg"))}));
        // 0 lifts the bound, so all four files are listed.
        options.maxFolders = 0;
        QCOMPARE(scanFolders(dir.path(), options).files.size(), 4);
    }

    void subfoldersText()
    {
        // Plural "subfolders" for 4, with the wording for the window's checkbox.
        QCOMPARE(filesInSubfoldersText(312, 4, MsgTickSubfolders),
                 QStringLiteral(
                     "No supported images here; 312 in 4 subfolders: tick Include subfolders."));
        // Singular "subfolder" for 1, with the wording for the command line.
        QCOMPARE(filesInSubfoldersText(2, 1, MsgUseRecursive),
                 QStringLiteral("No supported images here; 2 in 1 subfolder: use --recursive."));
    }
};

QTEST_GUILESS_MAIN(TestFolderScan)
#include "tst_folderscan.moc"
