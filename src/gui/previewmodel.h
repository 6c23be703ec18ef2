#pragma once

#include "geotag/photodecision.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSet>

class ThumbnailLoader;

// The preview's rows: one per photo in the run's order, what was read of it and what Start will
// do with it. The display role gives texts, SortRole values that sort by meaning. With a
// thumbnail loader the thumbnail column's decoration is the photo's picture, asked for when a
// view first wants it (a row in view) and kept.
class PreviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        ThumbnailColumn,  // the photo's small picture, when it has a cheap one
        NameColumn,
        DateColumn,
        TrackTimeColumn,
        DifferenceColumn,
        PositionColumn,
        GpsNowColumn,  // the position the photo has, and how far the new one lies from it
        ActionColumn,
        DoubtColumn,  // why the matched time may be wrong
        ColumnCount
    };
    static constexpr int SortRole = Qt::UserRole;

    explicit PreviewModel(QObject *parent = nullptr);

    // Pictures come from loader, which outlives the model; none without one.
    void setThumbnailLoader(ThumbnailLoader *loader);

    // New photos, none read yet; every plan pending until replan.
    void setPhotos(const QList<SurveyedPhoto> &photos);
    // Photos read one after another from firstRow on, decided by the settings last given to
    // replan and announced at once.
    void setPhotos(int firstRow, const QList<SurveyedPhoto> &photos);
    // Decides every row again by the track and settings; reads nothing.
    void replan(const Track &track, const PlanSettings &settings);

    const SurveyedPhoto &photo(int row) const { return m_photos.at(row); }
    const PhotoPlan &plan(int row) const { return m_plans.at(row); }
    // "812 to write, 23 outside the track, 5 without a date": the rows by what Start will do,
    // the kinds there are none of left out.
    QString countText() const;
    // The warning that the photos' times and the track's never meet; empty when they do, and
    // while a photo is still to read.
    QString overlapText() const;
    // What Start will do, in words.
    static QString actionText(const PhotoPlan &plan);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Rows drag onto the map as the paths of their photos (MapView::PhotoPathsMimeType); the
    // photos no command can name stay.
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;

private:
    void thumbnailLoaded(const QString &path, const QImage &image);

    QList<SurveyedPhoto> m_photos;
    QList<PhotoPlan> m_plans;
    // Kept for the rows read later; the track is the session's, which outlives the model.
    const Track *m_track = nullptr;
    PlanSettings m_settings;
    ThumbnailLoader *m_loader = nullptr;
    QHash<QString, int> m_rowOfPath;
    // Decoded pictures by path, a null one for a photo without; kept while the photo is listed.
    QHash<QString, QImage> m_thumbnails;
    mutable QSet<QString> m_thumbnailsAsked;
};
