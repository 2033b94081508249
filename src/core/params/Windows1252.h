#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The Windows-1252 code page of older project files. Qt reaches it only through ICU, whose converter costs
// more to open than a whole file costs to read; the code page is one small table, so it is kept here.

QString DecodeWindows1252(QByteArrayView bytes);
// The same into text, whose room is reused (the project reader decodes every line).
void DecodeWindows1252(QByteArrayView bytes, QString &text);
// Empty with *ok false when a character has no byte in the code page.
QByteArray EncodeWindows1252(const QString &text, bool *ok);
