#pragma once

#include <QByteArray>
#include <QStringList>

// The command of a desktop entry (the Exec key of its [Desktop Entry] group) split into its arguments, with
// the quoting and escapes of desktop files undone and the field codes (%u, %F …) and Flatpak's "@@" markers
// left out, so that arguments of our own can follow. Empty when the entry has no command.
QStringList DesktopExecArguments(const QByteArray &desktopFile);
