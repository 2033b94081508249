#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

// How a logged-data file is written: what the reader needs before the first value, found from the file's
// start and shown so the user can correct it.
struct LogFormat
{
    enum class Encoding { Utf8, Windows1252 };

    char separator = ',';
    char decimal = '.';
    Encoding encoding = Encoding::Utf8;
    // Lines before the first line of the table: a logger's preamble.
    int skipLines = 0;
    // The first line of the table names its columns.
    bool header = true;

    bool operator==(const LogFormat &) const = default;
};

// The fields of one line split at the separator into fields; double quotes enclose a field that holds the
// separator, and are not part of the field. A line ending (CR LF or LF) is not part of the last field.
void SplitLogFields(QByteArrayView line, char separator, QList<QByteArrayView> &fields);

// A field's text in the file's encoding, without surrounding blanks; a doubled quote is one quote.
QString LogFieldText(QByteArrayView field, LogFormat::Encoding encoding);

// The format that best explains the lines given (the file's first lines, without line endings): the separator
// that splits most lines into the same number of fields (tab, then semicolon, then comma on a tie), the
// decimal mark its numbers use, whether the bytes are UTF-8, where the table starts and whether its first
// line is a header.
LogFormat DetectLogFormat(const QList<QByteArray> &lines);
