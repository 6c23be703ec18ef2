#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The absolute paths of the supported image files directly in the folder, hidden ones included,
// sorted by name without regard to case. Empty for an empty path or a folder that cannot be
// read. A supported file whose name is not valid UTF-8 has no path text that names it, so no
// command could reach it: it goes into `unnamable` instead, when given, as its absolute path's
// bytes, in the same order; what the list held before is gone. With videos, the videos of
// VideoExtensions are listed too.
QStringList scanFolder(const QString &folder, QList<QByteArray> *unnamable = nullptr,
                       bool videos = false);

struct ScanOptions {
    bool subfolders = false;  // every folder below too
    bool videos = false;      // videos beside the photos
    // With subfolders: at most this many folders are read (0 for no bound); the others are
    // left out as if they were not there.
    qsizetype maxFolders = 0;
};

// What a scan found.
struct FolderScan {
    QStringList files;            // as scanFolder lists them, folder by folder
    QList<QByteArray> unnamable;  // likewise
    QStringList folders;          // the folders read, the chosen one first
    QStringList holding;          // those of them that hold files listed
    QStringList unreadable;       // subfolders that could not be read, skipped
};

// The folder's files as scanFolder lists them; with subfolders, then each subfolder's (hidden
// ones left out, and a folder reached again through a link not read twice), folder after folder
// in the order of their names, each one's files before its subfolders'. A subfolder that cannot
// be read is named in unreadable and skipped.
FolderScan scanFolders(const QString &folder, const ScanOptions &options);

// What the window (MsgTickSubfolders) or the command line (MsgUseRecursive) says of a folder
// without supported files whose subfolders hold `files` in `folders` folders.
QString filesInSubfoldersText(qsizetype files, qsizetype folders, const char *howToTake);

// Whether the name is one the folder scan would list: a supported photo's extension.
bool isPhotoFileName(const QString &path);

// Why a photo named by the user cannot be taken, naming the reason; empty when it can: a
// regular file (or a symbolic link, which the run reports as such) of a format the folder scan
// lists.
QString namedPhotoProblem(const QString &path);
