/*
 * Keeps one surveyed photo and one plan per row, always the same length and in step.
 * setPhotos(list) resets both, setPhotos(firstRow, list) overwrites a run of rows as they are
 * read, and replan recomputes every plan from the stored track and settings. data turns a photo
 * and its plan into texts, tooltips or SortRole values by column, and asks the thumbnail loader
 * for a picture the first time a row's decoration is wanted. thumbnailLoaded stores the picture by
 * path and announces it. Only photos with an empty nativePath get thumbnails, appear in
 * m_rowOfPath or can be dragged.
 */
#include "previewmodel.h"

#include "geotag/timedoubts.h"
#include "thumbnailloader.h"
#include "track/matchoptions.h"
#include "track/typedposition.h"
#include "util/decimal.h"
#include "util/messages.h"

#include "widgets/mapview.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMimeData>
#include <QStyle>

#include <limits>

PreviewModel::PreviewModel(QObject *parent) : QAbstractTableModel(parent)
{
}

void PreviewModel::setThumbnailLoader(ThumbnailLoader *loader)
{
    // Disconnecting the old loader keeps its late pictures out of the new loader's caches.
    if (m_loader)
        disconnect(m_loader, nullptr, this, nullptr);
    m_loader = loader;
    // Both caches are emptied, so each picture is asked for again from the new loader.
    m_thumbnails.clear();
    m_thumbnailsAsked.clear();
    if (m_loader)
        connect(m_loader, &ThumbnailLoader::loaded, this, &PreviewModel::thumbnailLoaded);
}

void PreviewModel::thumbnailLoaded(const QString &path, const QImage &image)
{
    // Pictures for paths no longer listed, such as those of a list since replaced, are dropped.
    const auto row = m_rowOfPath.constFind(path);
    if (row == m_rowOfPath.cend())
        return;
    // A null image is stored too, so data treats the photo as answered; only a real picture
    // repaints the cell.
    m_thumbnails.insert(path, image);
    if (!image.isNull()) {
        const QModelIndex name = index(*row, ThumbnailColumn);
        emit dataChanged(name, name, {Qt::DecorationRole});
    }
}

void PreviewModel::setPhotos(const QList<SurveyedPhoto> &photos)
{
    beginResetModel();
    m_photos = photos;
    m_rowOfPath.clear();
    m_rowOfPath.reserve(photos.size());
    // With duplicate paths, the later row wins, since insert replaces the earlier entry.
    for (int row = 0; row < photos.size(); ++row) {
        if (photos.at(row).nativePath.isEmpty())
            m_rowOfPath.insert(photos.at(row).path, row);
    }
    // Pictures of the photos still listed stay; those asked for but not come are asked anew.
    m_thumbnailsAsked.clear();
    if (m_loader)
        m_loader->clear();
    // Kept pictures count as asked, so data does not request them again; pictures of paths that
    // are gone are erased.
    for (auto it = m_thumbnails.begin(); it != m_thumbnails.end();) {
        if (m_rowOfPath.contains(it.key())) {
            m_thumbnailsAsked.insert(it.key());
            ++it;
        } else {
            it = m_thumbnails.erase(it);
        }
    }
    // Without a track, each photo gets a default-constructed PhotoPlan, one per row.
    m_plans =
        m_track ? planPhotos(m_photos, *m_track, m_settings) : QList<PhotoPlan>(m_photos.size());
    endResetModel();
}

void PreviewModel::setPhotos(int firstRow, const QList<SurveyedPhoto> &photos)
{
    // Rejected when the list is empty or when the run would reach past the last row. For example,
    // 10 rows with firstRow 8 and 3 photos gives 8 + 3 = 11 > 10, and nothing changes.
    if (photos.isEmpty() || firstRow < 0 || firstRow + photos.size() > m_photos.size())
        return;
    // Before any replan, the rows are planned against an empty Track.
    static const Track noTrack;
    const QList<PhotoPlan> plans = planPhotos(photos, m_track ? *m_track : noTrack, m_settings);
    for (qsizetype i = 0; i < photos.size(); ++i) {
        m_photos[firstRow + i] = photos.at(i);
        m_plans[firstRow + i] = plans.at(i);
    }
    // One signal covers every column of the rows written, from firstRow to firstRow + size - 1.
    emit dataChanged(index(firstRow, 0), index(firstRow + int(photos.size()) - 1, ColumnCount - 1));
}

