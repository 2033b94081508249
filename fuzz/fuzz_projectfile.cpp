// Feeds any bytes to the project-file reader, both passes. An accepted file is written, read and written again:
// the two written files must be the same.
#include "core/Prompter.h"
#include "core/params/ParameterTable.h"
#include "core/params/ProjectFile.h"
#include "core/params/ProjectState.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

namespace {

struct OkPrompter : Prompter
{
    MsgAnswer message(MsgIcon, const QString &, MsgButtons) override { return MsgAnswer::Ok; }
    void beep() override {}
    [[noreturn]] void fatal(MsgIcon, const QString &, MsgButtons) override { std::abort(); }
};

ProjectInfoTexts infoOf(const ProjectReadResult &r, const ProjectState &s)
{
    ProjectInfoTexts info;
    for (int i = 0; i < 10; ++i)
        info[i] = r.InfoLines[i];
    info[10] = s.CustomTitle1;
    info[11] = s.CustomTitle2;
    return info;
}

// The table as the program defines it, made once: defining it is most of the work for a small input. Each
// input starts from a table with its values back at their defaults, which is all a read changes; a copy per
// input would allocate and free the whole table every time.
ParameterTable &freshTable(int which)
{
    static OkPrompter prompter;
    static ParameterTable tables[2] = {ParameterTable(prompter), ParameterTable(prompter)};
    static const bool defined = [] {
        for (ParameterTable &t : tables)
            t.DefineAllParameters();
        return true;
    }();
    Q_UNUSED(defined);
    tables[which].ResetToDefaults();
    return tables[which];
}

} // namespace

// Under AddressSanitizer every allocation records its call stack and freed memory waits in a quarantine: most
// of the time of a run went there, as the reader allocates a few texts per line. A finding is replayed with
// full stacks (ASAN_OPTIONS=malloc_context_size=30 overrides this).
extern "C" const char *__asan_default_options()
{
    return "malloc_context_size=0:quarantine_size_mb=16";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    OkPrompter prompter;
    ParameterTable &table = freshTable(0);
    ProjectState state;
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    ReadProjectData(buffer, ReadPass::Check, table, state, prompter);
    const ProjectReadResult loaded = ReadProjectData(buffer, ReadPass::Load, table, state, prompter);
    if (!loaded.accepted)
        return 0;

    // Texts that look like section headers are written adjusted, so they take part too.
    const ProjectInfoTexts info = infoOf(loaded, state);
    QByteArray first = ProjectFileBytes(table, state, info, QStringLiteral("1/15/25"));
    ParameterTable &again = freshTable(1);
    ProjectState againState = state;
    QBuffer written(&first);
    written.open(QIODevice::ReadOnly);
    const ProjectReadResult reread = ReadProjectData(written, ReadPass::Load, again, againState, prompter);
    if (!reread.accepted)
        std::abort();
    if (ProjectFileBytes(again, againState, infoOf(reread, againState), QStringLiteral("1/15/25")) != first)
        std::abort();
    return 0;
}
