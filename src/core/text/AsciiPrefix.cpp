#include "core/text/AsciiPrefix.h"

#include <cstdint>
#include <cstring>

qsizetype AsciiPrefixLength(QByteArrayView bytes)
{
    // Eight bytes at a time: the project reader runs this over every byte of a file, and Qt offers no
    // public equivalent.
    const char *p = bytes.data();
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p + i, sizeof word);
        if (word & 0x8080808080808080u)
            break;
    }
    while (i < n && static_cast<unsigned char>(p[i]) < 0x80)
        ++i;
    return i;
}
