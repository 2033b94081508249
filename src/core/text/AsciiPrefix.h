#pragma once

#include <QByteArrayView>

// How many bytes at the start of bytes are plain ASCII (below 0x80).
qsizetype AsciiPrefixLength(QByteArrayView bytes);
