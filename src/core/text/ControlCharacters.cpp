#include "core/text/ControlCharacters.h"

QString WithoutControlCharacters(const QString &text, QStringView kept)
{
    auto unwanted = [kept](QChar c) {
        const char16_t u = c.unicode();
        const bool control = u < 0x20 || (u >= 0x7f && u <= 0x9f);
        return (control && !kept.contains(c)) || u == 0xfffe || u == 0xffff;
    };
    // Most texts have none: they are given back as they are, without a copy.
    qsizetype first = 0;
    while (first < text.size() && !unwanted(text[first]))
        ++first;
    if (first == text.size())
        return text;
    QString out = text.left(first);
    out.reserve(text.size());
    for (qsizetype i = first + 1; i < text.size(); ++i) {
        if (!unwanted(text[i]))
            out += text[i];
    }
    return out;
}
