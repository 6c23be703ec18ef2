#pragma once

#include "track/trackformats.h"

#include <QByteArray>
#include <QString>

// Converts a track file to a GPX document in memory with gpsbabel, found on the PATH. Returns
// the problem to show, empty when the conversion succeeded; gpx holds the document then.
QString convertToGpx(const QString &path, const TrackFormat &format, QByteArray &gpx);
