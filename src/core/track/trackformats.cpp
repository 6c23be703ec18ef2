/*
 * Maps a track file's path to how it is read, and builds the file dialog's patterns and filters.
 * One static table of converted formats, plus one location-history entry without a gpsbabel
 * format, feeds every function. babelFormatFor looks the path's lower-cased suffix up in that
 * table. isGpxTrack takes anything neither converted nor location history for GPX. The pattern
 * builders turn each entry's space-separated extensions into globs, in table order.
 */
#include "track/trackformats.h"

#include "track/locationhistory.h"

#include <QFileInfo>

namespace {

// Extensions several formats share (.bin, .csv, .txt, .xml, ...) are left out: picking one
// would misread the others.
const std::vector<TrackFormat> BabelFormats = {
    {"Garmin FIT activity", "fit", "garmin_fit"},
    {"Garmin Training Center", "tcx crs", "gtrnctr"},
    {"Google Earth KML", "kml", "kml"},
    {"NMEA 0183 sentences", "nmea nma", "nmea"},
    {"FAI/IGC flight recorder", "igc", "igc"},
    {"GeoJSON", "geojson", "geojson"},
    {"Garmin MapSource", "gdb", "gdb"},
    {"OziExplorer track", "plt", "ozi"},
    {"GPS TrackMaker", "gtm", "gtm"},
    {"Lowrance USR", "usr", "lowranceusr"},
    {"Magellan SD (eXplorist)", "upt", "magellanx"},
    {"Memory-Map Navigator overlay", "mmo", "mmo"},
    {"Humminbird tracks", "ht", "humminbird_ht"},
    {"ESRI shapefile", "shp", "shape"},
    {"NaviGPS GT-31/BGT-31 log", "sbp", "sbp"},
    {"Wintec TES", "tes", "wintec_tes"},
    {"Wintec WBT-201/G-Rays 2", "tk1", "wbt-tk1"},
    {"IGN Rando track", "rdn", "ignrando"},
    {"MapAsia track", "tr7", "mapasia_tr7"},
    {"Swiss Map 25/50/100", "xol", "xol"},
    {"DeLorme GPL", "gpl", "gpl"},
    {"Energympro watch", "cpo", "energympro"},
    {"MyNav TRC", "trc", "mynav"},
};

// Read by our own streaming reader, never by gpsbabel.
const TrackFormat LocationHistory = {"Phone location history (Google Takeout, Timeline)", "json",
                                     nullptr};

QStringList extensionsOf(const TrackFormat &format)
{
    // Each single space separates two extensions, so "tcx crs" gives "tcx" and "crs".
    return QString::fromLatin1(format.extensions).split(u' ');
}

QString patternsOf(const TrackFormat &format)
{
    QStringList patterns;
    // "tcx crs" becomes "*.tcx *.crs".
    for (const QString &extension : extensionsOf(format))
        patterns << QStringLiteral("*.") + extension;
    return patterns.join(u' ');
}

}  // namespace

const std::vector<TrackFormat> &babelTrackFormats()
{
    return BabelFormats;
}

const TrackFormat *babelFormatFor(const QString &path)
{
    // Only the text after the last dot counts, lower-cased to meet the table's lower-case
    // extensions: "Ride.FIT" finds fit.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix.isEmpty())
        return nullptr;
    // The first entry in table order wins. The pointer is into the static table, so it stays
    // valid.
    for (const TrackFormat &format : BabelFormats) {
        if (extensionsOf(format).contains(suffix))
            return &format;
    }
    return nullptr;
}

bool isGpxTrack(const QString &path)
{
    return babelFormatFor(path) == nullptr && !isLocationHistoryFile(path);
}

QString trackFilePatterns()
{
    QStringList patterns = {QStringLiteral("*.gpx")};
    for (const TrackFormat &format : BabelFormats)
        patterns << patternsOf(format);
    // Location history's json comes after every converted format's patterns.
    patterns << patternsOf(LocationHistory);
    return patterns.join(u' ');
}

QStringList babelFormatFilters()
{
    QStringList filters;
    for (const TrackFormat &format : BabelFormats)
        filters << QStringLiteral("%1 (%2)").arg(QLatin1String(format.description),
                                                 patternsOf(format));
    return filters;
}

QString locationHistoryFilter()
{
    return QStringLiteral("%1 (%2)").arg(QLatin1String(LocationHistory.description),
                                         patternsOf(LocationHistory));
}
