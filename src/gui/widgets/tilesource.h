#pragma once

#include <QByteArray>
#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>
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

// What a tile server may cost us. A tile is a few dozen kilobytes of 256 or 512 pixels a side;
// anything far beyond that is a broken or hostile server and is refused, not held.
struct TileLimits {
    qint64 maxBytes = 1 << 20;              // one download
    int maxSide = 1024;                     // pixels a side of the image before decoding
    qint64 memoryBytes = qint64(64) << 20;  // the decoded tiles kept in memory
    int stallMs = 30000;                    // no byte for this long
    int deadlineMs = 60000;                 // the whole download, so a trickle ends too
};

// Why a tile is missing.
enum class TileFailure {
    None,
    Network,     // no connection, an HTTP error, or the server closed early
    TooLong,     // the body is over TileLimits::maxBytes
    TooLarge,    // the image is over TileLimits::maxSide
    NotAnImage,  // the body reads as no image
    TimedOut,    // the download stalled or outlasted TileLimits::deadlineMs
};

// Raster tiles from a tile server, kept in a disk cache that honours the server's cache headers.
// Tile servers run on donations and ask for restraint: only the tiles asked for are fetched, two
// at a time, each at most once (a tile that failed is asked for again only after
// forgetFailures()), and every request names the program. Tiles are decoded on a thread of
// their own, so the window never waits for one.
class TileSource : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxConnections = 2;

    // urlTemplate holds {z}, {x} and {y}; the disk cache lives in cacheFolder.
    TileSource(const QString &urlTemplate, const QString &cacheFolder, QObject *parent = nullptr);
    TileSource(const QString &urlTemplate, const QString &cacheFolder, const TileLimits &limits,
               QObject *parent = nullptr);
    ~TileSource() override;

    // The source the settings name, cached in the user's cache folder; none when tiles are off.
    static TileSource *fromSettings(const MapTileSettings &settings, QObject *parent = nullptr);
    // "Wayfixer/1.80 (...)": how every request names the program.
    static QByteArray userAgent();
    // A downloaded body as a tile of TileSize pixels a side, or a null image and the reason. Its
    // size is read from the header before any pixel is decoded.
    static QImage decode(const QByteArray &body, int maxSide, TileFailure *failure = nullptr);

    QUrl url(const TileKey &key) const;
    // The tile when it has been loaded; a null image otherwise.
    QImage tile(const TileKey &key) const;
    // Why a tile asked for is missing: None while it loads or once it is loaded.
    TileFailure failure(const TileKey &key) const { return m_failed.value(key, TileFailure::None); }
    // The tiles now on screen, most wanted first: those not loaded yet are fetched; those
    // waiting for their turn that are no longer on screen are dropped.
    void request(const QList<TileKey> &visible);

    // Tiles that failed may be asked for again, once each.
    void forgetFailures() { m_failed.clear(); }

    int inFlight() const { return int(m_inFlight.size() + m_decoding.size()); }
    int queued() const { return int(m_queue.size()); }
    bool idle() const { return inFlight() == 0 && m_queue.isEmpty(); }
    // Bytes of the decoded tiles held in memory.
    qint64 memoryBytes() const { return m_images.totalCost(); }

signals:
    void tileLoaded(const TileKey &key);
    // A tile asked for will not come (failure(key) says why) until failures are forgotten.
    void tileFailed(const TileKey &key);

private:
    struct Download {
        TileKey key;
        QByteArray body;
        TileFailure failure = TileFailure::None;
    };

    bool pending(const TileKey &key) const;
    void startNext();
    void received(QNetworkReply *reply);
    void refuse(QNetworkReply *reply, TileFailure failure);
    void finished(QNetworkReply *reply);
    void decoded(const TileKey &key, const QImage &image, TileFailure failure);

    QString m_urlTemplate;
    TileLimits m_limits;
    QNetworkAccessManager *m_network;
    QList<TileKey> m_queue;
    QHash<QNetworkReply *, Download> m_inFlight;
    QSet<TileKey> m_decoding;
    QHash<TileKey, TileFailure> m_failed;
    QCache<TileKey, QImage> m_images;
    QThreadPool m_decoder;
};
