#pragma once

#include "time/serialdate.h"

#include <QString>
#include <QStringView>

class MetadataEngine;

// Why a clock correction could not be taken from a photo.
enum class ClockSyncResult { Found, BadTime, NoDate, TooFar };

// The clock correction from a photo of a clock (the GPS unit's or phone's screen): the time
// the clock shows minus the photo's date taken, both the camera's wall-clock times, so no zone
// enters. The shown time is "HH:MM:SS" on the photo's own day or a full
// "YYYY:MM:DD HH:MM:SS". Reads the photo through the engine, which needs a running ExifTool.
// taken, when given, gets the photo's date taken as read: where a drifting correction has it.
ClockSyncResult clockOffsetFromPhoto(MetadataEngine &metadata, const QString &photo,
                                     QStringView shownTime, int &seconds,
                                     SerialDate *taken = nullptr);

// The user's text for a result other than Found, with the photo's name.
QString clockSyncProblem(ClockSyncResult result, const QString &photo);
