#pragma once

#include <QString>
#include <QStringView>

// text without the control characters (C0, DEL, C1) that are not in kept, and without the two code points
// that no XML may hold (U+FFFE, U+FFFF). Texts from files, fields and settings pass through here before they
// become SVG, HTML, RTF or a mail header: there a NUL or an escape code makes the file invalid or cuts the
// text short.
QString WithoutControlCharacters(const QString &text, QStringView kept = u"\t\n");
