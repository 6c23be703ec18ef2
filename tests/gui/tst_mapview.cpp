// The map: the projection, the track and markers drawn where they belong, the mouse, and tiles
// from a local server that counts what it is asked, never from outside.

#include "geotag/geotagsession.h"
#include "mapwindow.h"
#include "messagebox.h"
#include "settings/programsettings.h"
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"
#include "util/messages.h"
#include "widgets/colours.h"
#include "widgets/mapview.h"
#include "widgets/tilesource.h"
#include "widgets/webmercator.h"

#include "isolatedconfig.h"
#include "projectversion.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDirIterator>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace {

// Encodes the image into memory through a QBuffer, giving the exact bytes a tile server would put
// on the wire.
QByteArray encoded(const QImage &image, const char *format = "PNG")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Builds a single-colour image of the given size in the given format. The tests use PNG and JPG,
// 256 as the normal tile side, and larger sides to reach the decode limit.
QByteArray solidTile(QRgb colour, int width = 256, int height = 256, const char *format = "PNG")
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return encoded(image, format);
}

// A PNG of a few kilobytes that decodes to 5500 by 5500 pixels, over 100 MB in memory.
QByteArray hugePng(QRgb colour)
{
    // Format_Mono with both colour-table entries set to the same colour keeps the encoded file
    // small however large the image is. At four bytes a pixel, the decoded form takes 5500 × 5500
    // × 4 = 121,000,000 bytes.
    QImage image(5500, 5500, QImage::Format_Mono);
    image.setColorTable({colour, colour});
    image.fill(0);
    return encoded(image);
}

// What the tile server sends for a tile.
enum class Serve {
    Tile,            // a solid tile
    Huge,            // hugePng()
    LongDeclared,    // a tile padded to LongBody bytes, announced so
    LongUndeclared,  // the same with no length, ended by closing
    Trickle,         // the whole answer a byte at a time, TrickleMs apart
    TrickleBody,     // the head at once, then the tile a byte at a time
    Page,            // a web page instead of an image
    ServerError,     // status 500
};

// 64 × 2^20 = 67,108,864 bytes is the full length of a padded body, so the tile bytes plus the
// zeros add up to exactly this.
constexpr qint64 LongBody = qint64(64) << 20;
// The gap between trickled bytes. The broken-tile test sets limits of 1000 ms and 1500 ms, so a
// trickle never waits long enough to reach the first and can only be ended by the 1500 ms one,
// about 15 bytes in.
constexpr int TrickleMs = 100;

// A tile server on the loopback: every tile a solid colour with a week's cache lifetime, one
// request per connection. It counts the requests and the connections open at once, and can
// hold its answers back, for a while or until told. Tiles can be served broken, each path its
// own way; it counts the answers the client broke off before their end.
class TileServer : public QObject {
public:
    // The colour of every tile served; tests compare drawn pixels against it with near().
    QRgb colour = 0xff3c9a5a;
    // The side of the encoded tile in pixels. The memory-cache test sets 512 to check that kept
    // tiles are scaled down to one tile's size.
    int tileSide = 256;
    // Milliseconds an answer waits; -1 holds it until release().
    int holdMs = 0;
    // The default way of answering. serveByPath overrides it for the paths it names, which take
    // the form "/5/1/2.png".
    Serve serve = Serve::Tile;
    QHash<QString, Serve> serveByPath;
    // Request paths in arrival order, one per request, duplicates included, so tests can check
    // that no tile was asked for twice.
    QStringList paths;
    // The User-Agent values, trimmed, one for each request that carried the header.
    QList<QByteArray> userAgents;
    // Connections accepted but not yet answered: accept() adds one and answer() takes one away, so
    // this is not the count of sockets still connected.
    int open = 0;
    // The highest value open has reached. The fetch test expects exactly 2, which proves two
    // requests were in flight together and never more.
    int mostOpen = 0;
    // Answers the client closed before the server had written all of them, counted by send() and
    // trickle().
    int brokenOff = 0;

