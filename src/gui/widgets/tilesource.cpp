#include "widgets/tilesource.h"

#include "geotag/appinfo.h"
#include "geotag/geotagsession.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>

#include <algorithm>

namespace {

// Enough for a maximised window on a large screen several times over.
constexpr int MemoryTiles = 200;
// A tile that has not arrived by then frees its connection for the next.
constexpr int TransferTimeoutMs = 30000;

}  // namespace

size_t qHash(const TileKey &key, size_t seed)
{
    return qHashMulti(seed, key.zoom, key.x, key.y);
}

TileSource::TileSource(const QString &urlTemplate, const QString &cacheFolder, QObject *parent)
    : QObject(parent),
      m_urlTemplate(urlTemplate),
      m_network(new QNetworkAccessManager(this)),
      m_images(MemoryTiles)
{
    auto *cache = new QNetworkDiskCache(m_network);
    cache->setCacheDirectory(cacheFolder);
    m_network->setCache(cache);
    m_network->setTransferTimeout(TransferTimeoutMs);
}

TileSource::~TileSource()
{
    // Replies still running go with the manager; their finished() must not reach us half gone.
    for (QNetworkReply *reply : m_inFlight.keys())
        reply->disconnect(this);
}

TileSource *TileSource::fromSettings(const MapTileSettings &settings, QObject *parent)
{
    if (!settings.enabled)
        return nullptr;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return new TileSource(settings.urlTemplate, QDir(folder).filePath(QStringLiteral("tiles")),
                          parent);
}

QByteArray TileSource::userAgent()
{
    return QByteArrayLiteral("Wayfixer/") + VersionText + " (" + ApplicationTitle + "; " +
           WebsiteAddress + ")";
}

QUrl TileSource::url(const TileKey &key) const
{
    QString text = m_urlTemplate;
    text.replace(QLatin1String("{z}"), QString::number(key.zoom))
        .replace(QLatin1String("{x}"), QString::number(key.x))
        .replace(QLatin1String("{y}"), QString::number(key.y));
    return QUrl(text);
}

QImage TileSource::tile(const TileKey &key) const
{
    const QImage *image = m_images.object(key);
    return image ? *image : QImage();
}

void TileSource::request(const QList<TileKey> &visible)
{
    m_queue.clear();
    const QList<TileKey> running = m_inFlight.values();
    for (const TileKey &key : visible) {
        if (m_images.contains(key) || m_failed.contains(key) || running.contains(key) ||
            m_queue.contains(key))
            continue;
        m_queue.append(key);
    }
    startNext();
}

void TileSource::startNext()
{
    while (m_inFlight.size() < MaxConnections && !m_queue.isEmpty()) {
        const TileKey key = m_queue.takeFirst();
        const QUrl address = url(key);
        if (!address.isValid() || address.scheme().isEmpty()) {
            m_failed.insert(key);
            continue;
        }
        QNetworkRequest request(address);
        request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::PreferCache);
        QNetworkReply *reply = m_network->get(request);
        m_inFlight.insert(reply, key);
        connect(reply, &QNetworkReply::finished, this,
                [this, reply, key] { finished(reply, key); });
    }
}

void TileSource::finished(QNetworkReply *reply, const TileKey &key)
{
    m_inFlight.remove(reply);
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QImage image;
    if (reply->error() == QNetworkReply::NoError && (status == 0 || status / 100 == 2))
        image.loadFromData(reply->readAll());
    if (image.isNull()) {
        // A server that fails is not asked again for the same tile: the map does without it.
        m_failed.insert(key);
    } else {
        m_images.insert(key,
                        new QImage(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)));
    }
    startNext();
    if (!image.isNull())
        emit tileLoaded(key);
}