void PreviewModel::replan(const Track &track, const PlanSettings &settings)
{
    // Only the pointer is kept, so the track must outlive the model for later setPhotos(firstRow,
    // ...) calls.
    m_track = &track;
    m_settings = settings;
    m_plans = planPhotos(m_photos, track, settings);
    // No signal for an empty list, where the last row would be -1.
    if (!m_photos.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_photos.size()) - 1, ColumnCount - 1));
}

QString PreviewModel::actionText(const PhotoPlan &plan)
{
    switch (plan.action) {
    case PlannedAction::Write:
    case PlannedAction::WriteSidecar:
        // A photo placed by hand gets the same text for both write actions; otherwise a sidecar
        // write names its target's file name.
        if (plan.placedByHand)
            return message(PlanPlacedByHand);
        return plan.action == PlannedAction::Write
                   ? tr("Write into the photo")
                   : tr("Write into %1").arg(QFileInfo(plan.target).fileName());
    case PlannedAction::RemoveGps:
        return plan.target.isEmpty()
                   ? message(PlanRemoveGps)
                   : message(PlanRemoveGpsSidecar).arg(QFileInfo(plan.target).fileName());
    case PlannedAction::AskOverwrite:
        return plan.asksForPlaceNamesOnly ? tr("Will ask: has place names")
                                          : tr("Will ask: has GPS data");
    case PlannedAction::AskWriteProtected:
        return tr("Will ask: write-protected");
    case PlannedAction::CannotWrite:
        return tr("Cannot write: its sidecar's name is taken");
    case PlannedAction::Unreadable:
        return tr("Not read: ExifTool did not answer");
    case PlannedAction::Pending:
        return tr("Not read yet");
    // Skip falls through to the reason switch; OutsideTrack and None end at the closing "outside
    // the track" text.
    case PlannedAction::Skip:
        break;
    }
    switch (plan.reason) {
    case SkipReason::NoDate:
        return tr("Skip: no date taken");
    case SkipReason::Gap:
        return tr("Skip: beyond the gap limit");
    case SkipReason::Missing:
        return tr("Skip: the file is missing");
    case SkipReason::BadName:
        return tr("Skip: the name cannot be passed to ExifTool");
    case SkipReason::Link:
        return tr("Skip: a symbolic link, not followed");
    case SkipReason::NoGpsData:
        return tr("Skip: no GPS data");
    case SkipReason::OutsideTrack:
    case SkipReason::None:
        break;
    }
    return tr("Skip: outside the track");
}

