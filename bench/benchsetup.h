#pragma once

#include <QDir>
#include <QtGlobal>

#include <limits>
#include <string>

class QCommandLineOption;
class QCommandLineParser;

// The option's whole number when it lies in [min, max]; otherwise says so and ends the program
// with the help text.
qint64 numberOption(QCommandLineParser &parser, const QCommandLineOption &option, qint64 min,
                    qint64 max = std::numeric_limits<qint64>::max());

// Says an option value is off and ends the program with the help text; for rules between
// options.
[[noreturn]] void badOptionValue(QCommandLineParser &parser);

// The installed ExifTool; empty after saying that there is nothing to measure without it.
std::string exifToolToMeasure();

// A scratch folder, removed however the run ends unless it is to be kept.
class ScratchFolder {
public:
    explicit ScratchFolder(const QDir &folder, bool keep = false) : m_folder(folder), m_keep(keep)
    {
    }
    ~ScratchFolder()
    {
        if (!m_keep)
            m_folder.removeRecursively();
    }
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

private:
    QDir m_folder;
    bool m_keep;
};
