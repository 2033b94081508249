#include "core/params/ProjectFile.h"

#include "core/Prompter.h"
#include "core/params/ParameterNumbers.h"
#include "core/params/ParameterTable.h"
#include "core/params/ProjectState.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

constexpr qint64 ChunkSize = 64 * 1024;

QString text(const char *source)
{
    return QCoreApplication::translate("TTranslationForm", source);
}

enum class Section {
    None,
    DataEnergySaver,
    Application,
    Incentive,
    FileInfo,
    Info,
    Power,
    CurrencyMode,
    CustomCurrency,
    CarbonMode,
    CarbonWeight,
    CarbonTitle,
};

struct Header
{
    QLatin1String key; // its length known when compiled
    Section section;
};

constexpr Header Headers[] = {
    {QLatin1String("[DATA ENERGY SAVER]"), Section::DataEnergySaver},
    {QLatin1String("[APPLICATION]"), Section::Application},
    {QLatin1String("[INCENTIVE]"), Section::Incentive},
    {QLatin1String("[FILE INFO]"), Section::FileInfo},
    {QLatin1String("[INFO]"), Section::Info},
    {QLatin1String("[POWER]"), Section::Power},
    {QLatin1String("[CURRENCY MODE]"), Section::CurrencyMode},
    {QLatin1String("[CUSTOM CURRENCY]"), Section::CustomCurrency},
    {QLatin1String("[CARBON FOOTPRINT MODE]"), Section::CarbonMode},
    {QLatin1String("[CARBON FOOTPRINT WEIGHT]"), Section::CarbonWeight},
    {QLatin1String("[CARBON FOOTPRINT TITLE]"), Section::CarbonTitle},
};

// Reads lines ending in LF, CR LF or a lone CR, keeping at most ProjectLineByteLimit bytes of each.
class LineReader
{
public:
    enum Status { GotLine, End, Failed };

    LineReader(QIODevice &device, qint64 chunkSize)
        : m_device(device)
        , m_chunkSize(chunkSize)
    {
        m_buffer.resize(chunkSize);
    }

    Status next(QByteArray &line)
    {
        line.resize(0); // keeps its room for the next line
        bool any = false;
        for (;;) {
            if (m_pos == m_size && !fill())
                return m_failed ? Failed : any ? GotLine : End;
            any = true;
            const char *begin = m_buffer.constData() + m_pos;
            const char *end = m_buffer.constData() + m_size;
            const char *stop = m_buffer.constData() + std::min(next(m_nextLf, '\n'), next(m_nextCr, '\r'));
            const qsizetype room = ProjectLineByteLimit - line.size();
            line.append(begin, std::min<qsizetype>(stop - begin, room));
            m_pos += stop - begin;
            if (stop == end)
                continue;
            ++m_pos;
            if (*stop == '\r') {
                if (m_pos == m_size && !fill())
                    return m_failed ? Failed : GotLine;
                if (m_buffer[m_pos] == '\n')
                    ++m_pos;
            }
            return GotLine;
        }
    }

private:
    bool fill()
    {
        const qint64 n = m_device.read(m_buffer.data(), m_chunkSize);
        m_failed = n < 0;
        m_pos = 0;
        m_size = n > 0 ? n : 0;
        m_nextLf = m_nextCr = -1;
        return n > 0;
    }

    // Where the next c is at or after m_pos (m_size if none). Each kind is searched once per buffer by
    // memchr, whatever the mix of line ends.
    qsizetype next(qsizetype &cached, char c) const
    {
        if (cached < m_pos) {
            const void *hit = std::memchr(m_buffer.constData() + m_pos, c, std::size_t(m_size - m_pos));
            cached = hit ? static_cast<const char *>(hit) - m_buffer.constData() : m_size;
        }
        return cached;
    }

    QIODevice &m_device;
    qint64 m_chunkSize;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qsizetype m_size = 0;
    qsizetype m_nextLf = -1;
    qsizetype m_nextCr = -1;
    bool m_failed = false;
};

// A line's key: the line without leading and trailing spaces (only those). Keywords match it whatever the case
// of its ASCII letters (and only those: Unicode case folding would take "ſ" for "S").
QStringView lineKey(QStringView raw)
{
    const char16_t *text = raw.utf16();
    qsizetype b = 0;
    qsizetype e = raw.size();
    while (b < e && text[b] == u' ')
        ++b;
    // Trailing spaces four at a time first: saved parameter lines end in the padding of their columns.
    constexpr std::uint64_t FourSpaces = 0x0020'0020'0020'0020u;
    for (std::uint64_t four = 0; e - b >= 4; e -= 4) {
        std::memcpy(&four, text + e - 4, sizeof four);
        if (four != FourSpaces)
            break;
    }
    while (e > b && text[e - 1] == u' ')
        --e;
    return raw.sliced(b, e - b);
}

