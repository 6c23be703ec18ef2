#include "platform/codepage.h"

#include <iconv.h>

#include <cstdint>
#include <cstring>

bool singleByteEncodingTable(const char *encodingName, int (&table)[256])
{
    iconv_t cd = iconv_open("UTF-32LE", encodingName);
    if (cd == iconv_t(-1))
        return false;
    int defined = 0;
    for (int byte = 0; byte < 256; ++byte) {
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char in = char(byte);
        unsigned char out[8];
        char *inPtr = &in, *outPtr = reinterpret_cast<char *>(out);
        size_t inLeft = 1, outLeft = sizeof out;
        table[byte] = -1;
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1) || inLeft != 0 ||
            sizeof out - outLeft != 4)
            continue;
        uint32_t codePoint;
        std::memcpy(&codePoint, out, 4);
        table[byte] = int(codePoint);
        ++defined;
    }
    iconv_close(cd);
    // ASCII must map to itself, or the XML markup itself could not be read.
    for (int byte = 0x20; byte < 0x7f; ++byte) {
        if (table[byte] != byte)
            return false;
    }
    return defined > 0;
}
