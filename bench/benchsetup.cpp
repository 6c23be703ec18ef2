/*
 * Shared checks for the benchmark command lines. A number option is parsed and checked against its
 * range, any bad value ends the program through the parser's help, and ExifTool is found before
 * anything is measured.
 */
#include "benchsetup.h"

#include "exiftool/exiftoolprocess.h"

#include <QCommandLineParser>

#include <cstdio>

qint64 numberOption(QCommandLineParser &parser, const QCommandLineOption &option, qint64 min,
                    qint64 max)
{
    bool ok = false;
    const qint64 value = parser.value(option).toLongLong(&ok);
    // A value that does not parse lands here too, because ok stays false; badOptionValue never
    // returns.
    if (!ok || value < min || value > max)
        badOptionValue(parser);
    return value;
}

void badOptionValue(QCommandLineParser &parser)
{
    std::fprintf(stderr, "bad option value\n");
    parser.showHelp(2);
}

std::string exifToolToMeasure()
{
    const std::string exiftool = findExifTool().toStdString();
    if (exiftool.empty())
        std::fprintf(stderr, "ExifTool is not installed: nothing to measure\n");
    return exiftool;
}
