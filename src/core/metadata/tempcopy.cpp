#include "metadata/tempcopy.h"

#include "exiftool/pipeencoding.h"

#include <QTemporaryDir>

bool NeedsTempName(const QString &filename)
{
    return FromAnsi(ToAnsi(filename)) != filename;
}

QString TempFolder()
{
    static QTemporaryDir folder;
    return folder.path() + u'/';
}
