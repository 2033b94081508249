/*
 * Builds the project file's text and writes it to disk. ProjectFileBytes appends CRLF-ended lines
 * in a fixed order: a file-info block, one bracketed section per project setting, one padded line
 * per parameter, the info texts and the extension block. EncodeProjectText then turns the text
 * into bytes. Any free text that would read back as a section header has its brackets swapped for
 * round ones and is collected in a list. WriteProjectFile writes the bytes atomically and then
 * tells the user, through the Prompter, about a failure, about the swapped texts and about
 * success.
 */
#include "core/params/ProjectFile.h"

#include "core/Prompter.h"
#include "core/files/AtomicFileWriter.h"
#include "core/params/NumberText.h"
#include "core/params/ParameterTable.h"
#include "core/params/ProjectState.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// A text that becomes one line: a line break inside it would break the file's layout.
QString oneLine(const QString &text)
{
    // A carriage return and a line feed each become one space, so "a\r\nb" becomes "a  b" with two
    // spaces, and the length never changes.
    QString t = text;
    t.replace(u'\r', u' ');
    t.replace(u'\n', u' ');
    return t;
}

// A text line that reads back as itself: the format has no escape, so a text that looks like a section
// header gets round brackets and is noted in adjusted.
QString textLine(const QString &text, QStringList *adjusted)
{
    QString t = oneLine(text);
    // Only a text that ReadsAsSectionHeader accepts is altered; every other text comes back with
    // just its line breaks replaced.
    if (!ReadsAsSectionHeader(t))
        return t;
    // The caller's text, before any change, is what gets recorded; adjusted may be null, and then
    // nothing is recorded.
    if (adjusted)
        adjusted->append(text);
    // Every square bracket in the text is replaced, not only the outer pair.
    t.replace(u'[', u'(');
    t.replace(u']', u')');
    return t;
}

// Appends "P001=A1-01=24;" and its padding: the value field to 15 characters, the unit to 7, then the caption.
// Built in place, as it runs for every parameter of every save.
void appendParameterLine(QString &text, int position, const ParameterRecord &r)
{
    // Pads with spaces up to width counted from `from`; a field that is already longer is left
    // whole and not cut.
    auto appendPadded = [&text](qsizetype from, qsizetype width) {
        if (text.size() - from < width)
            text.resize(from + width, u' ');
    };
    auto appendNumber = [&text](int n, int width) {
        // Sixteen characters hold any int that to_chars writes, sign included; zeros go in front
        // until the width is reached, so 7 at width 3 gives "007" and 1234 stays "1234".
        char buf[16];
        const auto end = std::to_chars(buf, buf + sizeof buf, n).ptr;
        for (int pad = width - int(end - buf); pad > 0; --pad)
            text += u'0';
        text += QLatin1String(buf, end);
    };
    // Kept within the limits the reader checks, so a file this writes always reads back.
    const double v = std::isnan(r.Value) ? r.Min : std::clamp<double>(r.Value, r.Min, r.Max);
    text += u'P';
    appendNumber(position, 3);
    text += u'=';
    // The two prefix characters are written as Latin-1, one char each.
    text += QLatin1Char(r.Prefix[0]);
    text += QLatin1Char(r.Prefix[1]);
    text += u'-';
    appendNumber(r.Tag, 2);
    text += u'=';
    // The start is marked so that the padding covers the sign, the digits and the semicolon
    // together: "24;" is three characters and gets twelve spaces.
    const qsizetype valueStart = text.size();
    if (v < 0)
        text += u'-';
    AppendPlainDecimalText(text, v, r.decimals());
    text += u';';
    appendPadded(valueStart, 15);
    const qsizetype unitStart = text.size();
    text += r.Unit;
    // The caption follows the padded unit with nothing after it; the caller ends the line.
    appendPadded(unitStart, 7);
    text += r.Caption;
}

} // namespace

