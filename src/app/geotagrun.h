#pragma once

#include "app/dialogresult.h"
#include "track/trackpoint.h"

#include <QString>
#include <QStringList>

class TMeta;

// What a run needs from the window that shows it.
class TGeotagRunView {
public:
    virtual ~TGeotagRunView() = default;
    // A warning with the buttons Yes, No, No to All and Yes to All.
    virtual TModalResult Ask(const QString &text) = 0;
    // The k-th of total files is next; the view shows it at once.
    virtual void ShowProgress(const QString &fileName, int k, int total) = 0;
    virtual void SetBusyCursor(bool busy) = 0;
};

// Geotags every file from the track: reads its date, finds the track position at that moment
// and writes the six GPS tags. Asks before changing a write-protected file and before
// overwriting GPS data. Returns the number of photos skipped for want of a position or because
// their GPS data was kept.
int GeotagFiles(const QStringList &files, const TTrackList &track, TMeta &meta,
                TGeotagRunView &view);

// "Finished." or "Finished (skipped N files)."
QString FinishedText(int skipped);

// The write goes to an XMP sidecar, so the image file's own write protection does not matter.
bool IsSidecarTarget(const QString &path);
