#pragma once

#include "core/extensions/ExtensionSettings.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <array>

class ParameterTable;
class Prompter;
class QIODevice;
struct ProjectState;

// ---- The texts of a project that are not the core's ----

// The [INFO] texts the writer takes from its caller: the ten customer and project fields of the analysis
// window in file order, then the titles of custom control 1 and 2.
inline constexpr int ProjectInfoTextCount = 12;
using ProjectInfoTexts = std::array<QString, ProjectInfoTextCount>;

// The analysis window's fields that info lines 1 … 10 belong to (city / state / zip before country).
inline constexpr std::array<const char *, 10> CustomerFieldNames = {
    "PREPFOR",    "Titlefor", "Companyfor", "AddressFor", "ZipFor",
    "CountryFor", "Telfor",   "Faxfor",     "EmailFor",   "PROJECTNAME"};

// ---- Writing ----

// Today's date in the system's short date format, as line 4 of a project file shows it.
QString ProjectFileDateText();

// Whether a line would be read as one of the file's section headers ("[INFO]", " [power] " …).
bool ReadsAsSectionHeader(const QString &line);

// The whole project file: every line in its fixed order, each ending in CR LF, encoded for the file; a project
// with extension settings ends with their block.
// A text that would read back as a section header is written with round brackets instead of square ones;
// each such text is added to adjusted as it was.
QByteArray ProjectFileBytes(const ParameterTable &table, const ProjectState &state, const ProjectInfoTexts &info,
                            const QString &dateText, QStringList *adjusted = nullptr);

// Creates or replaces the file through a save file, so a failed write leaves the old file whole and shows the
// system's text as a warning; on success says which texts were adjusted, if any, then "Estimation Saved!".
// Returns whether the file was written.
bool WriteProjectFile(const QString &path, const ParameterTable &table, const ProjectState &state,
                      const ProjectInfoTexts &info, Prompter &prompter,
                      const QString &dateText = ProjectFileDateText());

// ---- Reading ----

// The check pass stores nothing in the parameter table; the load pass stores values as their lines are read.
enum class ReadPass { Check = 0, Load = 1 };

// What one read found besides what it stored in the parameter table and the project state.
struct ProjectReadResult
{
    static constexpr int InfoLineCount = 14;

    // Read to its end, not cancelled, with application, power and currency: the project may be used.
    bool accepted = false;
    // The user answered Cancel to one of the reader's questions.
    bool aborted = false;
    // Lines read in this pass, empty ones included.
    int linesRead = 0;

    // Info lines 1 … 14 as read (each cut to 60 characters); lines the file lacks stay empty.
    std::array<QString, InfoLineCount> InfoLines;
    int infoLinesRead = 0;
    const QString &infoLine(int n) const { return InfoLines[n - 1]; }
    // The texts for CustomerFieldNames: info lines 1 … 10.
    std::array<QString, 10> customerFields() const;

    // 1 fan, 2 pump, 3 cooling tower; 0 when the file named none.
    int LoadedApplication = 0;
    bool applicationSeen = false;
    bool powerSeen = false;
    bool currencySeen = false;
    bool incentiveSeen = false;
    bool carbonModeSeen = false;
    bool carbonWeightSeen = false;
    bool carbonTitleSeen = false;

    // The extension block's settings as read; an accepted load pass makes them the project's.
    ExtensionSettings extensions;

    // Set by an accepted load pass: the project's units become the program's. The caller stores PowerInKW,
    // CurrencyMode and CustomCurrency as PS, CS and CC of section PROGRAM and checks the setup dialog's
    // power choice (KW / HP) and currency choice (CUR001 … CUR004, with CURRCUSTOM for the custom one).
    bool applyUnits = false;

    explicit operator bool() const { return accepted; }
};

// Opens and reads a project file. A file that cannot be opened shows the system's text as a warning.
// Values of the project state met in the file are stored in both passes; an accepted load pass also sets the
// custom titles, the currency symbol and sub-unit, and parameter 73 when the file has no incentive section.
ProjectReadResult ReadProjectFile(const QString &path, ReadPass pass, ParameterTable &table, ProjectState &state,
                                  Prompter &prompter);

// The same from an open, seekable device, read from its start.
ProjectReadResult ReadProjectData(QIODevice &device, ReadPass pass, ParameterTable &table, ProjectState &state,
                                  Prompter &prompter);

// ---- Text and bytes ----

// Lines are read up to this many bytes; the rest of a longer line is skipped.
inline constexpr qsizetype ProjectLineByteLimit = 64 * 1024;

// Windows-1252 when every character fits and the bytes cannot be taken for UTF-8, otherwise UTF-8.
QByteArray EncodeProjectText(const QString &text);

// Checks UTF-8 piece by piece (a sequence may span two pieces): well-formed, with no overlong forms, no
// surrogates and no sequence left open at the end.
class Utf8Validator
{
public:
    void feed(QByteArrayView bytes);
    bool valid() const { return !m_bad && m_need == 0; }
    bool failed() const { return m_bad; }

private:
    int m_need = 0;
    unsigned char m_low = 0x80;
    unsigned char m_high = 0xBF;
    bool m_bad = false;
};

bool IsValidUtf8(QByteArrayView bytes);

// Turns the bytes of one line into text, in the encoding chosen for the whole file.
class ProjectLineDecoder
{
public:
    explicit ProjectLineDecoder(bool utf8);
    // The line's text into text, whose room is reused line after line.
    void decode(QByteArrayView line, QString &text);

private:
    bool m_utf8;
    QStringDecoder m_utf8Decoder;
};

// At most n characters of text, never splitting a surrogate pair.
QString CutText(const QString &text, qsizetype n);