    // Port 0 lets the system pick a free port; a given port is used to listen again on one freed
    // by close(). UniqueConnection keeps a second listen() from connecting accept() twice.
    bool listen(quint16 port = 0)
    {
        connect(&m_server, &QTcpServer::newConnection, this, &TileServer::accept,
                Qt::UniqueConnection);
        return m_server.listen(QHostAddress::LocalHost, port);
    }
    quint16 port() const { return m_server.serverPort(); }
    void close() { m_server.close(); }
    QString urlTemplate() const
    {
        // The template the tile source fills in. With z 5, x 1 and y 2 it gives the path
        // "/5/1/2.png", the form that serveByPath keys take.
        return QStringLiteral("http://127.0.0.1:%1/{z}/{x}/{y}.png").arg(m_server.serverPort());
    }
    // The number of answers held back while holdMs is -1 and not yet released.
    int waiting() const { return int(m_held.size()); }
    void release()
    {
        // Copies and empties the held list first, so the loop works on a fixed set and the list
        // starts empty again for later requests.
        const auto held = m_held;
        m_held.clear();
        for (const auto &[socket, path] : held) {
            // The QPointer is null once a socket has been deleted after its client disconnected,
            // and such a request is passed over.
            if (socket)
                answer(socket, path);
        }
    }

private:
    void accept()
    {
        // Takes every pending connection, since one newConnection signal may stand for several.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            // Counting here, before any answer, is what lets mostOpen see two requests overlap.
            // For example, two connections arrive, open goes to 1 then 2, and mostOpen becomes 2;
            // each answer later lowers open.
            mostOpen = std::max(mostOpen, ++open);
            // Each socket reads its own single request, matching the Connection: close header
            // every answer sends.
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            // deleteLater on disconnect frees the socket. Timers owned by the socket, or using it
            // as context, go with it.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void read(QTcpSocket *socket)
    {
        // Bytes may arrive in pieces, so they are collected per socket until the blank line that
        // ends the headers appears.
        QByteArray &request = m_requests[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        // Splitting on LF leaves a CR at the end of each line. From the request line "GET
        // /5/1/2.png HTTP/1.1", the second space-separated field is the path; it is an empty
        // string if there is none.
        const QList<QByteArray> lines = request.split('\n');
        const QString path = QString::fromLatin1(lines.first().split(' ').value(1));
        paths << path;
        for (const QByteArray &line : lines) {
            // Header names are matched case-insensitively. mid(11) skips the 11 characters of
            // "user-agent:", and trimmed() removes the space and the trailing CR.
            if (line.toLower().startsWith("user-agent:"))
                userAgents << line.mid(11).trimmed();
        }
        // Forgets the buffered request once it is complete, so the hash holds only unfinished
        // ones.
        m_requests.remove(socket);
        // A negative holdMs parks the answer until release(). Otherwise a timer answers after
        // holdMs, with the socket as context, so the timer is dropped if the socket is deleted
        // first.
        if (holdMs < 0)
            m_held.append({socket, path});
        else
            QTimer::singleShot(holdMs, socket, [this, socket, path] { answer(socket, path); });
    }

    static QByteArray head(const QByteArray &status, const QByteArray &type, qint64 length)
    {
        // The C locale keeps day and month names in English, as HTTP dates need, whatever the test
        // machine's locale. Date and Last-Modified both take the current time.
        const QByteArray now = QLocale::c()
                                   .toString(QDateTime::currentDateTimeUtc(),
                                             QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"))
                                   .toLatin1();
        QByteArray text = "HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\n";
        // A negative length leaves out Content-Length, so the client can only find the end of the
        // body when the connection closes.
        if (length >= 0)
            text += "Content-Length: " + QByteArray::number(length) + "\r\n";
        // max-age=604800 is seven days of 86400 seconds. Connection: close matches serving one
        // request per connection.
        return text + "Cache-Control: public, max-age=604800\r\nDate: " + now +
               "\r\nLast-Modified: " + now + "\r\nConnection: close\r\n\r\n";
    }

    void answer(QTcpSocket *socket, const QString &path)
    {
        // Lowered when the answer starts, not when the socket closes.
        --open;
        // The tile is encoded for every answer, even for the kinds that do not send it.
        const QByteArray tile = solidTile(colour, tileSide, tileSide);
        // A path listed in serveByPath is served its own way; any other path gets the default.
        switch (serveByPath.value(path, serve)) {
        case Serve::Tile:
            return send(socket, head("200 OK", "image/png", tile.size()) + tile);
        case Serve::Huge: {
            const QByteArray huge = hugePng(colour);
            return send(socket, head("200 OK", "image/png", huge.size()) + huge);
        }
        case Serve::LongDeclared:
            // Content-Length says LongBody, and the zeros make the body exactly that long:
            // tile.size() bytes of image, then LongBody − tile.size() zeros.
            return send(socket, head("200 OK", "image/png", LongBody) + tile,
                        LongBody - tile.size());
        case Serve::LongUndeclared:
            // The same padding with no Content-Length, so only a client that counts bytes as they
            // arrive can stop it early.
            return send(socket, head("200 OK", "image/png", -1) + tile, LongBody - tile.size());
        case Serve::Trickle:
            return trickle(socket, head("200 OK", "image/png", tile.size()) + tile);
        case Serve::TrickleBody:
            // The head goes out at once, so the client has the status and length before the body
            // starts to trickle.
            socket->write(head("200 OK", "image/png", tile.size()));
            return trickle(socket, tile);
        case Serve::Page: {
            const QByteArray page = "<html><body>Tile unavailable</body></html>";
            return send(socket, head("200 OK", "text/html", page.size()) + page);
        }
        case Serve::ServerError:
            // A content length of 5 covers the five bytes of "oops\n".
            return send(socket, head("500 Internal Server Error", "text/plain", 5) + "oops\n");
        }
    }

    // Sends the text and then that many zero bytes as the client takes them, and closes.
    void send(QTcpSocket *socket, const QByteArray &text, qint64 zeros = 0)
    {
        socket->write(text);
        // left is shared by both lambdas below, which outlive this call, so it lives on the heap
        // through shared_ptr.
        const auto left = std::make_shared<qint64>(zeros);
        const auto more = [this, socket, left] {
            // One block of zeros shared by all calls; each write copies from it.
            static const QByteArray chunk(64 * 1024, '\0');
            // Writes another 64 KiB only while fewer than 256 KiB wait in the socket's buffer. A
            // 64 MiB body is thus fed as the client reads it, not buffered whole.
            while (*left > 0 && socket->bytesToWrite() < 4 * chunk.size()) {
                const qint64 n = std::min<qint64>(*left, chunk.size());
                socket->write(chunk.constData(), n);
                *left -= n;
            }
            // Closes only once every byte has left the buffer, so a complete answer is not cut
            // short by the close.
            if (*left == 0 && socket->bytesToWrite() == 0 &&
                socket->state() == QAbstractSocket::ConnectedState)
                socket->disconnectFromHost();
        };
        // bytesWritten fires as data goes out to the client, which is what drives the loop above
        // forward.
        connect(socket, &QTcpSocket::bytesWritten, socket, more);
        // A disconnect with bytes still to send or still buffered means the client closed early. A
        // complete answer closes with nothing left and is not counted.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket, left] {
            if (*left > 0 || socket->bytesToWrite() > 0)
                ++brokenOff;
        });
        // The first call starts the zeros. When zeros is 0 and the text is already written out, it
        // closes at once; otherwise bytesWritten brings the close.
        more();
    }

    // One byte every TrickleMs: slow enough, each byte soon enough, never to stall.
    void trickle(QTcpSocket *socket, const QByteArray &text)
    {
        // The timer is a child of the socket, so it is destroyed with the socket and never writes
        // to a deleted one.
        auto *timer = new QTimer(socket);
        // The index of the next byte to send, shared with the disconnect handler.
        const auto sent = std::make_shared<qsizetype>(0);
        // Each tick sends one byte, and the tick after the last byte closes. An answer of n bytes
        // therefore takes n + 1 ticks, (n + 1) × 100 ms.
        connect(timer, &QTimer::timeout, socket, [socket, text, sent] {
            if (*sent < text.size())
                socket->write(text.mid((*sent)++, 1));
            else
                socket->disconnectFromHost();
        });
        // A disconnect before the last byte was sent means the client gave up, so it counts as
        // broken off.
        connect(socket, &QTcpSocket::disconnected, this, [this, text, sent] {
            if (*sent < text.size())
                ++brokenOff;
        });
        timer->start(TrickleMs);
    }

    // Listens on the loopback address only.
    QTcpServer m_server;
    // Partial request bytes for each socket, kept until its headers are complete.
    QHash<QTcpSocket *, QByteArray> m_requests;
    // Answers held while holdMs is -1, each with its path. The QPointer lets release() skip
    // sockets already deleted.
    QList<std::pair<QPointer<QTcpSocket>, QString>> m_held;
};

using LatLng = std::pair<double, double>;

// Builds a track point from text coordinates, the form TrackPoint stores, with its segment number.
TrackPoint point(const char *lat, const char *lng, uint32_t segment)
{
    TrackPoint p;
    p.lat = lat;
    p.lng = lng;
    p.segment = segment;
    return p;
}

// Two segments; the first has a point without a fix in its middle.
Track twoSegments()
{
    // Segment 0 holds the first four points, with the "0","0" point third; segment 1 holds the
    // last two. The tests expect no line through the third point and no line from 47.54,8.50 to
    // 47.50,8.60.
    return {point("47.50", "8.50", 0), point("47.52", "8.53", 0), point("0", "0", 0),
            point("47.54", "8.50", 0), point("47.50", "8.60", 1), point("47.53", "8.62", 1)};
}

bool near(QRgb a, QRgb b)
{
    // Red, green and blue may each differ by up to 16, and alpha is not compared. This allows for
    // antialiasing and JPEG loss.
    return qAbs(qRed(a) - qRed(b)) <= 16 && qAbs(qGreen(a) - qGreen(b)) <= 16 &&
           qAbs(qBlue(a) - qBlue(b)) <= 16;
}

QRgb pixel(const QImage &image, const QPointF &at)
{
    // Truncates to whole pixels. Callers pass points from toScreen() that lie inside the image.
    return image.pixel(int(at.x()), int(at.y()));
}

QString colourName(QRgb rgb)
{
    // Gives #rrggbb text for failure messages.
    return QColor::fromRgb(rgb).name();
}

int countColour(const QImage &image, const QRect &area, QRgb colour)
{
    // Counts exact QRgb matches, alpha included. QRect's bottom() and right() are inclusive, so
    // all width × height pixels are visited.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == colour;
    }
    return count;
}

MapPhoto marker(const char *name, double latitude, double longitude,
                MarkerKind kind = MarkerKind::Write)
{
    // A marker with only name, position and kind set; kind defaults to Write.
    MapPhoto photo;
    photo.name = QString::fromLatin1(name);
    photo.latitude = latitude;
    photo.longitude = longitude;
    photo.kind = kind;
    return photo;
}

void storeTiles(bool enabled, const QString &url)
{
    // Writes through a new GeotagSession; the next storedTileSource() or shownMap() reads the
    // setting back.
    GeotagSession().storeMapTileSettings({enabled, url});
}

// The tiles the stored settings name.
TileSource *storedTileSource()
{
    // Null when tiles are off, as tileSettingsReadAndWrite checks; that test wraps the result in a
    // unique_ptr.
    return TileSource::fromSettings(GeotagSession().mapTileSettings());
}

}  // namespace

// Names a failure in QCOMPARE's messages.
char *toString(TileFailure failure)
{
    // QTest prints values through toString() and frees the string with delete[], hence qstrdup.
    // The names are indexed by the enum's value, so their order has to follow TileFailure's.
    static const char *const names[] = {"None",     "Network",    "TooLong",
                                        "TooLarge", "NotAnImage", "TimedOut"};
    return qstrdup(names[int(failure)]);
}

// init() and cleanup() run around each test function, so every test has its own settings and cache
// folder and sees no other test's tiles.
class TestMapView : public QObject {
    Q_OBJECT

    std::unique_ptr<IsolatedConfig> m_config;
    // A temporary folder set as XDG_CACHE_HOME, in which the disk-cache test counts tile files.
    std::unique_ptr<QTemporaryDir> m_cache;

