#include "geotag/geotagger.h"

#include "geotag/messages.h"
#include "metadata/metadataengine.h"
#include "metadata/sidecarrule.h"
#include "metadata/tagkeys.h"
#include "platform/writeprotection.h"
#include "track/trackposition.h"

#include <QFileInfo>

namespace {

// One of the run's two questions, with the answer remembered once the user chose "to All" or
// closed the box.
class Question {
public:
    Question(TRunQuestion question, const char *text)
        : m_question(question), m_text(QString::fromLatin1(text))
    {
    }

    bool GoAhead(TGeotagRunView &view, const QString &fileName)
    {
        if (!m_ask)
            return m_answer;
        view.SetBusyCursor(false);
        const QString quoted = u'"' + fileName + u'"';
        const qsizetype at = m_text.indexOf(QStringLiteral("%s"));
        const TModalResult result =
            view.Ask(m_question, m_text.left(at) + quoted + m_text.mid(at + 2));
        m_answer = result == TModalResult::Yes || result == TModalResult::YesToAll;
        m_ask = result == TModalResult::Yes || result == TModalResult::No;
        return m_answer;
    }

private:
    const TRunQuestion m_question;
    const QString m_text;
    bool m_ask = true;
    bool m_answer = false;
};

QString Key(const char *keys)
{
    return QString::fromLatin1(keys);
}

bool WritePosition(TMeta &meta, const QString &path, const TTrackPosition &position)
{
    meta.InitSetTags();
    meta.RegisterSetTag(Key(LatitudeKeys), position.latitude);
    meta.RegisterSetTag(Key(LatitudeRefKeys), position.latitudeRef);
    meta.RegisterSetTag(Key(LongitudeKeys), position.longitude);
    meta.RegisterSetTag(Key(LongitudeRefKeys), position.longitudeRef);
    meta.RegisterSetTag(Key(AltitudeKeys), position.altitude);
    meta.RegisterSetTag(Key(AltitudeRefKeys), position.altitudeRef);
    meta.WriteStart(path);
    return meta.WriteEnd();
}

}  // namespace

int GeotagFiles(const QStringList &files, const TTrackList &track, TMeta &meta,
                TGeotagRunView &view, TRunMode mode)
{
    const bool dryRun = mode == TRunMode::DryRun;
    int skipped = 0;
    Question writeProtected(TRunQuestion::WriteProtected, MsgWriteProtected);
    Question overwrite(TRunQuestion::OverwriteGps, MsgOverwriteGps);
    for (int k = 0; k < files.size() && !view.StopRequested(); ++k) {
        TGeotagFileResult result;
        result.path = files.at(k);
        const QString &path = result.path;
        const QString name = QFileInfo(path).fileName();
        view.ShowProgress(name, k + 1, int(files.size()));

        const bool toSidecar = IsSidecarTarget(path);
        bool cleared = false;
        if (!toSidecar) {
            const WriteProtection protection = ReadWriteProtection(path);
            if (protection == WriteProtection::Missing) {  // gone since the folder was scanned
                ++skipped;
                view.FileDone(result);
                continue;
            }
            if (protection == WriteProtection::Protected) {
                if (!writeProtected.GoAhead(view, name)) {
                    result.outcome = TGeotagOutcome::Held;  // held back, not skipped
                    view.FileDone(result);
                    continue;
                }
                cleared = !dryRun && SetWriteProtected(path, false);
            }
        }

        view.SetBusyCursor(true);
        meta.InitGetTags();
        for (const char *keys : PhotoReadKeys)
            meta.RegisterGetTag(Key(keys), true);
        meta.ReadTags(path);

        TTrackPosition &position = result.position;
        const bool hasGps = !meta.GetGPSLatitude().isEmpty() && !meta.GetGPSLongitude().isEmpty();
        if (!FindTrackPosition(track, meta.GetDateTaken(), position)) {
            ++skipped;
        } else if (hasGps && !overwrite.GoAhead(view, name)) {
            ++skipped;
            result.outcome = TGeotagOutcome::Kept;
        } else {
            if (toSidecar)
                result.target = SidecarName(path);
            result.outcome = dryRun ? TGeotagOutcome::WouldWrite : TGeotagOutcome::Written;
            if (!dryRun && !WritePosition(meta, path, position))
                result.outcome = TGeotagOutcome::Failed;
        }
        if (cleared)
            SetWriteProtected(path, true);
        view.FileDone(result);
    }
    view.SetBusyCursor(false);
    return skipped;
}

QString FinishedText(int skipped)
{
    if (skipped == 0)
        return QStringLiteral("Finished.");
    return QStringLiteral("Finished (skipped %1 %2).")
        .arg(skipped)
        .arg(skipped == 1 ? QStringLiteral("file") : QStringLiteral("files"));
}

bool IsSidecarTarget(const QString &path)
{
    return SidecarMayBeCreated(path) || QFileInfo::exists(SidecarName(path));
}
