#include "core/params/ProjectFile.h"

#include "core/params/Windows1252.h"
#include "core/text/AsciiPrefix.h"

#include <algorithm>

void Utf8Validator::feed(QByteArrayView bytes)
{
    // Qt checks a piece that starts and ends on a character boundary at once; one that splits a
    // character, or is not UTF-8, is followed byte by byte.
    if (m_need == 0 && !m_bad && bytes.isValidUtf8())
        return;
    qsizetype i = 0;
    while (i < bytes.size() && !m_bad) {
        // Runs of ASCII, most of a project file, are skipped whole.
        if (m_need == 0) {
            i += AsciiPrefixLength(bytes.sliced(i));
            if (i == bytes.size())
                return;
        }
        const auto c = static_cast<unsigned char>(bytes[i++]);
        if (m_need > 0) {
            if (c < m_low || c > m_high) {
                m_bad = true;
                return;
            }
            m_low = 0x80;
            m_high = 0xBF;
            --m_need;
            continue;
        }
        if (c >= 0xC2 && c <= 0xDF) {
            m_need = 1;
        } else if (c == 0xE0) {
            m_need = 2;
            m_low = 0xA0; // no overlong form
        } else if (c == 0xED) {
            m_need = 2;
            m_high = 0x9F; // no surrogate
        } else if (c >= 0xE1 && c <= 0xEF) {
            m_need = 2;
        } else if (c == 0xF0) {
            m_need = 3;
            m_low = 0x90; // no overlong form
        } else if (c >= 0xF1 && c <= 0xF3) {
            m_need = 3;
        } else if (c == 0xF4) {
            m_need = 3;
            m_high = 0x8F; // nothing above U+10FFFF
        } else {
            m_bad = true;
        }
    }
}

bool IsValidUtf8(QByteArrayView bytes)
{
    Utf8Validator v;
    v.feed(bytes);
    return v.valid();
}

QByteArray EncodeProjectText(const QString &text)
{
    // Plain ASCII is the same in both encodings; most projects are, and need no converter. Every other
    // character takes more bytes in UTF-8 than units in UTF-16, but for a lone surrogate, which both ways
    // below write as "?".
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() == text.size())
        return utf8;
    // Bytes that are valid UTF-8 would be read back as UTF-8, so those (beyond plain ASCII) are written as
    // UTF-8 instead.
    bool fits = false;
    const QByteArray bytes = EncodeWindows1252(text, &fits);
    if (fits && !IsValidUtf8(bytes))
        return bytes;
    return utf8;
}

ProjectLineDecoder::ProjectLineDecoder(bool utf8)
    : m_utf8(utf8)
    // Each line on its own, a byte order mark at its start dropped: what QString::fromUtf8 gives.
    , m_utf8Decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless)
{
}

void ProjectLineDecoder::decode(QByteArrayView line, QString &text)
{
    if (!m_utf8) {
        DecodeWindows1252(line, text);
        return;
    }
    text.resize(m_utf8Decoder.requiredSpace(line.size()));
    const QChar *end = m_utf8Decoder.appendToBuffer(text.data(), line);
    text.resize(end - text.constData());
}

QString CutText(const QString &text, qsizetype n)
{
    if (text.size() <= n)
        return text;
    if (n > 0 && text.at(n - 1).isHighSurrogate() && text.at(n).isLowSurrogate())
        --n;
    return text.left(n);
}

std::array<QString, 10> ProjectReadResult::customerFields() const
{
    std::array<QString, 10> fields;
    for (int i = 0; i < 10; ++i)
        fields[i] = InfoLines[i];
    return fields;
}
