#pragma once

#include "time/serialdate.h"

#include <QList>
#include <QString>
#include <QStringView>

// Which camera took a photo, as its tags name it; empty fields are unknown.
struct CameraId {
    QString make;
    QString model;
    QString serial;

    bool isEmpty() const { return model.isEmpty() && serial.isEmpty(); }
    // The model, with the serial number when it has one: two bodies of one model differ.
    QString label() const;
    bool operator==(const CameraId &) const = default;
};

// One photo of a clock: the camera time it was taken at (as read, uncorrected) and the
// correction it gave.
struct ClockSync {
    SerialDate cameraTime = 0;
    int offsetSeconds = 0;
    bool operator==(const ClockSync &) const = default;
};

// A clock correction of its own: fixed with one sync, changing linearly in time between
// several, as a drifting clock needs.
struct CameraClock {
    // A camera's label or model text; empty for every camera without a correction of its own.
    QString camera;
    QList<ClockSync> syncs;
    bool operator==(const CameraClock &) const = default;
};

// Each named camera once, ordered by label (letter case aside).
QList<CameraId> distinctCameras(const QList<CameraId> &cameras);

// The correction at a camera time: linear between the two syncs around it, the nearest one's
// outside the first and last, in whole seconds (rounded). fallback when there are no syncs.
int clockCorrectionAt(QList<ClockSync> syncs, SerialDate cameraTime, int fallback);

// The clock that applies to a camera: the one named by its label, else by its model (letter
// case aside), else the one without a name; nullptr for none.
const CameraClock *clockForCamera(const QList<CameraClock> &clocks, const CameraId &camera);

// Splits "CAMERA:VALUE" where VALUE is what isValue accepts, at the first colon that leaves
// one and a CAMERA with a letter; a text that is a value as a whole has no camera. False when
// no split gives a value.
bool splitCameraPrefix(QStringView text, bool (*isValue)(QStringView), QString &camera,
                       QString &value);

// The clocks as one line of text for the settings, and back; read leaves out what does not read
// as a clock (a sync's time "-" for none, its correction within MaxClockOffsetSeconds).
QString cameraClocksText(const QList<CameraClock> &clocks);
QList<CameraClock> readCameraClocks(QStringView text);
