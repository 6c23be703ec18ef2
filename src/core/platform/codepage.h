#pragma once

#include <QByteArray>

#include <cstddef>
#include <optional>
#include <string_view>

// The Unicode code point of every byte of a single-byte encoding such as "windows-1252",
// -1 for a byte the encoding does not define. False when the system does not know the encoding
// or it is not a single-byte one.
bool singleByteEncodingTable(const char *encodingName, int (&table)[256]);

// What to do with a byte sequence the source encoding does not define.
enum class UndefinedBytes {
    Stop,     // the conversion ends before it
    Replace,  // it becomes U+FFFD and the conversion goes on
};

// Text in an encoding the system knows converted to UTF-8 piece by piece, so that a long text
// needs no converted copy of its own.
class Utf8Converter {
public:
    Utf8Converter(const char *encodingName, UndefinedBytes undefined);
    ~Utf8Converter();
    Utf8Converter(const Utf8Converter &) = delete;
    Utf8Converter &operator=(const Utf8Converter &) = delete;

    // False when the system does not know the encoding.
    bool isValid() const;
    // Converts from the front of `input`, which loses what was taken, into `room` bytes at
    // `out` (at least 4); returns the bytes written. 0 only once all is converted, or
    // stopped at an undefined sequence.
    size_t convert(std::string_view &input, char *out, size_t room);
    // How many bytes were written before the first undefined sequence; -1 while there was
    // none.
    qint64 faultAt() const { return m_faultAt; }

private:
    void *m_descriptor;
    UndefinedBytes m_undefined;
    qint64 m_written = 0;
    qint64 m_faultAt = -1;
    bool m_finished = false;
};

struct Utf8Conversion {
    QByteArray text;
    // Where in `text` the first undefined sequence was met; -1 when there was none.
    qsizetype faultAt = -1;
};

// The whole text converted at once; none when the system does not know the encoding.
std::optional<Utf8Conversion> convertToUtf8(const char *encodingName, std::string_view bytes,
                                            UndefinedBytes undefined);
