#include "thumbnailloader.h"

#include <QImageReader>
#include <QMutexLocker>
#include <QThread>

ThumbnailLoader::ThumbnailLoader(int edge, QObject *parent) : QObject(parent), m_edge(edge)
{
}

ThumbnailLoader::~ThumbnailLoader()
{
    {
        const QMutexLocker lock(&m_mutex);
        m_stop = true;
        m_queue.clear();
    }
    m_wake.wakeAll();
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

void ThumbnailLoader::request(const QString &path)
{
    {
        const QMutexLocker lock(&m_mutex);
        m_queue.removeOne(path);
        m_queue.append(path);
    }
    m_wake.wakeOne();
    if (!m_thread) {
        m_thread = QThread::create([this] { work(); });
        m_thread->start(QThread::LowPriority);
    }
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
            QMutexLocker lock(&m_mutex);
            while (m_queue.isEmpty() && !m_stop)
                m_wake.wait(&m_mutex);
            if (m_stop)
                return;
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
