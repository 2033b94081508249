#pragma once

#include <QString>
#include <QStringList>

// kelvadra-cli as a user runs it from a terminal: C.UTF-8 separators and, with noDisplay, no display to
// connect to. exitCode is -1 when it did not end normally within a minute.
struct CliRun
{
    int exitCode = -1;
    QString out;
    QString err;
};
CliRun RunCli(const QStringList &args, bool noDisplay = false);

// A file of tests/fixtures.
QString Fixture(const QString &name);

// The texts of an SVG file's text elements, in document order.
QStringList SvgTexts(const QString &path);
