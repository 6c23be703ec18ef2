#include "thumbnailloader.h"

#include "exiftool/exiftoolprocess.h"
#include "metadata/photoformats.h"

#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QProcess>
#include <QtConcurrent/QtConcurrentRun>

ThumbnailLoader::ThumbnailLoader(int edge, QObject *parent) : QObject(parent), m_edge(edge)
{
    m_pool.setMaxThreadCount(1);
    // The window's own work comes first.
    m_pool.setThreadPriority(QThread::LowPriority);
}

ThumbnailLoader::~ThumbnailLoader()
{
    clear();
    m_pool.waitForDone();
}

void ThumbnailLoader::request(const QString &path)
{
    const QMutexLocker lock(&m_mutex);
    m_queue.removeOne(path);
    m_queue.append(path);
    if (m_working)
        return;
    m_working = true;
    // The future is not needed: the pictures come by signal.
    (void)QtConcurrent::run(&m_pool, [this] { work(); });
}

void ThumbnailLoader::clear()
{
    const QMutexLocker lock(&m_mutex);
    m_queue.clear();
}

void ThumbnailLoader::work()
{
    for (;;) {
        QString path;
        {
            const QMutexLocker lock(&m_mutex);
            if (m_queue.isEmpty()) {
                m_working = false;
                return;
            }
            path = m_queue.takeLast();
        }
        // Queued to the thread the loader lives in.
        emit loaded(path, decode(path, m_edge));
    }
}

namespace {

// The picture a video carries for itself (its thumbnail, preview or cover), as ExifTool hands
// it over in one short command; decoding a frame of the film itself would take far longer.
QImage videoPicture(const QString &path)
{
    const QString exifTool = findExifTool();
    // Only an absolute path: no name can pass for one of ExifTool's options.
    if (exifTool.isEmpty() || !path.startsWith(u'/'))
        return {};
    constexpr int TimeLimitMs = 10000;
    QProcess process;
    process.start(exifTool,
                  {QStringLiteral("-j"), QStringLiteral("-b"), QStringLiteral("-ThumbnailImage"),
                   QStringLiteral("-PreviewImage"), QStringLiteral("-CoverArt"), path});
    if (!process.waitForFinished(TimeLimitMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    const QJsonObject tags =
        QJsonDocument::fromJson(process.readAllStandardOutput()).array().first().toObject();
    for (const char *tag : {"ThumbnailImage", "PreviewImage", "CoverArt"}) {
        const QString value = tags.value(QLatin1String(tag)).toString();
        if (!value.startsWith(QLatin1String("base64:")))
            continue;
        const QImage image = QImage::fromData(QByteArray::fromBase64(value.mid(7).toLatin1()));
        if (!image.isNull())
            return image;
    }
    return {};
}

}  // namespace

QImage ThumbnailLoader::decode(const QString &path, int edge)
{
    if (isVideoFile(path)) {
        const QImage picture = videoPicture(path);
        if (picture.isNull() || (picture.width() <= edge && picture.height() <= edge))
            return picture;
        return picture.scaled(edge, edge, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QImageReader reader(path);
    // By what the file holds, whatever its name says: only JPEG scales while it decodes.
    reader.setDecideFormatFromContent(true);
    if (reader.format() != "jpeg")
        return {};
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return {};
    // The reader scales before it turns the picture, so both sides fit whichever way it turns.
    // A picture already small enough stays as it is.
    if (size.width() > edge || size.height() > edge)
        reader.setScaledSize(size.scaled(edge, edge, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (image.width() > edge || image.height() > edge)
        image = image.scaled(edge, edge, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}
