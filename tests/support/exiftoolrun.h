#pragma once

#include "exiftool/exiftoolprocess.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// A one-off ExifTool of its own, the way a user runs it, to make fixtures and read results back
// independently of the program's ExifTool process. Its standard output; empty when it did not
// run to a normal end. exitCode, when given, receives its exit status.
inline QByteArray exifToolOutput(const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess exiftool;
    exiftool.start(findExifTool(), arguments);
    const bool ended =
        exiftool.waitForFinished(60000) && exiftool.exitStatus() == QProcess::NormalExit;
    if (exitCode)
        *exitCode = ended ? exiftool.exitCode() : -1;
    return ended ? exiftool.readAllStandardOutput() : QByteArray();
}

// The same output as text.
inline QString exifToolText(const QStringList &arguments)
{
    return QString::fromUtf8(exifToolOutput(arguments));
}