char16_t upperAscii(char16_t u)
{
    return char16_t(u - u'a') < 26 ? char16_t(u - (u'a' - u'A')) : u;
}

// Whether key is word (written in upper case), whatever the case of the ASCII letters in key.
bool isKeyword(QStringView key, QLatin1String word)
{
    if (key.size() != word.size())
        return false;
    const char16_t *k = key.utf16();
    const char *w = word.data();
    for (qsizetype i = 0; i < key.size(); ++i) {
        if (upperAscii(k[i]) != char16_t(w[i]))
            return false;
    }
    return true;
}

// 1 fan, 2 pump, 3 cooling tower; 0 for anything else.
int applicationOf(QStringView key)
{
    constexpr QLatin1String Names[] = {QLatin1String("FAN"), QLatin1String("PUMP"), QLatin1String("COOLING TOWER")};
    for (int i = 0; i < 3; ++i) {
        if (isKeyword(key, Names[i]))
            return i + 1;
    }
    return 0;
}

const Header *headerOf(QStringView key)
{
    if (!key.startsWith(u'['))
        return nullptr;
    for (const Header &h : Headers) {
        if (isKeyword(key, h.key))
            return &h;
    }
    return nullptr;
}

} // namespace

bool ReadsAsSectionHeader(const QString &line)
{
    return headerOf(lineKey(line)) != nullptr;
}

namespace {

bool isDigit(char16_t c)
{
    return char16_t(c - u'0') < 10;
}

// A value text already made of digits, "-" and "." only.
bool valueOf(std::string_view latin, float *value)
{
    double v = 0;
    const char *end = latin.data() + latin.size();
    const auto res = std::from_chars(latin.data(), end, v);
    if (res.ec != std::errc() || res.ptr != end)
        return false;
    *value = ToParameterFloat(v);
    return true;
}

// The state of one read: current section, what was seen, the info lines.
class Reader
{
public:
    Reader(ReadPass pass, ParameterTable &table, ProjectState &state, Prompter &prompter)
        : m_pass(pass)
        , m_table(table)
        , m_state(state)
        , m_prompter(prompter)
    {
    }

    ProjectReadResult result;

    void treat(const QString &raw)
    {
        ++result.linesRead;
        const QStringView key = lineKey(raw);
        if (const Header *header = headerOf(key)) {
            m_section = header->section;
            // The section itself says the project has a title, if only an empty one.
            if (m_section == Section::CarbonTitle) {
                m_state.CarbonFootprintTitle.clear();
                result.carbonTitleSeen = true;
            }
            return;
        }
        switch (m_section) {
        case Section::None:
            break;
        case Section::FileInfo:
            extensionLine(raw);
            break;
        case Section::Power:
            if (const bool kw = isKeyword(key, QLatin1String("KW")); kw || isKeyword(key, QLatin1String("HP"))) {
                m_state.PowerInKW = kw;
                result.powerSeen = true;
            }
            break;
        case Section::CurrencyMode:
            if (key.size() == 1 && key[0] >= u'0' && key[0] <= u'3') {
                m_state.CurrencyMode = Currency(key[0].unicode() - u'0');
                result.currencySeen = true;
            }
            break;
        case Section::CustomCurrency:
            if (!key.isEmpty())
                m_state.CustomCurrency = CutText(raw, 5);
            break;
        case Section::Application:
            if (const int application = applicationOf(key)) {
                result.LoadedApplication = application;
                result.applicationSeen = true;
            }
            break;
        case Section::CarbonMode:
            if (key.size() == 1 && key[0] >= u'0' && key[0] <= u'3') {
                m_state.CarbonFootprintMode = CarbonFuel(key[0].unicode() - u'0');
                result.carbonModeSeen = true;
            }
            break;
        case Section::CarbonWeight:
            if (key == u"0" || key == u"1") {
                m_state.CarbonWeightUnit = WeightUnit(key[0].unicode() - u'0');
                result.carbonWeightSeen = true;
            }
            break;
        case Section::CarbonTitle:
            if (!key.isEmpty())
                m_state.CarbonFootprintTitle = CutText(raw, 60);
            break;
        case Section::Incentive:
            result.incentiveSeen = true;
            break;
        case Section::DataEnergySaver:
            if (!key.isEmpty())
                parameterLine(key);
            break;
        case Section::Info:
            if (result.infoLinesRead < ProjectReadResult::InfoLineCount)
                result.InfoLines[result.infoLinesRead++] = CutText(raw, 60);
            break;
        }
    }

