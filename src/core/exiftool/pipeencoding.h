#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The one text encoding of ExifTool's argument lines and replies: the locale's (UTF-8 here).
// Characters it cannot hold become "?".
QByteArray encodeForPipe(QStringView text);
QString decodeFromPipe(QByteArrayView bytes);

// Makes a single-byte encoding such as "windows-1252" stand in for the locale's, so the lossy
// paths can be exercised; an empty name restores the locale's. False for an unknown encoding.
bool setPipeCodePage(const char *encodingName);
