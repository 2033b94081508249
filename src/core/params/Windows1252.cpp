#include "core/params/Windows1252.h"

#include "core/text/AsciiPrefix.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>

namespace {

// Bytes 0x80 … 0x9F; the five the code page leaves undefined keep their C1 control character, as ICU does.
constexpr char16_t High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

struct Code
{
    char16_t unicode;
    unsigned char byte;
};

// The same 32 in the order of their characters, for a binary search when encoding.
constexpr std::array<Code, 32> ByCharacter = [] {
    std::array<Code, 32> codes{};
    for (int i = 0; i < 32; ++i)
        codes[i] = {High[i], static_cast<unsigned char>(0x80 + i)};
    std::sort(codes.begin(), codes.end(), [](Code a, Code b) { return a.unicode < b.unicode; });
    return codes;
}();

} // namespace

QString DecodeWindows1252(QByteArrayView bytes)
{
    QString text;
    DecodeWindows1252(bytes, text);
    return text;
}

void DecodeWindows1252(QByteArrayView bytes, QString &text)
{
    // Latin-1 but for 0x80 … 0x9F: Qt converts the rest, and only the bytes from the first non-ASCII one on are
    // looked at.
    text.resize(bytes.size());
    QChar *out = text.data();
    QStringDecoder(QStringConverter::Latin1, QStringConverter::Flag::Stateless).appendToBuffer(out, bytes);
    for (qsizetype i = AsciiPrefixLength(bytes); i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (unsigned(b - 0x80) < 0x20)
            out[i] = QChar(High[b - 0x80]);
    }
}

QByteArray EncodeWindows1252(const QString &text, bool *ok)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *out++ = static_cast<char>(u);
            continue;
        }
        const auto code = std::lower_bound(ByCharacter.begin(), ByCharacter.end(), u,
                                           [](Code entry, char16_t ch) { return entry.unicode < ch; });
        if (code == ByCharacter.end() || code->unicode != u) {
            *ok = false;
            return {};
        }
        *out++ = static_cast<char>(code->byte);
    }
    *ok = true;
    return bytes;
}
