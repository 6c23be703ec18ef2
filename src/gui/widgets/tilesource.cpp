#include "widgets/tilesource.h"

#include "geotag/appinfo.h"
#include "geotag/geotagsession.h"
#include "widgets/webmercator.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <QTimer>

#include <utility>

size_t qHash(const TileKey &key, size_t seed)
{
    return qHashMulti(seed, key.zoom, key.x, key.y);
}

TileSource::TileSource(const QString &urlTemplate, const QString &cacheFolder, QObject *parent)
    : TileSource(urlTemplate, cacheFolder, TileLimits(), parent)
{
}

TileSource::TileSource(const QString &urlTemplate, const QString &cacheFolder,
                       const TileLimits &limits, QObject *parent)
    : QObject(parent),
      m_urlTemplate(urlTemplate),
      m_limits(limits),
      m_network(new QNetworkAccessManager(this)),
      m_images(limits.memoryBytes)
{
    auto *cache = new QNetworkDiskCache(m_network);
    cache->setCacheDirectory(cacheFolder);
    m_network->setCache(cache);
    m_network->setTransferTimeout(limits.stallMs);
    // One tile at a time is plenty: a tile decodes in a few milliseconds.
    m_decoder.setMaxThreadCount(1);
}

TileSource::~TileSource()
{
    // Replies still running go with the manager; their finished() must not reach us half gone.
    for (QNetworkReply *reply : m_inFlight.keys())
        reply->disconnect(this);
    // A decode under way posts to us; what it posts goes with us once it has ended.
    m_decoder.clear();
    m_decoder.waitForDone();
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

QImage TileSource::decode(const QByteArray &body, int maxSide, TileFailure *failure)
{
    const auto refused = [failure](TileFailure why) {
        if (failure)
            *failure = why;
        return QImage();
    };
    QBuffer buffer;
    buffer.setData(body);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A small file can hold a huge picture: its size decides before its pixels cost anything.
    const QSize size = reader.size();
    if (!size.isValid())
        return refused(TileFailure::NotAnImage);
    if (size.width() > maxSide || size.height() > maxSide)
        return refused(TileFailure::TooLarge);
    QImage image = reader.read();
    if (image.isNull())
        return refused(TileFailure::NotAnImage);
    if (image.width() > maxSide || image.height() > maxSide)
        return refused(TileFailure::TooLarge);
    // Tiles of 512 pixels (for dense screens) fill the same place as those of 256.
    const QSize tileSize(WebMercator::TileSize, WebMercator::TileSize);
    if (image.size() != tileSize)
        image = image.scaled(tileSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (failure)
        *failure = TileFailure::None;
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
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

bool TileSource::pending(const TileKey &key) const
{
    if (m_decoding.contains(key))
        return true;
    for (const Download &download : m_inFlight) {
        if (download.key == key)
            return true;
    }
    return false;
}

void TileSource::request(const QList<TileKey> &visible)
{
    m_queue.clear();
    for (const TileKey &key : visible) {
        if (m_images.contains(key) || m_failed.contains(key) || pending(key) ||
            m_queue.contains(key))
            continue;
        m_queue.append(key);
    }
    startNext();
}

void TileSource::startNext()
{
    // A tile being decoded keeps its place, so no more than MaxConnections bodies are held.
    while (inFlight() < MaxConnections && !m_queue.isEmpty()) {
        const TileKey key = m_queue.takeFirst();
        const QUrl address = url(key);
        if (!address.isValid() || address.scheme().isEmpty()) {
            m_failed.insert(key, TileFailure::Network);
            emit tileFailed(key);
            continue;
        }
        QNetworkRequest request(address);
        request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::PreferCache);
        QNetworkReply *reply = m_network->get(request);
        m_inFlight.insert(reply, {key, {}, TileFailure::None});
        connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
            // A body announced too long is not waited for.
            bool known = false;
            const qint64 length =
                reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
            if (known && length > m_limits.maxBytes)
                refuse(reply, TileFailure::TooLong);
        });
        connect(reply, &QNetworkReply::readyRead, this, [this, reply] { received(reply); });
        connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); });
        // The stall time-out does not end a server that sends a byte now and then.
        QTimer::singleShot(m_limits.deadlineMs, reply,
                           [this, reply] { refuse(reply, TileFailure::TimedOut); });
    }
}

void TileSource::received(QNetworkReply *reply)
{
    const auto it = m_inFlight.find(reply);
    if (it == m_inFlight.end() || it->failure != TileFailure::None || !reply->isOpen())
        return;
    // Read as it comes, so the body is held once and never beyond the cap.
    it->body += reply->read(m_limits.maxBytes + 1 - it->body.size());
    if (it->body.size() > m_limits.maxBytes)
        refuse(reply, TileFailure::TooLong);
}

void TileSource::refuse(QNetworkReply *reply, TileFailure failure)
{
    const auto it = m_inFlight.find(reply);
    if (it == m_inFlight.end() || it->failure != TileFailure::None)
        return;
    it->failure = failure;
    it->body.clear();
    reply->abort();
}

void TileSource::finished(QNetworkReply *reply)
{
    received(reply);
    const auto it = m_inFlight.find(reply);
    if (it == m_inFlight.end())
        return;
    Download download = std::move(*it);
    m_inFlight.erase(it);
    reply->deleteLater();
    if (download.failure == TileFailure::None) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QNetworkReply::NetworkError error = reply->error();
        if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError)
            download.failure = TileFailure::TimedOut;
        else if (error != QNetworkReply::NoError || !(status == 0 || status / 100 == 2))
            download.failure = TileFailure::Network;
    }
    if (download.failure != TileFailure::None) {
        // A server that fails is not asked again for the same tile: the map does without it.
        m_failed.insert(download.key, download.failure);
        startNext();
        emit tileFailed(download.key);
        return;
    }
    const TileKey key = download.key;
    m_decoding.insert(key);
    m_decoder.start([this, key, body = std::move(download.body), maxSide = m_limits.maxSide] {
        TileFailure failure = TileFailure::None;
        const QImage image = decode(body, maxSide, &failure);
        QMetaObject::invokeMethod(
            this, [this, key, image, failure] { decoded(key, image, failure); },
            Qt::QueuedConnection);
    });
}

void TileSource::decoded(const TileKey &key, const QImage &image, TileFailure failure)
{
    m_decoding.remove(key);
    const qint64 bytes = image.sizeInBytes();
    // One tile over the whole budget would never stay and be fetched again at every paint.
    if (!image.isNull() && bytes > m_images.maxCost())
        failure = TileFailure::TooLarge;
    if (image.isNull() || failure != TileFailure::None) {
        m_failed.insert(key, failure);
        startNext();
        emit tileFailed(key);
        return;
    }
    m_images.insert(key, new QImage(image), bytes);
    startNext();
    emit tileLoaded(key);
}
