#pragma once

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <QThreadPool>

// Small pictures of photos, decoded one at a time in the background, where the decoder can
// scale while it reads: JPEG at an eighth of its size or less costs little. A video's is the
// picture it carries (thumbnail, preview or cover), through ExifTool. Other files get none.
class ThumbnailLoader : public QObject {
    Q_OBJECT
public:
    // Pictures fit into edge x edge pixels.
    explicit ThumbnailLoader(int edge, QObject *parent = nullptr);
    // Drops what is asked and waits for the picture being decoded.
    ~ThumbnailLoader() override;

    int edge() const { return m_edge; }
    // Asks for a photo's picture; the last asked is decoded first, so the rows in view come
    // before those scrolled past.
    void request(const QString &path);
    // Drops every request not begun.
    void clear();

    // The picture of a photo fitting edge x edge, turned as the photo says; null when the file
    // is no JPEG (nor a video carrying a picture) or cannot be decoded.
    static QImage decode(const QString &path, int edge);

signals:
    // Sent for every request decoded, a null image for a photo that has none.
    void loaded(const QString &path, const QImage &image);

private:
    void work();

    const int m_edge;
    // One thread, so that the order of the queue holds.
    QThreadPool m_pool;
    QMutex m_mutex;
    QStringList m_queue;
    bool m_working = false;  // a task takes the queue
};
