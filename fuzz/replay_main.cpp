// Runs the fuzz check on files and on every .KVD file in folders, without libFuzzer: a failed check aborts.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

// Declared here and supplied by the fuzz target this program is linked with.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

int main(int argc, char *argv[])
{
    int files = 0;
    // Each argument is either a file or a folder.
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        QStringList paths{arg};
        // For a folder, only the .KVD files directly inside it are taken, in name order.
        // Subfolders are not searched.
        if (QFileInfo(arg).isDir()) {
            paths.clear();
            for (const QFileInfo &f : QDir(arg).entryInfoList({QStringLiteral("*.KVD")}, QDir::Files, QDir::Name))
                paths << f.filePath();
        }
        for (const QString &path : paths) {
            QFile f(path);
            // One unreadable file stops the whole run with exit code 1.
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
                return 1;
            }
            const QByteArray bytes = f.readAll();
            // The path is printed and flushed before the check runs. If the check aborts, the last
            // line printed names the input that failed.
            std::printf("%s\n", qPrintable(path));
            std::fflush(stdout);
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                   static_cast<std::size_t>(bytes.size()));
            ++files;
        }
    }
    // Exits with 1 when nothing was replayed, for example when given only an empty folder.
    std::printf("%d files replayed\n", files);
    return files > 0 ? 0 : 1;
}