QString PreviewModel::countText() const
{
    int write = 0, overwrite = 0, writeProtected = 0, outside = 0, gap = 0, noDate = 0, missing = 0,
        badName = 0, link = 0, cannotWrite = 0, unreadable = 0, pending = 0;
    // Every writing action, RemoveGps included, counts toward "to write".
    for (const PhotoPlan &plan : m_plans) {
        switch (plan.action) {
        case PlannedAction::Write:
        case PlannedAction::WriteSidecar:
        case PlannedAction::RemoveGps:
            ++write;
            break;
        case PlannedAction::AskOverwrite:
            ++overwrite;
            break;
        case PlannedAction::AskWriteProtected:
            ++writeProtected;
            break;
        case PlannedAction::CannotWrite:
            ++cannotWrite;
            break;
        case PlannedAction::Unreadable:
            ++unreadable;
            break;
        case PlannedAction::Pending:
            ++pending;
            break;
        case PlannedAction::Skip:
            switch (plan.reason) {
            case SkipReason::NoDate:
                ++noDate;
                break;
            case SkipReason::Gap:
                ++gap;
                break;
            case SkipReason::Missing:
                ++missing;
                break;
            case SkipReason::BadName:
                ++badName;
                break;
            case SkipReason::Link:
                ++link;
                break;
            // Here NoGpsData, OutsideTrack and None share the outside count.
            case SkipReason::NoGpsData:
            case SkipReason::OutsideTrack:
            case SkipReason::None:
                ++outside;
                break;
            }
            break;
        }
    }
    QStringList parts;
    // Each count's text in the plural form for that count.
    const auto add = [&parts](int count, const QString &text) {
        // A count of zero adds nothing, so a model with no rows gives an empty string.
        if (count > 0)
            parts << text;
    };
    add(write, tr("%n to write", nullptr, write));
    add(overwrite, tr("%n with GPS data (will ask)", nullptr, overwrite));
    add(writeProtected, tr("%n write-protected (will ask)", nullptr, writeProtected));
    add(outside, tr("%n outside the track", nullptr, outside));
    add(gap, tr("%n beyond the gap limit", nullptr, gap));
    add(noDate, tr("%n without a date", nullptr, noDate));
    add(missing, tr("%n missing", nullptr, missing));
    add(badName, tr("%n with unusable names", nullptr, badName));
    add(link, tr("%n symbolic links", nullptr, link));
    add(cannotWrite, tr("%n that cannot be written", nullptr, cannotWrite));
    add(unreadable, tr("%n not read", nullptr, unreadable));
    add(pending, tr("%n still to read", nullptr, pending));
    return parts.join(QStringLiteral(", "));
}

QString PreviewModel::overlapText() const
{
    // Without a track, there is no warning.
    if (!m_track)
        return {};
    TimeSpan photos;
    for (const PhotoPlan &plan : m_plans) {
        // A pending plan means a row is still unread; the warning waits until every camera time is
        // known.
        if (plan.action == PlannedAction::Pending)
            return {};
        photos.add(plan.cameraTime);
    }
    // The span of the plans' camera times is compared with the track's span.
    return noOverlapText(trackSpan(*m_track), photos);
}

int PreviewModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: any valid parent has no children.
    return parent.isValid() ? 0 : int(m_photos.size());
}

int PreviewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PreviewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_photos.size())
        return {};
    const SurveyedPhoto &photo = m_photos.at(index.row());
    if (role == Qt::DecorationRole) {
        // Decoration is only given in the thumbnail column, with a loader, and for photos without
        // a nativePath.
        if (index.column() != ThumbnailColumn || !m_loader || !photo.nativePath.isEmpty())
            return {};
        if (const auto it = m_thumbnails.constFind(photo.path); it != m_thumbnails.cend()) {
            // A video without a picture of its own shows that it is one.
            if (it->isNull() && photo.video)
                return QIcon::fromTheme(QStringLiteral("video-x-generic"),
                                        QApplication::style()->standardIcon(QStyle::SP_MediaPlay));
            // A null image for a photo that is not a video gives no decoration.
            return it->isNull() ? QVariant() : QVariant(*it);
        }
        // The first ask for a path requests it, and later calls return nothing until
        // thumbnailLoaded. m_thumbnailsAsked is mutable so this const method can record the
        // request.
        if (!m_thumbnailsAsked.contains(photo.path)) {
            m_thumbnailsAsked.insert(photo.path);
            m_loader->request(photo.path);
        }
        return {};
    }
    if (role != Qt::DisplayRole && role != SortRole && role != Qt::ToolTipRole)
        return {};
    const PhotoPlan &plan = m_plans.at(index.row());
    const bool sort = role == SortRole;
    // A trackTime of 0 means no match on the track, just as a cameraTime of 0 gives an empty date
    // cell below.
    const bool found = plan.trackTime != 0;
    switch (index.column()) {
    case ThumbnailColumn:
        return {};
    case NameColumn:
        if (role == Qt::ToolTipRole)
            return photo.path;
        return QFileInfo(photo.path).fileName();
    case DateColumn:
        if (sort)
            return plan.cameraTime;
        return plan.cameraTime != 0 ? dateTimeToDisplayText(plan.cameraTime) : QString();
    case TrackTimeColumn:
        if (sort)
            return plan.trackTime;
        return found ? dateTimeToDisplayText(plan.trackTime) : QString();
    case DifferenceColumn:
        // Rows without a match sort after every difference.
        if (sort)
            return found ? plan.differenceSeconds : std::numeric_limits<qint64>::max();
        // The difference in seconds, written as a clock offset.
        return found ? formatClockOffset(int(plan.differenceSeconds)) : QString();
    case PositionColumn:
        if (sort)
            return found || plan.placedByHand ? plan.position.latitude.toDouble() : -1000.0;
        if (!found && !plan.placedByHand)
            return QString();
        return plan.position.latitude + QStringLiteral(", ") + plan.position.longitude +
               (plan.hasPlace ? QStringLiteral(" (%1)").arg(placeText(plan.place)) : QString());
    case GpsNowColumn: {
        // Without a current position, the sort value -1 lies below every distance, which is 0 or
        // more.
        if (!photo.hasPosition)
            return sort ? QVariant(-1.0) : QVariant(QString());
        double latitude = 0, longitude = 0;
        // A distance is worked out only when there is a new position and both of its strings
        // parse; otherwise the cell shows the current position alone and sorts as 0 km.
        const bool moved = (found || plan.placedByHand) &&
                           parseDecimal(plan.position.latitude, latitude) &&
                           parseDecimal(plan.position.longitude, longitude);
        const double km =
            moved ? distanceKm(photo.oldLatitude, photo.oldLongitude, latitude, longitude) : 0;
        if (sort)
            return km;
        const QString now = positionText(photo.oldLatitude, photo.oldLongitude);
        return moved ? tr("%1 (%2 away)").arg(now, distanceText(km)) : now;
    }
    case ActionColumn:
        // Action and reason in one key, action * 16 + reason: action 2 with reason 3 gives 35.
        // This orders by action first as long as every reason stays below 16.
        if (sort)
            return int(plan.action) * 16 + int(plan.reason);
        return actionText(plan);
    case DoubtColumn:
        // Doubtful rows sort first when descending.
        if (sort)
            return int(plan.doubtful());
        // Tooltips list the doubts one per line; the cell shows them on one line.
        return timeDoubtTexts(plan).join(role == Qt::ToolTipRole ? u'\n' : u' ');
    default:
        return {};
    }
}

QVariant PreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case ThumbnailColumn:
        return QString();
    case NameColumn:
        return tr("File");
    case DateColumn:
        return tr("Date taken");
    case TrackTimeColumn:
        return tr("Track time");
    case DifferenceColumn:
        return tr("Difference");
    case PositionColumn:
        return tr("Position");
    case GpsNowColumn:
        return tr("GPS data now");
    case ActionColumn:
        return tr("On Start");
    case DoubtColumn:
        return tr("Time check");
    default:
        return {};
    }
}

Qt::ItemFlags PreviewModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Only photos without a nativePath can be dragged.
    if (index.isValid() && m_photos.at(index.row()).nativePath.isEmpty())
        flags |= Qt::ItemIsDragEnabled;
    return flags;
}

QStringList PreviewModel::mimeTypes() const
{
    return {QLatin1String(MapView::PhotoPathsMimeType)};
}

QMimeData *PreviewModel::mimeData(const QModelIndexList &indexes) const
{
    QStringList paths;
    QSet<int> rows;
    // A selection gives one index per cell; the set keeps one entry per row, so a row with nine
    // columns adds its path once.
    for (const QModelIndex &index : indexes) {
        if (!index.isValid() || rows.contains(index.row()))
            continue;
        rows.insert(index.row());
        if (m_photos.at(index.row()).nativePath.isEmpty())
            paths.append(m_photos.at(index.row()).path);
    }
    // No path means no drag data; otherwise the drag takes the new QMimeData.
    if (paths.isEmpty())
        return nullptr;
    auto *data = new QMimeData;
    data->setData(QLatin1String(MapView::PhotoPathsMimeType), MapView::encodePhotoPaths(paths));
    return data;
}
