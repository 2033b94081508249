#pragma once

#include <QByteArrayView>
#include <optional>

// A number as a log writes it: an optional sign, digits with the given decimal mark, grouping marks (the
// other of '.' and ',', a blank or an apostrophe) between digit groups, an optional exponent. Blanks around
// it are allowed; anything else makes it no number.
std::optional<double> ParseLogNumber(QByteArrayView text, char decimal);

// Whether a field is empty or only blanks.
bool IsBlankField(QByteArrayView text);
