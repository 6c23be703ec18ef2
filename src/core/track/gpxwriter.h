#pragma once

#include "time/serialdate.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A named place at a moment: a GPX waypoint. Coordinates are signed decimal texts as a track
// gives them; an empty altitude is left out.
struct Waypoint {
    QString name;
    SerialDate time = 0;  // UTC; 0 leaves the time out
    QString latitude;
    QString longitude;
    QString altitude;
    QString description = {};  // empty leaves it out
};

// A GPX 1.1 document of the waypoints, in the order given. A coordinate that does not read as a
// number leaves its waypoint out: GPX has no place for one without a position.
QByteArray waypointsGpx(const QList<Waypoint> &waypoints, const QString &creator);

// Writes the document to path, whole or not at all: an existing file is replaced only once the
// new one is complete. False with the system's reason when it cannot be written.
bool writeWaypointsGpx(const QString &path, const QList<Waypoint> &waypoints,
                       const QString &creator, QString &problem);