    // After the last line: the sections the file must carry, then what an accepted load pass applies.
    ProjectReadResult finish()
    {
        if (result.aborted)
            return result;
        const std::pair<bool, const char *> required[] = {
            {result.applicationSeen,
             QT_TRANSLATE_NOOP("TTranslationForm", "Application Information is Missing! Unable to load this file.")},
            {result.powerSeen,
             QT_TRANSLATE_NOOP("TTranslationForm", "Power Mode Information is Missing! Unable to load this file.")},
            {result.currencySeen,
             QT_TRANSLATE_NOOP("TTranslationForm", "Currency Mode Information is Missing! Unable to load this file.")},
        };
        bool complete = true;
        for (const auto &[seen, message] : required) {
            if (!seen) {
                m_prompter.message(MsgIcon::Error, text(message), MsgButtons::Ok);
                complete = false;
            }
        }
        if (!complete)
            return result;
        if (m_pass == ReadPass::Load)
            apply();
        result.accepted = true;
        return result;
    }

private:
    // A KEY=VALUE line of an extension block, read by the load pass alone: whether a file can be loaded does
    // not depend on it, and a bad value is reported once.
    void extensionLine(const QString &raw)
    {
        if (m_pass != ReadPass::Load)
            return;
        QString warning;
        ReadExtensionLine(raw, result.extensions, &warning);
        if (!warning.isEmpty())
            m_prompter.message(MsgIcon::Warning, warning, MsgButtons::Ok);
    }

    // Shows a question with OK and Cancel; Cancel aborts the read. Returns whether the read goes on.
    bool ask(MsgIcon icon, const QString &question)
    {
        if (m_prompter.message(icon, question, MsgButtons::OkCancel) == MsgAnswer::Cancel)
            result.aborted = true;
        return !result.aborted;
    }

    // "P001=A1-01=24;": line number, letters and tag, value.
    void parameterLine(QStringView keyView)
    {
        const char16_t *key = keyView.utf16();
        const qsizetype size = keyView.size();
        if (size < 12 || upperAscii(key[0]) != u'P' || upperAscii(key[5]) != u'A' || key[6] != u'1' || key[7] != u'-' ||
            !isDigit(key[8]) || !isDigit(key[9]))
            return;
        const int tag = (key[8] - u'0') * 10 + (key[9] - u'0');

        bool wellFormed = false;
        int lineNumber = 0;
        for (qsizetype i = 1; i <= 4; ++i) {
            const char16_t c = key[i];
            if (c == u',' || c == u':' || c == u'=') {
                wellFormed = true;
                break;
            }
            if (!isDigit(c))
                break;
            lineNumber = lineNumber * 10 + (c - u'0');
        }
        // At most nine characters before the ";": digits, at most one "." and a "-" only in front, with at
        // least one digit.
        char valueChars[9];
        std::size_t valueLength = 0;
        if (wellFormed) {
            wellFormed = false;
            int digits = 0;
            int points = 0;
            bool innerMinus = false;
            for (qsizetype i = 11; i <= 19 && i < size; ++i) {
                const char16_t c = key[i];
                if (c == u';') {
                    wellFormed = digits > 0 && points <= 1 && !innerMinus;
                    break;
                }
                if (isDigit(c))
                    ++digits;
                else if (c == u'.')
                    ++points;
                else if (c == u'-')
                    innerMinus = innerMinus || valueLength > 0;
                else
                    break;
                valueChars[valueLength++] = char(c);
            }
        }
        float value = 0;
        if (!wellFormed || lineNumber == 0 || !valueOf(std::string_view(valueChars, valueLength), &value)) {
            m_prompter.beep();
            ask(MsgIcon::Confirmation,
                text(QT_TRANSLATE_NOOP("TTranslationForm", "Error in line : %1!")).arg(result.linesRead));
            return;
        }
        if (m_pass == ReadPass::Check)
            return;
        if (lineNumber > m_table.ParameterCount()) {
            ask(MsgIcon::Confirmation, text(QT_TRANSLATE_NOOP("TTranslationForm", "Line/Parameter # out of range!")));
            return;
        }
        const QString letters = QStringLiteral("A1"); // the only ones a line may name, as checked above
        const QStringView tagText = keyView.sliced(8, 2);
        bool taken = false;
        for (const ParameterKey &k : m_table.keyed('A', '1', tag)) {
            ParameterRecord &r = m_table[k.number];
            if (r.Min <= value && value <= r.Max) {
                r.Value = value;
                taken = true;
            } else if (!ask(MsgIcon::Error, text(QT_TRANSLATE_NOOP("TTranslationForm", "Parameter %1-%2 out of range!"))
                                                .arg(letters, tagText))) {
                return;
            }
        }
        if (!taken)
            ask(MsgIcon::Error,
                text(QT_TRANSLATE_NOOP("TTranslationForm", "Parameter %1-%2 does not match!")).arg(letters, tagText));
    }

