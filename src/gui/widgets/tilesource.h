#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

struct MapTileSettings;
class QNetworkAccessManager;
class QNetworkReply;

// One map tile: its zoom level, column and row.
struct TileKey {
    int zoom = 0;
    int x = 0;
    int y = 0;
    friend bool operator==(const TileKey &, const TileKey &) = default;
};
size_t qHash(const TileKey &key, size_t seed = 0);

// Raster tiles from a tile server, kept in a disk cache that honours the server's cache headers.
// Tile servers run on donations and ask for restraint: only the tiles asked for are fetched, two
// at a time, each at most once (a tile that failed is asked for again only after
// forgetFailures()), and every request names the program.
class TileSource : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxConnections = 2;

    // urlTemplate holds {z}, {x} and {y}; the disk cache lives in cacheFolder.
    TileSource(const QString &urlTemplate, const QString &cacheFolder, QObject *parent = nullptr);
    ~TileSource() override;

    // The source the settings name, cached in the user's cache folder; none when tiles are off.
    static TileSource *fromSettings(const MapTileSettings &settings, QObject *parent = nullptr);
    // "Wayfixer/1.80 (...)": how every request names the program.
    static QByteArray userAgent();

    QUrl url(const TileKey &key) const;
    // The tile when it has been loaded; a null image otherwise.
    QImage tile(const TileKey &key) const;
    // The tiles now on screen, most wanted first: those not loaded yet are fetched; those
    // waiting for their turn that are no longer on screen are dropped.
    void request(const QList<TileKey> &visible);

    // Tiles that failed may be asked for again, once each.
    void forgetFailures() { m_failed.clear(); }

    int inFlight() const { return int(m_inFlight.size()); }
    int queued() const { return int(m_queue.size()); }
    bool idle() const { return m_inFlight.isEmpty() && m_queue.isEmpty(); }

signals:
    void tileLoaded(const TileKey &key);

private:
    void startNext();
    void finished(QNetworkReply *reply, const TileKey &key);

    QString m_urlTemplate;
    QNetworkAccessManager *m_network;
    QList<TileKey> m_queue;
    QHash<QNetworkReply *, TileKey> m_inFlight;
    QSet<TileKey> m_failed;
    QCache<TileKey, QImage> m_images;
};
