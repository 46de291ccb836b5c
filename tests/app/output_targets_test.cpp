// Where the commands write: a device is written into and never replaced, a link is never
// followed, a folder or one of the command's own inputs is refused, "-o -" is standard
// output, and a full device says so. Each case runs every command that writes a file.
#include "cli/command_line.h"
#include "test_helpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <sys/stat.h>

namespace kelvane {
namespace {

QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class OutputTargets : public testing::Test {
protected:
    void SetUp() override {
        QPdfWriter writer(path("letter.pdf"));
        QPainter p(&writer);
        p.drawText(QPointF(500, 500), QStringLiteral("Dear colleague"));
        p.end();
        ASSERT_EQ(runCommandLine({"new", "company-round", path("design.kvf")}), 0);
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // The writing commands, each aimed at target.
    std::vector<QStringList> commands(const QString& target) const {
        return {{"render", path("design.kvf"), "-o", target, "--size", "300"},
                {"export", path("design.kvf"), "-o", target},
                {"stamp", path("letter.pdf"), "-o", target},
                {"convert", path("design.kvf"), target},
                {"new", "company-round", target}};
    }
    QTemporaryDir dir;
};

// A private name for a device: what happens to it happens to the link, never to /dev.
TEST_F(OutputTargets, DevicesAreWrittenIntoAndAFullOneSaysSo) {
    // ".pdf": export and stamp choose the format by the name; the others take any.
    ASSERT_TRUE(QFile::link("/dev/null", path("null.pdf")));
    ASSERT_TRUE(QFile::link("/dev/full", path("full.pdf")));
    for (const QStringList& c : commands(path("null.pdf"))) {
        SCOPED_TRACE(c.join(' ').toStdString());
        EXPECT_EQ(runCommandLine(c), 0);
        EXPECT_TRUE(QFileInfo(path("null.pdf")).isSymLink());
    }
    for (const QStringList& c : commands(path("full.pdf"))) {
        SCOPED_TRACE(c.join(' ').toStdString());
        EXPECT_NE(runCommandLine(c), 0);
        EXPECT_TRUE(QFileInfo(path("full.pdf")).isSymLink());
    }
}

TEST_F(OutputTargets, LinksFoldersAndInputsAreRefusedAndLeftAsTheyWere) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("outside"));
    QFile victim(path("outside/victim"));
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write("precious");
    victim.close();
    ASSERT_TRUE(QFile::link(path("outside/victim"), path("link.pdf")));
    ASSERT_TRUE(QFile::link(path("outside/nothing-yet"), path("dangling.pdf")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.pdf"));
    for (const QString& target : {path("link.pdf"), path("dangling.pdf"), path("folder.pdf")})
        for (const QStringList& c : commands(target)) {
            SCOPED_TRACE(c.join(' ').toStdString());
            EXPECT_NE(runCommandLine(c), 0);
        }
    EXPECT_EQ(contentOf(path("outside/victim")), QByteArray("precious"));
    EXPECT_FALSE(QFile::exists(path("outside/nothing-yet")));
    EXPECT_TRUE(QFileInfo(path("link.pdf")).isSymLink());

    const QByteArray design = contentOf(path("design.kvf"));
    EXPECT_NE(runCommandLine({"render", path("design.kvf"), "-o", path("design.kvf")}), 0);
    EXPECT_NE(runCommandLine({"convert", path("design.kvf"), path("design.kvf")}), 0);
    ASSERT_TRUE(QFile::link(path("design.kvf"), path("same.kvf")));
    EXPECT_NE(runCommandLine({"export", path("same.kvf"), "-o", path("design.kvf")}), 0);
    EXPECT_EQ(contentOf(path("design.kvf")), design);
}

// Standard output carries the file and nothing else; the program's own run, since the
// test's standard output is its report.
TEST_F(OutputTargets, DashIsStandardOutputWithNoMessageMixedIn) {
    const QString program = QCoreApplication::applicationDirPath() + "/../kelvane";
    if (!QFile::exists(program))
        GTEST_SKIP() << "no kelvane program at " << program.toStdString();
    struct Case {
        QStringList args;
        QByteArray starts;
    };
    for (const Case& c :
         {Case{{"render", path("design.kvf"), "-o", "-", "--size", "300"}, "\x89PNG"},
          Case{{"export", path("design.kvf"), "-o", "-"}, "%PDF"},
          Case{{"stamp", path("letter.pdf"), "-o", "-"}, "%PDF"},
          Case{{"convert", path("design.kvf"), "-"}, QByteArray()}}) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("XDG_RUNTIME_DIR"); // Qt's notice about it is not the command's to print
        p.setProcessEnvironment(env);
        p.start(program, c.args);
        ASSERT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode(), 0);
        const QByteArray out = p.readAllStandardOutput();
        EXPECT_TRUE(out.startsWith(c.starts));
        EXPECT_GT(out.size(), 1000);
        EXPECT_EQ(p.readAllStandardError(), QByteArray());
    }
}

} // namespace
} // namespace kelvane
