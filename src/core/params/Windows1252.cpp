#include "core/params/Windows1252.h"

#include "core/text/AsciiPrefix.h"

#include <QStringDecoder>

namespace {

// Bytes 0x80 … 0x9F; the five the code page leaves undefined keep their C1 control character, as ICU does.
constexpr char16_t High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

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
        int i = 0;
        while (i < 32 && High[i] != u)
            ++i;
        if (i == 32) {
            *ok = false;
            return {};
        }
        *out++ = static_cast<char>(0x80 + i);
    }
    *ok = true;
    return bytes;
}
