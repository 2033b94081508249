#pragma once

#include <QString>

// Text a user typed (a project's name) as a file name without folder: folder separators, the characters
// Windows refuses and control characters become "_"; no leading dots (no hidden file), no blanks or dots at
// the end (Windows drops them). Empty when nothing usable is left.
QString SafeFileBaseName(const QString &text);
