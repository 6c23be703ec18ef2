#pragma once

#include <QStringList>

// Display texts of the tz database's zones, "(UTC+hh:mm) Area/City (long name)" with the
// offset that the daylight hour adds to (the smaller of the current year's offsets), in the
// order of the zone names; "(UTC) Coordinated Universal Time" first. Aliases and identical
// texts are left out.
QStringList systemZoneDisplayTexts();
