#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QStringList>

#include <algorithm>

// The log the fake ExifTool keeps under WAYFIX_FAKE_LOG, split into commands: each its argument
// lines without "-execute" or a numbered "-executeN".
inline QList<QStringList> loggedCommands(const QString &log)
{
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QStringList> commands;
    QStringList lines;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("-execute") && std::all_of(line.begin() + 8, line.end(), [](char c) {
                return c >= '0' && c <= '9';
            })) {
            commands << lines;
            lines.clear();
        } else if (!line.isEmpty()) {
            lines << QString::fromUtf8(line);
        }
    }
    return commands;
}

// The files the logged commands wrote, in order: the last line of each write command.
inline QStringList writtenFiles(const QList<QStringList> &commands)
{
    QStringList written;
    for (const QStringList &command : commands) {
        if (command.contains(QStringLiteral("-overwrite_original")))
            written << command.last();
    }
    return written;
}
