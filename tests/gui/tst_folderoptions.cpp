// The window's folder options (subfolders and videos) and a video's picture in the preview,
// offscreen; the pictures come through the real ExifTool.

#include "exiftool/exiftoolprocess.h"
#include "geotag/geotagsession.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "previewmodel.h"
#include "thumbnailloader.h"

#include "exiftoolrun.h"
#include "isolatedconfig.h"
#include "videofixture.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace {

// Fails the running test when the file cannot be opened or not every byte of content is written;
// on failure the QVERIFY and QCOMPARE macros return only from this helper.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

// The capture time written into each generated video. It is given in UTC, so no local zone shifts
// it.
const QDateTime Taken(QDate(2024, 5, 1), QTime(12, 30), Qt::UTC);

}  // namespace

// Both tests write under their own names inside m_dir, the one temporary folder that lasts for the
// whole run.
class TestFolderOptions : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // If the temporary folder could not be made, the run stops here before any test writes into
    // it.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // A folder whose photos are all below it says how many and where, and how to take them;
    // ticked, the boxes read the folder again, the count names the folders, and the options
    // are stored for the next start.
    void subfoldersAndVideosInTheWindow()
    {
        IsolatedConfig config;
        QStringList messages;
        // Collects the text of each message box and answers OK, so no box waits for a click and
        // the test can count how many were raised.
        MessageBox::setHook([&messages](const QString &text, MessageKind, MessageButtons) {
            messages << text;
            return Answer::OK;
        });
        // Both photos lie in subfolders (a and b/c) and none directly in top, and the video sits
        // in b. The photo bytes are not images, and the counts below never decode them.
        const QString top = m_dir.filePath(QStringLiteral("window"));
        for (const char *folder : {"a", "b/c"})
            QVERIFY(QDir(top).mkpath(QString::fromLatin1(folder)));
        writeFile(top + QStringLiteral("/a/one.jpg"), "not decoded here");
        writeFile(top + QStringLiteral("/b/c/two.jpg"), "not decoded here");
        writeFile(top + QStringLiteral("/b/clip.mp4"), minimalVideo("isom", Taken));

        GeotagSession session {QTimeZone::utc()};
        session.loadSettings();
        MainWindow window(session);
        auto *subfolders = window.findChild<QCheckBox *>(QStringLiteral("cbSubfolders"));
        auto *videos = window.findChild<QCheckBox *>(QStringLiteral("cbVideos"));
        QVERIFY(subfolders && videos);
        QVERIFY(!subfolders->isChecked() && !videos->isChecked());
        const auto count = [&window] {
            return window.findChild<QLabel *>(QStringLiteral("laNumberFiles"))->text();
        };

        // With both boxes off, top itself holds no photo, so the window raises one box about the
        // two photos below it and leaves the count empty.
        window.selectImageFolder(top);
        QCOMPARE(messages, QStringList {QStringLiteral("No supported images here; 2 in 2 "
                                                       "subfolders: tick Include subfolders.")});
        QCOMPARE(count(), QString());
        // Ticking reads the folder again: one.jpg in a and two.jpg in b/c give 2 in 2 folders.
        subfolders->setChecked(true);
        QCOMPARE(count(), QStringLiteral("2 in 2 folders"));
        // Videos adds b/clip.mp4 and with it folder b: 3 in 3 folders. The expected order puts the
        // files of b before those of its subfolder c.
        videos->setChecked(true);
        QCOMPARE(count(), QStringLiteral("3 in 3 folders"));
        QCOMPARE(session.files(), QStringList({top + QStringLiteral("/a/one.jpg"),
                                               top + QStringLiteral("/b/clip.mp4"),
                                               top + QStringLiteral("/b/c/two.jpg")}));
        // Neither tick raises a further box.
        QCOMPARE(messages.size(), 1);

        auto *localTime = window.findChild<QAction *>(QStringLiteral("miVideoLocalTime"));
        QVERIFY(localTime && localTime->isCheckable() && !localTime->isChecked());
        localTime->trigger();
        // A second session that loads the settings stands for the next start, and all three
        // options read back as set.
        GeotagSession next {QTimeZone::utc()};
        next.loadSettings();
        QVERIFY(next.folderOptions().subfolders);
        QVERIFY(next.folderOptions().videos);
        QVERIFY(next.folderOptions().videoLocalTime);
        MessageBox::setHook(nullptr);
    }

    // A video's own picture (here its cover) is its row's picture, made small; one without any
    // shows the video icon.
    void videoPictures()
    {
        if (findExifTool().isEmpty())
            QSKIP("exiftool is not installed");
        // The major brands are four bytes, hence the two trailing spaces in the one for the .mov
        // file.
        const QString plain = m_dir.filePath(QStringLiteral("plain.mov"));
        writeFile(plain, minimalVideo("qt  ", Taken));
        const QString covered = m_dir.filePath(QStringLiteral("covered.mp4"));
        writeFile(covered, minimalVideo("isom", Taken));
        // Decoding this 96×64 cover at 48 halves both sides, giving the 48×32 expected below; (24,
        // 16) is its centre.
        QImage cover(96, 64, QImage::Format_RGB32);
        cover.fill(Qt::red);
        const QString coverFile = m_dir.filePath(QStringLiteral("cover.png"));
        QVERIFY(cover.save(coverFile));
        int status = -1;
        // ExifTool reads the PNG into the mp4's cover-art tag and changes the file in place,
        // leaving no backup copy; status 0 means it succeeded.
        exifToolOutput({QStringLiteral("-overwrite_original"),
                        QStringLiteral("-ItemList:CoverArt<=") + coverFile, covered},
                       &status);
        QCOMPARE(status, 0);

        const QImage picture = ThumbnailLoader::decode(covered, 48);
        QCOMPARE(picture.size(), QSize(48, 32));
        QCOMPARE(picture.pixelColor(24, 16), QColor(Qt::red));
        // A video with no picture of its own decodes to a null image.
        QVERIFY(ThumbnailLoader::decode(plain, 48).isNull());

        ThumbnailLoader loader(48);
        PreviewModel model;
        model.setThumbnailLoader(&loader);
        model.setPhotos(unreadPhotos({plain, covered}, {}));
        // Reading each row's picture is what asks the loader for it. The spy waits for both
        // results, and the posted events are then delivered before the rows are read again.
        QSignalSpy loaded(&loader, &ThumbnailLoader::loaded);
        for (int row = 0; row < 2; ++row)
            model.index(row, PreviewModel::ThumbnailColumn).data(Qt::DecorationRole);
        QTRY_COMPARE(loaded.size(), 2);
        QCoreApplication::sendPostedEvents();
        const QVariant none =
            model.index(0, PreviewModel::ThumbnailColumn).data(Qt::DecorationRole);
        // The plain video's row falls back to a non-null icon; the failure message prints the
        // variant's type.
        QVERIFY2(none.canConvert<QIcon>() && !none.value<QIcon>().isNull(), none.typeName());
        const QVariant own = model.index(1, PreviewModel::ThumbnailColumn).data(Qt::DecorationRole);
        QCOMPARE(own.value<QImage>().size(), QSize(48, 32));
    }
};

QTEST_MAIN(TestFolderOptions)
#include "tst_folderoptions.moc"
