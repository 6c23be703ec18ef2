#include "benchsetup.h"

#include "exiftool/exiftoolprocess.h"

#include <QCommandLineParser>

#include <cstdio>

qint64 NumberOption(QCommandLineParser &parser, const QCommandLineOption &option, qint64 min,
                    qint64 max)
{
    bool ok = false;
    const qint64 value = parser.value(option).toLongLong(&ok);
    if (!ok || value < min || value > max)
        BadOptionValue(parser);
    return value;
}

void BadOptionValue(QCommandLineParser &parser)
{
    std::fprintf(stderr, "bad option value\n");
    parser.showHelp(2);
}

std::string ExifToolToMeasure()
{
    const std::string exiftool = FindExifTool().toStdString();
    if (exiftool.empty())
        std::fprintf(stderr, "ExifTool is not installed: nothing to measure\n");
    return exiftool;
}
