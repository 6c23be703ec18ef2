#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QtEndian>

// The smallest QuickTime videos ExifTool reads and writes, made without an encoder.

inline QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian<quint32>(value, bytes.data());
    return bytes;
}

inline QByteArray quickTimeBox(const char *type, const QByteArray &payload)
{
    return bigEndian(quint32(8 + payload.size())) + QByteArray(type, 4) + payload;
}

// ftyp with the brand ("isom" MP4, "qt  " MOV, "M4V " M4V, "3gp4" 3GP), a movie header dated
// `utc` (seconds since 1904, UTC by the format; never set when invalid) and empty media data;
// with mediaFirst, media data of some bytes before the movie header, as cameras write them.
inline QByteArray minimalVideo(const QByteArray &brand, const QDateTime &utc,
                               bool mediaFirst = false)
{
    constexpr qint64 From1904To1970 = 2082844800;
    const quint32 seconds = utc.isValid() ? quint32(utc.toSecsSinceEpoch() + From1904To1970) : 0;
    QByteArray mvhd = QByteArray(4, '\0') + bigEndian(seconds) + bigEndian(seconds) +
                      bigEndian(1000) + bigEndian(0) + bigEndian(0x00010000) +
                      QByteArray("\x01\x00", 2) + QByteArray(10, '\0');
    for (quint32 value : {0x10000u, 0u, 0u, 0u, 0x10000u, 0u, 0u, 0u, 0x40000000u})
        mvhd += bigEndian(value);
    mvhd += QByteArray(24, '\0') + bigEndian(2);
    const QByteArray movie = quickTimeBox("moov", quickTimeBox("mvhd", mvhd));
    const QByteArray ftyp = quickTimeBox("ftyp", brand + bigEndian(0) + brand);
    if (mediaFirst)
        return ftyp + quickTimeBox("mdat", QByteArray(4096, '\0')) + movie;
    return ftyp + movie + quickTimeBox("mdat", {});
}
