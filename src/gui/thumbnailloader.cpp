#include "thumbnailloader.h"

#include <QImageReader>
#include <QMutexLocker>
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

QImage ThumbnailLoader::decode(const QString &path, int edge)
{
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