QString ProjectFileDateText()
{
    // Uses the system locale's short date format, so the text differs between machines;
    // ProjectFileBytes takes the date as a parameter, so a caller can pass any text.
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

QByteArray ProjectFileBytes(const ParameterTable &table, const ProjectState &state, const ProjectInfoTexts &info,
                            const QString &dateText, QStringList *adjusted)
{
    QString text;
    // Reserved up front so that the many small appends rarely reallocate.
    text.reserve(8192);
    auto line = [&text](const auto &s) { // a QString or a QLatin1String, appended without a copy
        text += s;
        text += QLatin1String("\r\n");
    };
    // Each section is its header, a blank line, its single content line and another blank line.
    auto section = [&](const char *header, const QString &content) {
        line(QLatin1String(header));
        line(QString());
        line(content);
        line(QString());
    };

    line(QStringLiteral("[FILE INFO]"));
    line(QString());
    // The file-type line is cut to 69 characters, whatever the length of the version text.
    line((QLatin1String("FILE TYPE  : ") + QLatin1String(ProjectState::FileTypeText) + u' ' +
          QLatin1String(ProjectState::ProgramVersion))
             .left(69));
    // The date goes through oneLine only, not textLine, so it is never checked against the header
    // test.
    line(QLatin1String("DATE       : ") + oneLine(dateText));
    line(QString());
    section("[APPLICATION]", textLine(state.ApplicationName, adjusted));
    section("[POWER]", state.PowerInKW ? QStringLiteral("KW") : QStringLiteral("HP"));
    // Each enum is stored as its UnitCode, which is its declaration order: Currency::Pound is
    // written as 2.
    section("[CURRENCY MODE]", QString::number(UnitCode(state.CurrencyMode)));
    // The custom currency goes through CutText with 5 first, so the header check sees exactly the
    // text that is written.
    section("[CUSTOM CURRENCY]", textLine(CutText(state.CustomCurrency, 5), adjusted));
    section("[CARBON FOOTPRINT MODE]", QString::number(UnitCode(state.CarbonFootprintMode)));
    section("[CARBON FOOTPRINT WEIGHT]", QString::number(UnitCode(state.CarbonWeightUnit)));
    section("[CARBON FOOTPRINT TITLE]", textLine(state.CarbonFootprintTitle, adjusted));
    // [INCENTIVE] is written as a header and a blank line with no content.
    line(QStringLiteral("[INCENTIVE]"));
    line(QString());
    line(QStringLiteral("[DATA ENERGY SAVER]"));
    line(QString());
    // Positions run from 1, so table[1] becomes P001; parameter lines follow one another with no
    // blank lines between them.
    for (int i = 1; i <= table.ParameterCount(); ++i) {
        appendParameterLine(text, i, table[i]);
        text += QLatin1String("\r\n");
    }
    line(QString());
    line(QStringLiteral("[INFO]"));
    // Info texts follow the [INFO] header directly, each on its own line and each header-checked.
    for (const QString &t : info)
        line(textLine(t, adjusted));
    // Extension lines are written exactly as given, without oneLine or the header check.
    for (const QString &l : ExtensionBlockLines(state.Extensions))
        line(l);
    return EncodeProjectText(text);
}

bool WriteProjectFile(const QString &path, const ParameterTable &table, const ProjectState &state,
                      const ProjectInfoTexts &info, Prompter &prompter, const QString &dateText)
{
    QStringList adjusted;
    // The bytes, and with them the list of adjusted texts, are built before anything touches the
    // disk.
    const QByteArray bytes = ProjectFileBytes(table, state, info, dateText, &adjusted);
    QString reason;
    // On failure the user gets the file name and the reason, and the function returns false before
    // the adjustment notice or the success message.
    if (!WriteFileAtomically(path, bytes, &reason)) {
        prompter.message(MsgIcon::Warning,
                         QCoreApplication::translate("TTranslationForm", "Could not save \"%1\": %2")
                             .arg(QFileInfo(path).fileName(), reason),
                         MsgButtons::Ok);
        return false;
    }
    // The notice lists the texts as the user typed them, one per line.
    if (!adjusted.isEmpty()) {
        prompter.message(MsgIcon::Information,
                         QCoreApplication::translate("TTranslationForm",
                                                     "These texts would read as section headings of the project "
                                                     "file, so they were saved with ( ) instead of [ ]:") +
                             u'\n' + adjusted.join(u'\n'),
                         MsgButtons::Ok);
    }
    // Shown after every successful write, after the adjustment notice when there is one.
    prompter.message(MsgIcon::Information, QCoreApplication::translate("TTranslationForm", "Estimation Saved!"),
                     MsgButtons::Ok);
    return true;
}