    // What needs no window: custom titles, currency texts, the incentive kind of files without one.
    void apply()
    {
        m_state.CustomTitle1 = CutText(result.InfoLines[10], 30);
        m_state.CustomTitle2 = CutText(result.InfoLines[11], 30);
        m_state.ApplyCurrencyMode(m_state.CurrencyMode);
        if (!result.incentiveSeen && m_table.ParameterCount() >= Param::OneTimeIncentive)
            m_table.setValue(Param::OneTimeIncentive, 0);
        // Carbon settings belong to the project: what a file leaves out is the default, never what the
        // previous project or the user's preferences held.
        if (!result.carbonModeSeen)
            m_state.CarbonFootprintMode = CarbonFuel::Coal;
        if (!result.carbonWeightSeen)
            m_state.CarbonWeightUnit = WeightUnit::Pounds;
        if (!result.carbonTitleSeen)
            m_state.CarbonFootprintTitle.clear();
        m_state.Extensions = result.extensions;
        result.applyUnits = true;
    }

    ReadPass m_pass;
    ParameterTable &m_table;
    ProjectState &m_state;
    Prompter &m_prompter;
    Section m_section = Section::None;
};

} // namespace

ProjectReadResult ReadProjectData(QIODevice &device, ReadPass pass, ParameterTable &table, ProjectState &state,
                                  Prompter &prompter)
{
    Reader reader(pass, table, state, prompter);
    auto failed = [&](const QString &reason) {
        prompter.message(MsgIcon::Warning, reason, MsgButtons::Ok);
        return reader.result;
    };
    // The file is read twice: once to choose its encoding, once line by line. A device that cannot go back
    // to its start (a pipe, a terminal) is refused rather than read without end.
    if (device.isSequential() || !device.seek(0))
        return failed(QString::fromLocal8Bit(std::strerror(ESPIPE)));
    // Pieces of at most 64 KiB; a small file is read in one.
    const qint64 chunkSize = std::clamp<qint64>(device.size() + 1, 1, ChunkSize);
    Utf8Validator utf8;
    {
        QByteArray chunk(chunkSize, Qt::Uninitialized);
        for (;;) {
            const qint64 n = device.read(chunk.data(), chunkSize);
            if (n < 0)
                return failed(device.errorString());
            if (n == 0 || utf8.failed())
                break;
            utf8.feed(QByteArrayView(chunk.constData(), n));
        }
    }
    const bool isUtf8 = utf8.valid();
    if (!device.seek(0))
        return failed(device.errorString());

    ProjectLineDecoder decoder(isUtf8);
    LineReader lines(device, chunkSize);
    QByteArray bytes;
    QString text;
    bool first = true;
    while (!reader.result.aborted) {
        const LineReader::Status status = lines.next(bytes);
        if (status == LineReader::Failed)
            return failed(device.errorString());
        if (status == LineReader::End)
            break;
        QByteArrayView line(bytes);
        if (first && isUtf8 && line.startsWith("\xEF\xBB\xBF"))
            line = line.sliced(3); // a byte order mark
        first = false;
        decoder.decode(line, text);
        reader.treat(text);
    }
    return reader.finish();
}

ProjectReadResult ReadProjectFile(const QString &path, ReadPass pass, ParameterTable &table, ProjectState &state,
                                  Prompter &prompter)
{
    // A FIFO or a device would block or never end: only regular files (and directories, which the open
    // refuses with the system's text) reach the open.
    const QFileInfo info(path);
    auto cannotOpen = [&](const QString &reason) {
        prompter.message(
            MsgIcon::Warning,
            text(QT_TRANSLATE_NOOP("TTranslationForm", "Could not open \"%1\": %2")).arg(info.fileName(), reason),
            MsgButtons::Ok);
        return ProjectReadResult{};
    };
    if (info.exists() && !info.isFile() && !info.isDir())
        return cannotOpen(QString::fromLocal8Bit(std::strerror(ESPIPE)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return cannotOpen(file.errorString());
    return ReadProjectData(file, pass, table, state, prompter);
}
