// The kelvane program itself: which libraries a command maps, and the modules it loads
// giving what the linked commands give.
#include "cli/command_line.h"
#include "test_helpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace kelvane {
namespace {

QString program() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../kelvane");
}

QString startupDesign() {
    return test::testDataDir() + QStringLiteral("/designs/startup_texts.kvf");
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file the loader maps while the program runs args, dlopen'd ones included: the
// loader's own record of them (LD_DEBUG=files).
QString filesMappedBy(const QStringList& args) {
    const QTemporaryDir dir;
    const QString record = dir.filePath(QStringLiteral("loader"));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    env.insert(QStringLiteral("LD_DEBUG_OUTPUT"), record);
    p.setProcessEnvironment(env);
    p.start(program(), args);
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // The loader appends the process id to the name.
    const QStringList written = QDir(dir.path()).entryList({QStringLiteral("loader.*")});
    EXPECT_EQ(written.size(), 1);
    QString files;
    for (const QString& name : written)
        files += QString::fromLocal8Bit(bytesOf(dir.filePath(name)));
    return files;
}

// Libraries that only the window, the PDF commands, the logo reader and the tracing and
// TIFF writing use.
const char* const kModuleOnlyLibraries[] = {
    "libQt6Widgets", "libQt6PrintSupport", "libQt6Svg", "libqpdf",    "libpoppler",
    "libnss3",       "libcrypto",          "libtiff",   "libpotrace", "libkelvane-",
};

TEST(ProgramModules, RenderMapsNoLibraryOfTheModules) {
    QTemporaryDir dir;
    const QString files = filesMappedBy({QStringLiteral("render"), QStringLiteral("-o"),
                                         dir.filePath(QStringLiteral("seal.png")),
                                         QStringLiteral("--size"), QStringLiteral("250")});
    ASSERT_TRUE(files.contains(QStringLiteral("libQt6Gui"))) << files.toStdString();
    for (const char* library : kModuleOnlyLibraries)
        EXPECT_FALSE(files.contains(QLatin1String(library))) << library;
}

// The traced curves and the TIFF come from the bilevel module in the program and from the
// bilevel library linked into the tests: the same files either way.
TEST(ProgramModules, TracingAndTiffThroughTheBilevelModuleAsLinked) {
    QTemporaryDir dir;
    for (const char* format : {"svg", "tif"}) {
        SCOPED_TRACE(format);
        const QString linked = dir.filePath(QStringLiteral("linked.") + QLatin1String(format));
        const QString programmed = dir.filePath(QStringLiteral("program.") + QLatin1String(format));
        ASSERT_EQ(runCommandLine(
                      {QStringLiteral("export"), startupDesign(), QStringLiteral("-o"), linked}),
                  0);
        const QString files = filesMappedBy(
            {QStringLiteral("export"), startupDesign(), QStringLiteral("-o"), programmed});
        EXPECT_TRUE(files.contains(QStringLiteral("libkelvane-bilevel.so")));
        EXPECT_FALSE(bytesOf(linked).isEmpty());
        EXPECT_EQ(bytesOf(programmed), bytesOf(linked));
    }
}

} // namespace
} // namespace kelvane
