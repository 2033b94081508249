#pragma once

// kelvadra-cli site: the roll-up of many projects into one report, workbook, CSV or JSON, without a window.
// Exit status: 0 done, 1 a project could not be read (the others are still reported) or the output not
// written, 2 usage.
int SiteCommand(int argc, char *argv[]);