    // A shown map of the two segments with tiles as the settings say.
    std::unique_ptr<MapView> shownMap(QSize size = {400, 300})
    {
        // The tile source is read from the settings stored last, so tests call storeTiles() before
        // this.
        auto view = std::make_unique<MapView>();
        view->setTileSource(storedTileSource());
        view->setTrack(twoSegments());
        view->resize(size);
        view->show();
        // Returns null if the window is never exposed; every caller verifies the pointer before
        // using it.
        if (!QTest::qWaitForWindowExposed(view.get()))
            return {};
        return view;
    }

private slots:
    void init()
    {
        // Fresh settings for each test function.
        m_config = std::make_unique<IsolatedConfig>();
        m_cache = std::make_unique<QTemporaryDir>();
        // The cache folder is redirected before any map is built, so tiles cached by one test
        // never serve another.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache->path()));
        // Nothing here may reach a real tile server.
        storeTiles(false, QString());
    }

    void cleanup()
    {
        // Clears any message hook a test set; its lambda captured a local by reference that is
        // gone once the test returns.
        MessageBox::setHook(nullptr);
        // Deleting the QTemporaryDir removes the folder and every tile cached in it.
        m_cache.reset();
        m_config.reset();
    }

    void projection_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("tileX");
        QTest::addColumn<int>("tileY");
        // At zoom 0 the world is one 256-pixel tile, so the origin sits at its middle, 128,128.
        // Each zoom level doubles the world, so at zoom 1 the middle is 256,256, in tile 1,1.
        QTest::newRow("origin z0") << 0.0 << 0.0 << 0 << 128.0 << 128.0 << 0 << 0;
        QTest::newRow("origin z1") << 0.0 << 0.0 << 1 << 256.0 << 256.0 << 1 << 1;
        // Tile indices are the floored pixel over 256: 137291.8761 / 256 = 536.3 gives 536, and
        // 91799.0695 / 256 = 358.6 gives 358.
        QTest::newRow("Zurich z10")
            << 47.3769 << 8.5417 << 10 << 137291.8761 << 91799.0695 << 536 << 358;
        QTest::newRow("Sydney z12")
            << -33.8688 << 151.2093 << 12 << 964717.0082 << 629242.3327 << 3768 << 2457;
        QTest::newRow("London z16")
            << 51.5 << -0.1275 << 16 << 8382666.0693 << 5579406.5504 << 32744 << 21794;
        QTest::newRow("Reykjavik z8")
            << 64.1466 << -21.9426 << 8 << 28773.4716 << 17416.9819 << 112 << 68;
        QTest::newRow("north-west corner")
            << WebMercator::MaxLatitude << -180.0 << 3 << 0.0 << 0.0 << 0 << 0;
        // At zoom 2 the world is 1024 pixels, so the far corner is 1024,1024. Taken raw, it floors
        // to 4,4, one past the last tile index 3.
        QTest::newRow("south-east corner")
            << -WebMercator::MaxLatitude << 180.0 << 2 << 1024.0 << 1024.0 << 4 << 4;
        // 89 degrees lies beyond MaxLatitude and is clamped, so it lands on the top edge, y = 0.
        QTest::newRow("pole clamps to the edge") << 89.0 << 0.0 << 0 << 128.0 << 0.0 << 0 << 0;
    }

    void projection()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(int, zoom);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, tileX);
        QFETCH(int, tileY);
        // Checks the projected pixel and the tile it falls in, then that unprojecting gives the
        // point back.
        const QPointF pixel = WebMercator::worldPixel(latitude, longitude, zoom);
        QVERIFY2(qAbs(pixel.x() - x) < 1e-3, qPrintable(QString::number(pixel.x(), 'f', 4)));
        QVERIFY2(qAbs(pixel.y() - y) < 1e-3, qPrintable(QString::number(pixel.y(), 'f', 4)));
        QCOMPARE(int(std::floor(pixel.x() / WebMercator::TileSize)), tileX);
        QCOMPARE(int(std::floor(pixel.y() / WebMercator::TileSize)), tileY);

        double backLatitude = 0, backLongitude = 0;
        // unproject takes unit coordinates, so the pixel is divided by the world size at that
        // zoom.
        WebMercator::unproject(pixel / WebMercator::worldSize(zoom), backLatitude, backLongitude);
        // What comes back is the clamped latitude, which is how the pole row passes.
        QVERIFY(qAbs(backLatitude - std::clamp(latitude, -WebMercator::MaxLatitude,
                                               WebMercator::MaxLatitude)) < 1e-9);
        QVERIFY(qAbs(backLongitude - longitude) < 1e-9);
    }

    void metresPerPixel_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<double>("metres");
        // At the equator at zoom 0, one pixel spans the Earth's equatorial circumference over 256.
        QTest::newRow("equator z0") << 0.0 << 0 << 156543.0339;
        // The value shrinks with cos(latitude) and halves per zoom level: 156543.0339 × cos 60° /
        // 2^3 = 156543.0339 × 0.5 / 8 = 9783.94.
        QTest::newRow("60 degrees z3") << 60.0 << 3 << 9783.9396;
        // 156543.0339 × cos 45° / 2^18 ≈ 110692.64 / 262144 ≈ 0.4222. The sign of the latitude
        // makes no difference.
        QTest::newRow("south z18") << -45.0 << 18 << 0.4222;
    }

    void metresPerPixel()
    {
        QFETCH(double, latitude);
        QFETCH(int, zoom);
        QFETCH(double, metres);
        QVERIFY(qAbs(WebMercator::metresPerPixel(latitude, zoom) - metres) < 1e-4);
    }

    // Tiles are on by default with the OpenStreetMap address; an empty address reads as it.
    void tileSettingsReadAndWrite()
    {
        // A second IsolatedConfig inside the test, so the defaults are read from settings never
        // written, not from what init() stored with tiles off.
        IsolatedConfig fresh;
        SettingsStore store(QString::fromLatin1(ProgramKey));
        MapTileSettings read = readMapTileSettings(store);
        QVERIFY(read.enabled);
        QCOMPARE(read.urlTemplate,
                 QStringLiteral("https://tile.openstreetmap.org/{z}/{x}/{y}.png"));
        writeMapTileSettings({false, QStringLiteral("http://tiles.example/{z}/{x}/{y}.png")},
                             store);
        read = readMapTileSettings(store);
        QVERIFY(!read.enabled);
        QCOMPARE(read.urlTemplate, QStringLiteral("http://tiles.example/{z}/{x}/{y}.png"));
        // An empty template written with tiles on reads back as the default address.
        writeMapTileSettings({true, QString()}, store);
        QCOMPARE(readMapTileSettings(store).urlTemplate, QString::fromLatin1(DefaultMapTileUrl));
        QVERIFY(std::unique_ptr<TileSource>(storedTileSource()));
        // With tiles off there is no source, whatever the address.
        storeTiles(false, QString());
        QVERIFY(!std::unique_ptr<TileSource>(storedTileSource()));
    }

    // Each segment is a line of its own through its points; a point without a fix is left out,
    // and the first show fits the track.
    void trackIsDrawnWhereTheProjectionPutsIt()
    {
        // The first show fits the track; the zoom check and the in-view check of each point rely
        // on that.
        const auto view = shownMap();
        QVERIFY(view);
        QCOMPARE(view->segmentCount(), 2);
        // A zoom of at least 10 shows the fit came in close to the track and does not show the
        // whole world.
        QVERIFY2(view->zoom() >= 10, qPrintable(QString::number(view->zoom())));
        const QImage image = view->grab().toImage();
        // The five points that have a fix; the 0,0 point is not among them.
        const QList<LatLng> points = {
            {47.50, 8.50}, {47.52, 8.53}, {47.54, 8.50}, {47.50, 8.60}, {47.53, 8.62}};
        for (const auto &[lat, lng] : points) {
            const QPointF at = view->toScreen(lat, lng);
            QVERIFY(view->rect().contains(at.toPoint()));
            QVERIFY2(near(pixel(image, at), Colours::MapHue::Track),
                     qPrintable(colourName(pixel(image, at))));
        }
        // The line goes on past the point without a fix...
        const QPointF across = (view->toScreen(47.52, 8.53) + view->toScreen(47.54, 8.50)) / 2;
        QVERIFY(near(pixel(image, across), Colours::MapHue::Track));
        // ...and does not join the two segments.
        const QPointF between = (view->toScreen(47.54, 8.50) + view->toScreen(47.50, 8.60)) / 2;
        QVERIFY2(!near(pixel(image, between), Colours::MapHue::Track),
                 qPrintable(colourName(pixel(image, between))));
    }

    void photosAreMarkedAndOneIsHighlighted()
    {
        const auto view = shownMap();
        QVERIFY(view);
        // Three Write markers, each checked at its projected pixel.
        view->setPhotos({marker("a.jpg", 47.51, 8.56), marker("b.jpg", 47.535, 8.57),
                         marker("c.jpg", 47.505, 8.58)});
        QImage image = view->grab().toImage();
        const QList<LatLng> places = {{47.51, 8.56}, {47.535, 8.57}, {47.505, 8.58}};
        for (const auto &[lat, lng] : places)
            QVERIFY(near(pixel(image, view->toScreen(lat, lng)), Colours::MapHue::Write));
        // Selecting draws that marker in the selected colour and leaves the others as they were.
        view->selectPhoto(1);
        QCOMPARE(view->selectedPhoto(), 1);
        image = view->grab().toImage();
        QVERIFY(near(pixel(image, view->toScreen(47.535, 8.57)), Colours::MapHue::Selected));
        QVERIFY(near(pixel(image, view->toScreen(47.51, 8.56)), Colours::MapHue::Write));
        // -1 clears the selection.
        view->selectPhoto(-1);
        image = view->grab().toImage();
        QVERIFY(near(pixel(image, view->toScreen(47.535, 8.57)), Colours::MapHue::Write));
        // Replacing the photos clears a selection that was set.
        view->selectPhoto(1);
        view->setPhotos({});
        QCOMPARE(view->selectedPhoto(), -1);
    }

    void clickingAMarkerEmitsItsIndex_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<int>("index");
        QTest::newRow("first") << 47.51 << 8.56 << 0;
        QTest::newRow("last") << 47.505 << 8.58 << 2;
        // A point between the markers where none is drawn: no signal and no selection.
        QTest::newRow("beside the marker") << 47.525 << 8.59 << -1;
    }

    void clickingAMarkerEmitsItsIndex()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(int, index);
        const auto view = shownMap();
        QVERIFY(view);
        view->setPhotos({marker("a.jpg", 47.51, 8.56), marker("b.jpg", 47.535, 8.57),
                         marker("c.jpg", 47.505, 8.58)});
        QSignalSpy clicked(view.get(), &MapView::photoClicked);
        // A click without movement, on the marker's own pixel.
        QTest::mouseClick(view.get(), Qt::LeftButton, {},
                          view->toScreen(latitude, longitude).toPoint());
        if (index < 0) {
            QCOMPARE(clicked.count(), 0);
            QCOMPARE(view->selectedPhoto(), -1);
        } else {
            QCOMPARE(clicked.count(), 1);
            QCOMPARE(clicked.first().first().toInt(), index);
            QCOMPARE(view->selectedPhoto(), index);
        }
    }

    // A drag moves the map with the pointer, and emits no click.
    void dragPans()
    {
        const auto view = shownMap();
        QVERIFY(view);
        view->setPhotos({marker("a.jpg", 47.51, 8.56)});
        QSignalSpy clicked(view.get(), &MapView::photoClicked);
        const QPointF before = view->toScreen(47.51, 8.56);
        const QPointF by(60, -25);
        // The events are sent directly, so every move carries the held left button in its buttons
        // state.
        QMouseEvent press(QEvent::MouseButtonPress, before, view->mapToGlobal(before),
                          Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(view.get(), &press);
        // Three moves of a third each, (20, −8.33) at a time, ending on the release point.
        for (int step = 1; step <= 3; ++step) {
            const QPointF at = before + by * step / 3;
            QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton,
                             Qt::LeftButton, {});
            QApplication::sendEvent(view.get(), &move);
        }
        QMouseEvent release(QEvent::MouseButtonRelease, before + by, view->mapToGlobal(before + by),
                            Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(view.get(), &release);
        const QPointF after = view->toScreen(47.51, 8.56);
        // The marker moved by exactly the drag, so the map follows the pointer one to one.
        QVERIFY(qAbs(after.x() - before.x() - by.x()) < 0.01);
        QVERIFY(qAbs(after.y() - before.y() - by.y()) < 0.01);
        QCOMPARE(clicked.count(), 0);
    }

    // The wheel zooms by a level a notch, keeping the place under the pointer where it is.
    void wheelZoomsAboutThePointer_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("levels");
        // One notch is 120 units of angle delta, which is one zoom level. −240 is two levels out,
        // and 60, half a notch, is expected to change nothing.
        QTest::newRow("in") << 120 << 1;
        QTest::newRow("out two") << -240 << -2;
        QTest::newRow("half a notch") << 60 << 0;
    }

    void wheelZoomsAboutThePointer()
    {
        QFETCH(int, delta);
        QFETCH(int, levels);
        const auto view = shownMap();
        QVERIFY(view);
        const int zoom = view->zoom();
        const QPointF pointer = view->toScreen(47.52, 8.53);
        // Vertical delta only, no buttons or modifiers, and not inverted.
        QWheelEvent wheel(pointer, view->mapToGlobal(pointer), {}, {0, delta}, Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.get(), &wheel);
        QCOMPARE(view->zoom(), zoom + levels);
        const QPointF after = view->toScreen(47.52, 8.53);
        // The point under the pointer keeps its screen position to 0.01 pixel across the zoom.
        QVERIFY(qAbs(after.x() - pointer.x()) < 0.01);
        QVERIFY(qAbs(after.y() - pointer.y()) < 0.01);
    }

    // The tiles lie under the track, fetched two at a time, each once, naming the program.
    void tilesAreFetchedTwoAtATimeAndDrawnUnderTheTrack()
    {
        TileServer server;
        QVERIFY(server.listen());
        // A 20 ms delay keeps each request open long enough for a second one to arrive before the
        // first is answered, so mostOpen can reach 2.
        server.holdMs = 20;
        storeTiles(true, server.urlTemplate());
        const auto view = shownMap({700, 500});
        QVERIFY(view);
        QVERIFY(view->tileSource());
        // Waits up to 20 s until something has been asked for and the source reports idle.
        QTRY_VERIFY_WITH_TIMEOUT(!server.paths.isEmpty() && view->tileSource()->idle(), 20000);
        // 700 by 500 pixels touch at least three by two tiles.
        QVERIFY2(server.paths.size() >= 6, qPrintable(server.paths.join(u' ')));
        // At most two at once, and with the 20 ms hold exactly two.
        QVERIFY2(server.mostOpen <= 2, qPrintable(QString::number(server.mostOpen)));
        QCOMPARE(server.mostOpen, 2);
        // A set of the paths as large as the list means no path repeats.
        QCOMPARE(QSet<QString>(server.paths.begin(), server.paths.end()).size(),
                 server.paths.size());
        // Every request is for the zoom the view settled on, such as "/12/" at zoom 12, and for a
        // PNG.
        const QString zoomPrefix = QStringLiteral("/%1/").arg(view->zoom());
        for (const QString &path : std::as_const(server.paths))
            QVERIFY2(path.startsWith(zoomPrefix) && path.endsWith(QLatin1String(".png")),
                     qPrintable(path));
        // One User-Agent per request, each beginning with the program name, a slash, its shown
        // version and a space.
        QCOMPARE(server.userAgents.size(), server.paths.size());
        for (const QByteArray &agent : std::as_const(server.userAgents))
            QVERIFY2(agent.startsWith("Wayfixer/" + shownVersion().toLatin1() + ' '),
                     agent.constData());

        const QImage image = view->grab().toImage();
        const QPointF onTrack = view->toScreen(47.52, 8.53);
        QVERIFY(near(pixel(image, onTrack), Colours::MapHue::Track));
        // Beside the line, away from the scale bar and the credit: the tile.
        const QPointF beside = view->toScreen(47.52, 8.57);
        QVERIFY2(near(pixel(image, beside), server.colour),
                 qPrintable(colourName(pixel(image, beside))));
        // A point 5 pixels from the right edge and 40 down also shows the tile colour.
        QVERIFY(near(pixel(image, QPointF(view->width() - 5, 40)), server.colour));
    }

    // A second map finds the tiles in the disk cache under the user's cache folder.
    void aSecondMapIsServedFromTheDiskCache()
    {
        TileServer server;
        QVERIFY(server.listen());
        storeTiles(true, server.urlTemplate());
        {
            // The first map lives inside this block, so it is destroyed before the second one is
            // built.
            const auto view = shownMap();
            QVERIFY(view);
            QTRY_VERIFY_WITH_TIMEOUT(!server.paths.isEmpty() && view->tileSource()->idle(), 20000);
        }
        // The requests the first map made; the second map must add none.
        const qsizetype fetched = server.paths.size();
        QVERIFY(fetched >= 4);
        int cached = 0;
        // Counts the files in every subfolder of the cache folder; there should be at least one
        // per fetched tile.
        for (QDirIterator it(m_cache->path(), QDir::Files, QDirIterator::Subdirectories);
             it.hasNext(); it.next())
            ++cached;
        QVERIFY(cached >= fetched);

        const auto view = shownMap();
        QVERIFY(view);
        // Painting starts the tile lookups, so the map is grabbed once before the wait.
        view->grab();
        QTRY_VERIFY_WITH_TIMEOUT(view->tileSource()->idle(), 20000);
        const QImage image = view->grab().toImage();
        QVERIFY2(near(pixel(image, view->toScreen(47.52, 8.57)), server.colour),
                 qPrintable(colourName(pixel(image, view->toScreen(47.52, 8.57)))));
        // No new request reached the server: every tile came from disk.
        QCOMPARE(server.paths.size(), fetched);
    }

    // Tiles that went out of view, or whose map was closed, before their turn are never asked
    // for.
    void tilesOutOfViewAreDropped_data()
    {
        QTest::addColumn<bool>("closed");
        QTest::newRow("moved away") << false;
        QTest::newRow("closed") << true;
    }

    void tilesOutOfViewAreDropped()
    {
        QFETCH(bool, closed);
        TileServer server;
        QVERIFY(server.listen());
        // Holds every answer until release(), so only the first two requests get under way.
        server.holdMs = -1;
        storeTiles(true, server.urlTemplate());
        const auto view = shownMap({700, 500});
        QVERIFY(view);
        const int firstZoom = view->zoom();
        // Two requests are held at the server, and at least four more are queued behind them in
        // the source.
        QTRY_COMPARE(server.waiting(), 2);
        QVERIFY(view->tileSource()->queued() >= 4);
        if (closed) {
            view->hide();
        } else {
            // Moving to Sydney at zoom 5 puts the queued tiles out of view; the grab paints and
            // asks for the new ones.
            view->setView(-33.8688, 151.2093, 5);
            view->grab();
        }
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                server.release();
                return view->tileSource()->idle();
            }(),
            20000);
        const QString firstPrefix = QStringLiteral("/%1/").arg(firstZoom);
        int firstView = 0;
        for (const QString &path : std::as_const(server.paths))
            firstView += path.startsWith(firstPrefix);
        // Only the two requests in flight before the change were made at the first zoom; the
        // queued ones were dropped.
        QCOMPARE(firstView, 2);
        // After moving, the new view's tiles were asked for too; after closing, nothing more was.
        QCOMPARE(server.paths.size() > 2, !closed);
        QVERIFY(server.mostOpen <= 2);
    }

    // A map opened again asks once more for the tiles that failed: the server may be back.
    void failedTilesAreAskedForAgainWhenTheMapIsOpenedAgain()
    {
        TileServer server;
        QVERIFY(server.listen());
        // Listens only to get a free port and store its address, then closes, so the first map's
        // requests are refused.
        const quint16 port = server.port();
        storeTiles(true, server.urlTemplate());
        server.close();
        const auto view = shownMap();
        QVERIFY(view);
        view->grab();
        QTRY_VERIFY_WITH_TIMEOUT(view->tileSource()->idle(), 20000);
        view->hide();
        // Listens again on the same port, so the stored address answers once more.
        QVERIFY(server.listen(port));
        // Showing the map again is what has the failed tiles asked for once more.
        view->show();
        view->grab();
        QTRY_VERIFY_WITH_TIMEOUT(!server.paths.isEmpty() && view->tileSource()->idle(), 20000);
        const QImage image = view->grab().toImage();
        QVERIFY(near(pixel(image, view->toScreen(47.52, 8.57)), server.colour));
    }

    // A tile body is measured before it is decoded, and what is kept fills one tile's place.
    void tilesAreDecodedWithinBounds_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<TileFailure>("failure");
        const QRgb colour = 0xff3c9a5a;
        QTest::newRow("PNG of 256") << solidTile(colour) << TileFailure::None;
        QTest::newRow("PNG of 512") << solidTile(colour, 512, 512) << TileFailure::None;
        // Sides up to 1024 are accepted and come back as one tile; 1025 is one over and refused.
        QTest::newRow("PNG of 1024") << solidTile(colour, 1024, 1024) << TileFailure::None;
        QTest::newRow("JPEG of 256") << solidTile(colour, 256, 256, "JPG") << TileFailure::None;
        QTest::newRow("PNG of 1025") << solidTile(colour, 1025, 1025) << TileFailure::TooLarge;
        // 256 × 1100 is 281,600 pixels, fewer than the 1,048,576 of an accepted 1024 tile, yet it
        // is refused, so the limit applies to each side, not to the area.
        QTest::newRow("strip of 256 by 1100")
            << solidTile(colour, 256, 1100) << TileFailure::TooLarge;
        // A few kilobytes on the wire but 5500 pixels on a side: refused for its size even though
        // the file is small.
        QTest::newRow("small file of 5500 by 5500") << hugePng(colour) << TileFailure::TooLarge;
        QTest::newRow("web page") << QByteArray("<html><body>Not found</body></html>")
                                  << TileFailure::NotAnImage;
        QTest::newRow("empty") << QByteArray() << TileFailure::NotAnImage;
        // A PNG cut off after its first 40 bytes, which does not hold a whole image.
        QTest::newRow("PNG cut short") << solidTile(colour).left(40) << TileFailure::NotAnImage;
    }

    void tilesAreDecodedWithinBounds()
    {
        QFETCH(QByteArray, body);
        QFETCH(TileFailure, failure);
        // Starts from a value no row expects, so a passing None row shows that decode() wrote its
        // result.
        TileFailure why = TileFailure::Network;
        // The rows expect 1024 to pass and 1025 to fail at the default maxSide.
        const QImage image = TileSource::decode(body, TileLimits().maxSide, &why);
        QCOMPARE(why, failure);
        QCOMPARE(image.isNull(), failure != TileFailure::None);
        if (image.isNull())
            return;
        // Every accepted tile, whether 256, 512 or 1024 on the wire, comes back 256 × 256 in
        // premultiplied ARGB, so each kept tile takes the same memory.
        QCOMPARE(image.size(), QSize(WebMercator::TileSize, WebMercator::TileSize));
        QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
        // The tile's middle pixel; JPEG loss stays within near()'s margin of 16.
        QVERIFY(near(image.pixel(128, 128), 0xff3c9a5a));
    }

    // A broken tile server costs a refused tile, not the memory, the window or the
    // connections: the tile is missing, the others load, and nothing is asked twice.
    void brokenTilesAreRefusedAndTheOthersLoad_data()
    {
        QTest::addColumn<Serve>("serve");
        QTest::addColumn<TileFailure>("failure");
        QTest::addColumn<bool>("brokenOff");
        QTest::newRow("huge PNG") << Serve::Huge << TileFailure::TooLarge << false;
        QTest::newRow("long body announced") << Serve::LongDeclared << TileFailure::TooLong << true;
        QTest::newRow("long body unannounced")
            << Serve::LongUndeclared << TileFailure::TooLong << true;
        QTest::newRow("trickled answer") << Serve::Trickle << TileFailure::TimedOut << true;
        QTest::newRow("trickled body") << Serve::TrickleBody << TileFailure::TimedOut << true;
        QTest::newRow("web page") << Serve::Page << TileFailure::NotAnImage << false;
        QTest::newRow("server error") << Serve::ServerError << TileFailure::Network << false;
    }

    void brokenTilesAreRefusedAndTheOthersLoad()
    {
        QFETCH(Serve, serve);
        QFETCH(TileFailure, failure);
        QFETCH(bool, brokenOff);
        TileServer server;
        QVERIFY(server.listen());
        // The broken ones first, so they take both connections.
        const QList<TileKey> broken = {{5, 1, 1}, {5, 1, 2}};
        // The good keys share zoom 5 but use another x, so their paths are not in serveByPath and
        // get solid tiles.
        const QList<TileKey> good = {{5, 2, 1}, {5, 2, 2}, {5, 2, 3}};
        for (const TileKey &key : broken)
            server.serveByPath.insert(QStringLiteral("/5/%1/%2.png").arg(key.x).arg(key.y), serve);
        TileLimits limits;
        // Short limits keep the test quick. Bytes 100 ms apart never wait 1000 ms, so the trickle
        // rows can only be ended by the 1500 ms limit.
        limits.stallMs = 1000;
        limits.deadlineMs = 1500;
        // A source built directly, with no view, and with its disk cache in the test's temporary
        // folder.
        TileSource source(server.urlTemplate(), m_cache->filePath(QStringLiteral("tiles")), limits);
        QSignalSpy loaded(&source, &TileSource::tileLoaded);
        source.request(broken + good);
        QTRY_VERIFY_WITH_TIMEOUT(source.idle(), 20000);
        for (const TileKey &key : good) {
            QCOMPARE(source.failure(key), TileFailure::None);
            QVERIFY(near(source.tile(key).pixel(128, 128), server.colour));
        }
        for (const TileKey &key : broken) {
            QCOMPARE(source.failure(key), failure);
            QVERIFY(source.tile(key).isNull());
        }
        // tileLoaded fires once for each good tile and never for a broken one.
        QCOMPARE(loaded.count(), good.size());
        // Rows that break off expect both broken answers to be cut short by the client; in the
        // other rows the answers were sent whole.
        QTRY_COMPARE(server.brokenOff, brokenOff ? int(broken.size()) : 0);
        // Asked again straight away, the source is still idle and the server sees no new path: the
        // same source does not fetch a failed tile again.
        source.request(broken + good);
        QVERIFY(source.idle());
        QCOMPARE(server.paths.size(), broken.size() + good.size());
    }

    // The tiles kept in memory are counted by their bytes; the least recently used go first.
    void theMemoryCacheKeepsToItsBytes()
    {
        TileServer server;
        QVERIFY(server.listen());
        // 512 pixels a side on the wire, 256 in memory.
        server.tileSide = 512;
        // 256 × 256 pixels × 4 bytes = 262,144 bytes per kept tile; the limit is three of them,
        // 786,432 bytes.
        const qint64 tileBytes = qint64(WebMercator::TileSize) * WebMercator::TileSize * 4;
        TileLimits limits;
        limits.memoryBytes = 3 * tileBytes;
        TileSource source(server.urlTemplate(), m_cache->filePath(QStringLiteral("tiles")), limits);
        QSignalSpy loaded(&source, &TileSource::tileLoaded);
        const QList<TileKey> first = {{6, 0, 0}, {6, 0, 1}, {6, 0, 2}};
        const QList<TileKey> second = {{6, 1, 0}, {6, 1, 1}, {6, 1, 2}};
        source.request(first);
        QTRY_VERIFY_WITH_TIMEOUT(source.idle(), 20000);
        // Loading the second three would make six tiles' worth, so the first three, used least
        // recently, are evicted.
        source.request(second);
        QTRY_VERIFY_WITH_TIMEOUT(source.idle(), 20000);
        QCOMPARE(loaded.count(), first.size() + second.size());
        for (const TileKey &key : first)
            QVERIFY(source.tile(key).isNull());
        qint64 kept = 0;
        for (const TileKey &key : second) {
            QVERIFY(!source.tile(key).isNull());
            kept += source.tile(key).sizeInBytes();
        }
        // The kept bytes equal the limit exactly, so tiles are counted at their in-memory size,
        // not their 512-pixel wire size.
        QCOMPARE(kept, limits.memoryBytes);
        QCOMPARE(source.memoryBytes(), kept);
    }

    // Without tiles the map still draws the track on a plain background with its grid and scale
    // bar, says nothing and asks a failed tile only once. A tile that is refused is missing too.
    // Tiles that cannot be fetched for want of a connection, and only those, are noticed.
    void withoutTilesThePlainMapIsDrawn_data()
    {
        QTest::addColumn<bool>("tiles");
        QTest::addColumn<bool>("serverUp");
        QTest::addColumn<bool>("offline");
        QTest::newRow("tiles off") << false << false << false;
        QTest::newRow("server down") << true << false << true;
        QTest::newRow("every tile too large") << true << true << false;
    }

    void withoutTilesThePlainMapIsDrawn()
    {
        QFETCH(bool, tiles);
        QFETCH(bool, serverUp);
        QFETCH(bool, offline);
        QStringList messages;
        // Collects any message text and answers OK, so nothing can block on a dialog; the test
        // expects no message at all.
        MessageBox::setHook([&messages](const QString &text, MessageKind, MessageButtons) {
            messages << text;
            return Answer::OK;
        });
        TileServer server;
        // Every tile the server sends is too large; this matters only in the row where the server
        // is up.
        server.serve = Serve::Huge;
        QVERIFY(server.listen());
        // Closing after listening leaves an address that refuses connections.
        if (!serverUp)
            server.close();
        storeTiles(tiles, server.urlTemplate());
        const auto view = shownMap();
        QVERIFY(view);
        QCOMPARE(view->tileSource() != nullptr, tiles);
        if (tiles) {
            // Grabs to start fetching, waits, then grabs again. The second paint must leave the
            // source idle, so a failed tile is asked for only once.
            view->grab();
            QTRY_VERIFY_WITH_TIMEOUT(view->tileSource()->idle(), 20000);
            view->grab();
            QVERIFY(view->tileSource()->idle());
        }
        if (serverUp) {
            QVERIFY(!server.paths.isEmpty());
            // Finds the tile under 47.52,8.57 by dividing its world pixel by 256 in integers.
            const QPointF world = WebMercator::worldPixel(47.52, 8.57, view->zoom());
            const TileKey under = {view->zoom(), int(world.x()) / WebMercator::TileSize,
                                   int(world.y()) / WebMercator::TileSize};
            QCOMPARE(view->tileSource()->failure(under), TileFailure::TooLarge);
        }
        // Converted to RGB32 so the exact colour counts below do not depend on alpha.
        const QImage image = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(near(pixel(image, view->toScreen(47.52, 8.53)), Colours::MapHue::Track));
        const QRect all = image.rect();
        // More than half the pixels are the palette's base colour, which is the plain background.
        QVERIFY(countColour(image, all, view->palette().color(QPalette::Base).rgb()) >
                all.width() * all.height() / 2);
        // At least one grid line each way.
        QVERIFY(countColour(image, QRect(0, all.height() / 2, all.width(), 1),
                            Colours::mapColours(view->palette()).gridLine.rgb()) > 0);
        // A one-pixel column through the middle finds the vertical grid line; the row above it
        // finds the horizontal one.
        QVERIFY(countColour(image, QRect(all.width() / 2, 0, 1, all.height()),
                            Colours::mapColours(view->palette()).gridLine.rgb()) > 0);
        // At least 30 scale-ink pixels must lie in the 160 × 40 area at the bottom-left corner,
        // where the scale bar is drawn.
        QVERIFY(countColour(image, QRect(0, all.height() - 40, 160, 40),
                            Colours::mapColours(view->palette()).scaleInk.rgb()) >= 30);
        QVERIFY(messages.isEmpty());
        // No message box was opened either, whether or not the hook was used.
        for (QWidget *widget : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<QMessageBox *>(widget));
        // Offline only when connections were refused; a refused tile and tiles switched off do not
        // count.
        QCOMPARE(view->offline(), offline);
        // Opened again, the map tries again and says nothing until it knows.
        view->hide();
        view->show();
        // The flag is cleared on showing, before any new answer arrives.
        QVERIFY(!view->offline());
    }

    // Each plan has its colour and its line in the legend; a photo that has a position and
    // gets another shows both, joined by a line; one that gets none shows where it stays.
    void markersAreColouredByPlan_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("placed");
        QTest::addColumn<bool>("hasGps");
        QTest::addColumn<int>("kind");  // -1: no marker
        using A = PlannedAction;
        using K = MarkerKind;
        // Write and WriteSidecar both give a Write marker.
        QTest::newRow("write") << int(A::Write) << false << false << int(K::Write);
        QTest::newRow("write sidecar") << int(A::WriteSidecar) << false << false << int(K::Write);
        QTest::newRow("ask: has GPS") << int(A::AskOverwrite) << false << true << int(K::Ask);
        QTest::newRow("ask: protected")
            << int(A::AskWriteProtected) << false << false << int(K::Ask);
        QTest::newRow("placed by hand") << int(A::Write) << true << false << int(K::PlacedByHand);
        QTest::newRow("placed over GPS")
            << int(A::AskOverwrite) << true << true << int(K::PlacedByHand);
        // Skip draws a marker only where the photo keeps a GPS position.
        QTest::newRow("skip, keeps GPS") << int(A::Skip) << false << true << int(K::Kept);
        QTest::newRow("skip, no GPS") << int(A::Skip) << false << false << -1;
        QTest::newRow("cannot write, has GPS")
            << int(A::CannotWrite) << false << true << int(K::Skip);
        // A photo not yet read gets no marker.
        QTest::newRow("not read yet") << int(A::Pending) << false << false << -1;
    }
    void markersAreColouredByPlan()
    {
        QFETCH(int, action);
        QFETCH(bool, placed);
        QFETCH(bool, hasGps);
        QFETCH(int, kind);
        SurveyedPhoto photo;
        photo.path = QStringLiteral("/photos/a.jpg");
        // Only a pending photo is left unsurveyed and unanswered.
        photo.surveyed = photo.answered = action != int(PlannedAction::Pending);
        photo.hasPosition = hasGps;
        // The old position exists only when the photo has GPS; otherwise it is 0,0.
        photo.oldLatitude = hasGps ? 47.56 : 0;
        photo.oldLongitude = hasGps ? 8.45 : 0;
        PhotoPlan plan;
        plan.action = PlannedAction(action);
        plan.placedByHand = placed;
        // The actions up to AskWriteProtected carry a new position; this comparison relies on them
        // coming first in PlannedAction.
        if (action <= int(PlannedAction::AskWriteProtected)) {
            plan.position.latitude = QStringLiteral("47.51");
            plan.position.longitude = QStringLiteral("8.56");
        }
        MapPhoto photoMarker;
        // plannedMarker() should report a marker exactly when the row's kind is not -1.
        QCOMPARE(plannedMarker(photo, plan, photoMarker), kind >= 0);
        if (kind < 0)
            return;
        QCOMPARE(int(photoMarker.kind), kind);
        QCOMPARE(photoMarker.path, photo.path);
        QCOMPARE(photoMarker.name, QStringLiteral("a.jpg"));
        // A photo that moves is drawn at its new position, 47.51; one that stays is drawn at its
        // old GPS position, 47.56.
        const bool moves = action <= int(PlannedAction::AskWriteProtected);
        QCOMPARE(photoMarker.hasOldPosition, moves && hasGps);
        QCOMPARE(photoMarker.latitude, moves ? 47.51 : 47.56);

        const auto view = shownMap();
        QVERIFY(view);
        view->setPhotos({photoMarker});
        // The legend lists the marker's kind, then HasGps when an old position is shown.
        QList<MarkerKind> legend = {MarkerKind(kind)};
        if (photoMarker.hasOldPosition)
            legend.append(MarkerKind::HasGps);
        QCOMPARE(view->legendKinds(), legend);
        const QImage image = view->grab().toImage();
        const QPointF at = view->toScreen(photoMarker.latitude, photoMarker.longitude);
        QVERIFY2(near(pixel(image, at), MapView::markerColor(MarkerKind(kind))),
                 qPrintable(colourName(pixel(image, at))));
        if (photoMarker.hasOldPosition) {
            // A ring where it is now, and a line from there to the new one.
            const QPointF old = view->toScreen(47.56, 8.45);
            const QRgb ring = MapView::markerColor(MarkerKind::HasGps);
            // The centre of the old position is not ring-coloured but a point 5 pixels to one side
            // is, so it is drawn as a hollow ring.
            QVERIFY(!near(pixel(image, old), ring));
            QVERIFY(near(pixel(image, old + QPointF(5, 0)), ring) ||
                    near(pixel(image, old - QPointF(5, 0)), ring));
            // More than 20 ring-coloured pixels in the box spanned by the old and new positions
            // form the joining line.
            QVERIFY(countColour(image, QRectF(old, at).normalized().toRect(), ring) > 20);
        }
    }

    // Every kind has a colour and a text of its own; the one placed by hand reads as the plan.
    void legendTextsAndColoursDiffer()
    {
        QSet<QString> texts;
        // Seeded with four colours that belong to no marker kind. A final count of MarkerKindCount
        // + 4 proves that each kind's colour differs from every other and from these four.
        QSet<QRgb> colours = {Colours::MapHue::Track, Colours::MapHue::Selected,
                              Colours::MapHue::MixedCluster,
                              QApplication::palette().color(QPalette::Base).rgb()};
        for (int kind = 0; kind < MarkerKindCount; ++kind) {
            texts.insert(MapView::markerKindText(MarkerKind(kind)));
            colours.insert(MapView::markerColor(MarkerKind(kind)));
        }
        // Likewise, every kind's text is distinct.
        QCOMPARE(texts.size(), MarkerKindCount);
        QCOMPARE(colours.size(), MarkerKindCount + 4);
        // The placed-by-hand text is the plan's own message for it.
        QCOMPARE(MapView::markerKindText(MarkerKind::PlacedByHand), message(PlanPlacedByHand));
        QCOMPARE(MapView::markerKindText(MarkerKind::PlacedByHand),
                 QStringLiteral("Write (placed by hand)"));
    }

    // Markers that would overlap are one numbered cluster, which splits as the map zooms in;
    // a click on it zooms in on it.
    void clustersSplitAsTheMapZooms()
    {
        const auto view = shownMap();
        QVERIFY(view);
        // Three photos a few pixels apart in the middle of one cluster cell at zoom 10, and one
        // far off.
        const int zoom = 10;
        // The number of cluster cells across the world at zoom 10; in unit coordinates a cell is
        // 1/cells wide.
        const double cells = WebMercator::worldSize(zoom) / MapView::ClusterCell;
        const QPointF unit = WebMercator::project(47.52, 8.55);
        // The centre of the cell holding 47.52,8.55: floor to the cell, add a half, then scale
        // back to units.
        const QPointF middle((std::floor(unit.x() * cells) + 0.5) / cells,
                             (std::floor(unit.y() * cells) + 0.5) / cells);
        // One screen pixel at zoom 10 in unit coordinates, since the world is worldSize(10) pixels
        // across.
        const double onePixel = 1 / WebMercator::worldSize(zoom);
        QList<MapPhoto> photos;
        // Offsets of at most 3 pixels from the cell's centre keep all three photos inside that
        // cell.
        for (const QPointF &offset : {QPointF(-3, 0), QPointF(3, 2), QPointF(0, -3)}) {
            double latitude = 0, longitude = 0;
            WebMercator::unproject(middle + offset * onePixel, latitude, longitude);
            photos.append(marker("near.jpg", latitude, longitude));
        }
        photos.append(marker("far.jpg", 47.6, 8.9, MarkerKind::Ask));
        view->setPhotos(photos);
        const auto sizes = [&](int level) {
            QList<qsizetype> counts;
            for (const MapCluster &cluster : view->clustersAt(level))
                counts.append(cluster.members.size());
            std::sort(counts.begin(), counts.end());
            return counts;
        };
        // At zoom 10 the three near photos form one cluster and far.jpg is on its own.
        QCOMPARE(sizes(zoom), (QList<qsizetype> {1, 3}));
        // At zoom 14 distances are 16 times larger, so 3 pixels become 48 and all four photos
        // stand apart.
        QCOMPARE(sizes(zoom + 4), (QList<qsizetype> {1, 1, 1, 1}));
        // At zoom 3 far.jpg joins the same cluster as the others.
        QCOMPARE(sizes(3), (QList<qsizetype> {4}));

        double latitude = 0, longitude = 0;
        WebMercator::unproject(middle, latitude, longitude);
        view->setView(latitude, longitude, zoom);
        const QPointF at = view->toScreen(latitude, longitude);
        // At the cluster's centre there is no single photo, only the cluster.
        QCOMPARE(view->photoAt(at), -1);
        QVERIFY(view->clusterAt(at) >= 0);
        QImage image = view->grab().toImage();
        // Five pixels below the centre, a cluster whose members are all Write shows the Write
        // colour.
        QVERIFY2(near(pixel(image, at + QPointF(0, 5)), Colours::MapHue::Write),
                 qPrintable(colourName(pixel(image, at + QPointF(0, 5)))));
        // A mix of kinds is drawn in the cluster's own colour.
        view->setPhotos(
            {photos[0], photos[1],
             marker("ask.jpg", photos[2].latitude, photos[2].longitude, MarkerKind::Ask)});
        // Sets the same view again after the photos change, so the screen point at stays valid.
        view->setView(latitude, longitude, zoom);
        image = view->grab().toImage();
        QVERIFY(near(pixel(image, at + QPointF(0, 5)), Colours::MapHue::MixedCluster));
        // The cluster's centre in unit coordinates, read before the click changes the zoom.
        const QPointF centre = view->clustersAt(zoom).at(view->clusterAt(at)).unit;
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, at.toPoint());
        // A click on a cluster zooms in by two levels.
        QCOMPARE(view->zoom(), zoom + 2);
        double centreLatitude = 0, centreLongitude = 0;
        WebMercator::unproject(centre, centreLatitude, centreLongitude);
        const QPointF middle2 = view->toScreen(centreLatitude, centreLongitude);
        // The cluster's centre lands in the middle of the widget to within 0.01 pixel.
        QVERIFY(qAbs(middle2.x() - view->width() / 2.0) < 0.01);
        QVERIFY(qAbs(middle2.y() - view->height() / 2.0) < 0.01);
    }

    // + and - zoom about the middle, the arrows pan.
    void keysZoomAndPan_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("levels");
        QTest::addColumn<QPointF>("moved");
        // Plus and minus change the zoom by one level. The arrows move the map 80 pixels: left
        // moves the content right, and up moves it down.
        QTest::newRow("plus") << int(Qt::Key_Plus) << 1 << QPointF();
        QTest::newRow("minus") << int(Qt::Key_Minus) << -1 << QPointF();
        QTest::newRow("left") << int(Qt::Key_Left) << 0 << QPointF(80, 0);
        QTest::newRow("right") << int(Qt::Key_Right) << 0 << QPointF(-80, 0);
        QTest::newRow("up") << int(Qt::Key_Up) << 0 << QPointF(0, 80);
        QTest::newRow("down") << int(Qt::Key_Down) << 0 << QPointF(0, -80);
    }
    void keysZoomAndPan()
    {
        QFETCH(int, key);
        QFETCH(int, levels);
        QFETCH(QPointF, moved);
        const auto view = shownMap();
        QVERIFY(view);
        // A fixed view at zoom 12 centred on 47.52,8.55, so the results do not depend on the
        // fitted zoom.
        view->setView(47.52, 8.55, 12);
        const QPointF before = view->toScreen(47.53, 8.57);
        QTest::keyClick(view.get(), Qt::Key(key));
        QCOMPARE(view->zoom(), 12 + levels);
        if (levels == 0) {
            const QPointF after = view->toScreen(47.53, 8.57);
            QVERIFY(qAbs(after.x() - before.x() - moved.x()) < 0.01);
            QVERIFY(qAbs(after.y() - before.y() - moved.y()) < 0.01);
        } else {
            // The middle stays.
            const QPointF middle = view->toScreen(47.52, 8.55);
            // The centre of the view stays in the horizontal middle after zooming.
            QVERIFY(qAbs(middle.x() - view->width() / 2.0) < 0.01);
        }
    }

    // A marker that names its photo is dragged to where it is let go, and says so.
    void aMarkerIsDraggedElsewhere()
    {
        const auto view = shownMap();
        QVERIFY(view);
        MapPhoto photo = marker("a.jpg", 47.51, 8.56);
        // Only this marker has a path, and it is the one the drag should move.
        photo.path = QStringLiteral("/photos/a.jpg");
        // It is second in the list, so the signal must carry index 1.
        view->setPhotos({marker("b.jpg", 47.535, 8.57), photo});
        QSignalSpy moved(view.get(), &MapView::photoMoved);
        QSignalSpy clicked(view.get(), &MapView::photoClicked);
        const QPointF other = view->toScreen(47.535, 8.57);
        const QPointF from = view->toScreen(47.51, 8.56);
        const QPointF to = from + QPointF(40, 30);
        // The press lands on the marker, not on empty map, so the drag moves the marker instead of
        // panning.
        QMouseEvent press(QEvent::MouseButtonPress, from, view->mapToGlobal(from), Qt::LeftButton,
                          Qt::LeftButton, {});
        QApplication::sendEvent(view.get(), &press);
        for (int step = 1; step <= 3; ++step) {
            const QPointF at = from + (to - from) * step / 3;
            QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton,
                             Qt::LeftButton, {});
            QApplication::sendEvent(view.get(), &move);
        }
        QMouseEvent release(QEvent::MouseButtonRelease, to, view->mapToGlobal(to), Qt::LeftButton,
                            Qt::NoButton, {});
        QApplication::sendEvent(view.get(), &release);
        // A drag does not count as a click.
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.first().at(0).toInt(), 1);
        double latitude = 0, longitude = 0;
        // The signal must carry exactly the position under the release point.
        view->toPosition(to, latitude, longitude);
        QCOMPARE(moved.first().at(1).toDouble(), latitude);
        QCOMPARE(moved.first().at(2).toDouble(), longitude);
        // The map stayed; the marker is where it was let go, placed by hand.
        QCOMPARE(view->toScreen(47.535, 8.57), other);
        QCOMPARE(view->photoAt(to), 1);
        // The moved marker now has the placed-by-hand kind.
        QCOMPARE(view->photos().at(1).kind, MarkerKind::PlacedByHand);
    }

    // Photos dropped from a list are placed where they fall; other drops are refused.
    void droppedPhotosArePlacedWhereTheyFall_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("paths");
        // A line break inside a name shows that the encoding does not split on lines.
        const QStringList two = {QStringLiteral("/p/a.jpg"), QStringLiteral("/p/line\nbreak.jpg")};
        const QString ours = QLatin1String(MapView::PhotoPathsMimeType);
        QTest::newRow("two photos") << ours << MapView::encodePhotoPaths(two) << two;
        // A name that is not UTF-8 is dropped, the others stay.
        QTest::newRow("not UTF-8") << ours << QByteArray("/p/\xff.jpg\0/p/b.jpg\0", 18)
                                   << QStringList {QStringLiteral("/p/b.jpg")};
        // Our type with no data is accepted on entering, but there is nothing to drop.
        QTest::newRow("nothing") << ours << QByteArray() << QStringList();
        // Plain text is refused even though it holds a path.
        QTest::newRow("plain text")
            << QStringLiteral("text/plain") << QByteArray("/p/a.jpg") << QStringList();
    }
    void droppedPhotosArePlacedWhereTheyFall()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, data);
        QFETCH(QStringList, paths);
        const auto view = shownMap();
        QVERIFY(view);
        QSignalSpy dropped(view.get(), &MapView::photosDropped);
        QMimeData mime;
        mime.setData(format, data);
        const QPointF at(120, 90);
        // Offers copy or move with the left button held.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton,
                              {});
        QApplication::sendEvent(view.get(), &enter);
        // Entering is accepted for our type, even with empty or partly bad data; plain text is
        // refused.
        QCOMPARE(enter.isAccepted(), format != QStringLiteral("text/plain"));
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(view.get(), &drop);
        // A drop with no usable paths emits nothing.
        QCOMPARE(dropped.count(), paths.isEmpty() ? 0 : 1);
        if (paths.isEmpty())
            return;
        QCOMPARE(dropped.first().at(0).toStringList(), paths);
        double latitude = 0, longitude = 0;
        // The signal carries the position under the drop point.
        view->toPosition(at, latitude, longitude);
        QCOMPARE(dropped.first().at(1).toDouble(), latitude);
        QCOMPARE(dropped.first().at(2).toDouble(), longitude);
    }
};

// Creates the QApplication the widgets need and runs every private slot of TestMapView. The moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMapView)
#include "tst_mapview.moc"
