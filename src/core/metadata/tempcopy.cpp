/*
 * Tests whether a file name survives a round trip through the pipe's encoding, and hands out one
 * temporary folder for the process.
 */
#include "metadata/tempcopy.h"

#include "exiftool/pipeencoding.h"

#include <QTemporaryDir>

bool needsTempName(const QString &filename)
{
    return decodeFromPipe(encodeForPipe(filename)) != filename;
}

QString tempFolder()
{
    static QTemporaryDir folder;
    return folder.path() + u'/';
}
