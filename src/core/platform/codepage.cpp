#include "platform/codepage.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

bool singleByteEncodingTable(const char *encodingName, int (&table)[256])
{
    iconv_t cd = iconv_open("UTF-32LE", encodingName);
    if (cd == iconv_t(-1))
        return false;
    int defined = 0;
    bool leadByte = false;
    for (int byte = 0; byte < 256; ++byte) {
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char in = char(byte);
        unsigned char out[8];
        char *inPtr = &in, *outPtr = reinterpret_cast<char *>(out);
        size_t inLeft = 1, outLeft = sizeof out;
        table[byte] = -1;
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1)) {
            // A byte that only begins a character: Shift_JIS, GBK, UTF-8 and the like.
            if (errno == EINVAL)
                leadByte = true;
            continue;
        }
        if (inLeft != 0 || sizeof out - outLeft != 4)
            continue;
        uint32_t codePoint;
        std::memcpy(&codePoint, out, 4);
        table[byte] = int(codePoint);
        ++defined;
    }
    iconv_close(cd);
    if (leadByte)
        return false;
    // ASCII must map to itself, or the XML markup itself could not be read.
    for (int byte = 0x20; byte < 0x7f; ++byte) {
        if (table[byte] != byte)
            return false;
    }
    return defined > 0;
}

Utf8Converter::Utf8Converter(const char *encodingName, UndefinedBytes undefined)
    : m_descriptor(iconv_open("UTF-8", encodingName)), m_undefined(undefined)
{
}

Utf8Converter::~Utf8Converter()
{
    if (isValid())
        iconv_close(iconv_t(m_descriptor));
}

bool Utf8Converter::isValid() const
{
    return iconv_t(m_descriptor) != iconv_t(-1);
}

size_t Utf8Converter::convert(std::string_view &input, char *out, size_t room)
{
    static constexpr char Replacement[] = "\xEF\xBF\xBD";
    if (!isValid() || m_finished)
        return 0;
    const iconv_t descriptor = iconv_t(m_descriptor);
    char *in = const_cast<char *>(input.data());
    size_t inLeft = input.size();
    char *next = out;
    size_t outLeft = room;
    while (true) {
        // With all input taken, one more call ends a stateful encoding's shift sequence.
        const bool finishing = inLeft == 0;
        const size_t done = finishing ? iconv(descriptor, nullptr, nullptr, &next, &outLeft)
                                      : iconv(descriptor, &in, &inLeft, &next, &outLeft);
        const int error = errno;
        if (done != size_t(-1)) {
            m_finished = finishing;
            if (finishing)
                break;
            continue;
        }
        // E2BIG: the room is full; the rest comes with the next call.
        if (error == E2BIG || finishing)
            break;
        // EILSEQ, or EINVAL for a sequence that the end cuts off.
        if (m_faultAt < 0)
            m_faultAt = m_written + (next - out);
        if (m_undefined == UndefinedBytes::Stop) {
            m_finished = true;
            break;
        }
        if (outLeft < sizeof Replacement - 1)
            break;
        std::memcpy(next, Replacement, sizeof Replacement - 1);
        next += sizeof Replacement - 1;
        outLeft -= sizeof Replacement - 1;
        ++in;
        --inLeft;
    }
    input.remove_prefix(input.size() - inLeft);
    m_written += next - out;
    return size_t(next - out);
}

std::optional<Utf8Conversion> convertToUtf8(const char *encodingName, std::string_view bytes,
                                            UndefinedBytes undefined)
{
    Utf8Converter converter(encodingName, undefined);
    if (!converter.isValid())
        return std::nullopt;
    Utf8Conversion result;
    QByteArray &text = result.text;
    // Room for CJK text and UTF-16 at once; more only for much text beyond ASCII in a
    // single-byte encoding.
    text.resize(qsizetype(bytes.size() + bytes.size() / 2 + 16));
    qsizetype used = 0;
    while (true) {
        if (text.size() - used < 16)
            text.resize(text.size() + text.size() / 2 + 16);
        const size_t written =
            converter.convert(bytes, text.data() + used, size_t(text.size() - used));
        if (written == 0)
            break;
        used += qsizetype(written);
    }
    text.truncate(used);
    result.faultAt = qsizetype(converter.faultAt());
    return result;
}
