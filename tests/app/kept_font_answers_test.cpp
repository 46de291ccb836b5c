// The command line's kept font answers, through the program itself: a command that
// answers from them draws what one that reads the whole font configuration draws.
#include "platform/font_answers.h"
#include "test_helpers.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

namespace kelvane {
namespace {

// Exit code and standard output of one run of the program; standard error is not kept.
struct CommandRun {
    int code = -1;
    QByteArray out;
};

// Each test gets its own temporary folder holding the two designs and one cache folder per cache
// name given to run, so no test sees another's kept answers.
class KeptFontAnswers : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::exists(program_)) << program_.toStdString();
        plain_ = dir_.filePath("plain.json");
        // The program itself converts the sample design to JSON, so the mixed design is edited in
        // the program's own format. Cache name "a" serves only this conversion.
        ASSERT_EQ(
            run("a", {"convert", test::testDataDir() + "/designs/startup_texts.kvf", plain_}).code,
            0);
        mixed_ = dir_.filePath("mixed.json");
        writeMixedDesign();
    }

    // Faces by alias, in bold italic, from the program's own fonts and missing; characters
    // the face lacks, one that only another family has and one that no family has.
    void writeMixedDesign() {
        QFile in(plain_);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QJsonObject d = QJsonDocument::fromJson(in.readAll()).object();
        // Edits the first run of the first paragraph of part.lines. The Qt JSON types hold values,
        // so each level is written back on the way out, from the run up to d.
        auto setRun = [&d](const char* part, const char* lines, const char* font,
                           const QString& text, bool bold, bool italic) {
            QJsonObject p = d[part].toObject();
            QJsonObject l = p[lines].toObject();
            QJsonArray paragraphs = l["paragraphs"].toArray();
            QJsonObject para = paragraphs[0].toObject();
            QJsonArray runs = para["runs"].toArray();
            QJsonObject r = runs[0].toObject();
            r["font"] = font;
            r["text"] = text;
            r["bold"] = bold;
            r["italic"] = italic;
            runs[0] = r;
            para["runs"] = runs;
            paragraphs[0] = para;
            l["paragraphs"] = paragraphs;
            p[lines] = l;
            d[part] = p;
        };
        setRun("ringText", "topLines", "Times New Roman", QString::fromUtf8("SEAL \u260E WORKS"),
               true, true);
        setRun("ringText", "bottomLines", "No Such Font Kelvane",
               QString::fromUtf8("REGISTERED \u4E2D 2024"), false, false);
        setRun("centre", "lines", "Tahoma", "FOR", true, false);
        QFile out(mixed_);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QJsonDocument(d).toJson());
    }

    // Runs the program with its answers kept in cache folder `cache`.
    CommandRun run(const QString& cache, const QStringList& args) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // XDG_CACHE_HOME under dir_ keeps each cache name's answers apart from the user's cache
        // and from one another; answersFile reads them from cache-<name>/kelvane/font-answers.
        env.remove("XDG_RUNTIME_DIR");
        env.insert("XDG_CACHE_HOME", dir_.filePath("cache-" + cache));
        p.setProcessEnvironment(env);
        p.start(program_, args);
        // A run longer than two minutes fails the test, but its code and output are still
        // returned.
        EXPECT_TRUE(p.waitForFinished(120000));
        return {p.exitCode(), p.readAllStandardOutput()};
    }

    QByteArray render(const QString& cache, const QString& design) {
        const QString png = dir_.filePath("seal.png");
        // Removing the last image first means a failed render returns empty bytes rather than the
        // image of the run before.
        QFile::remove(png);
        EXPECT_EQ(run(cache, {"render", design, "-o", png, "--size", "600"}).code, 0);
        QFile f(png);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    QString answersFile(const QString& cache) {
        return dir_.filePath("cache-" + cache + "/kelvane/font-answers");
    }

    QByteArray answersText(const QString& cache) {
        QFile f(answersFile(cache));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
    // The program is looked for one folder above the test binary's folder.
    const QString program_ = QCoreApplication::applicationDirPath() + "/../kelvane";
    QString plain_;
    QString mixed_;
};

TEST_F(KeptFontAnswers, DrawnAlikeAskedKeptAndAskedAgainLater) {
    const QByteArray asked = render("cold", mixed_);
    ASSERT_FALSE(asked.isEmpty());
    const QByteArray kept = answersText("cold");
    ASSERT_TRUE(parseFontAnswers(kept));
    // A second render with the same cache must draw the same bytes and leave the answers file
    // unchanged, so nothing new was asked.
    EXPECT_EQ(render("cold", mixed_), asked);
    EXPECT_EQ(answersText("cold"), kept) << "answers were kept, nothing to ask";

    // Answers kept for another design: the rest is asked of the helper.
    EXPECT_FALSE(render("other", plain_).isEmpty());
    // Rendering mixed_ after plain_ into "other" must add the missing answers until there are as
    // many as the cold cache kept for mixed_ alone.
    EXPECT_EQ(render("other", mixed_), asked);
    const std::optional<FontAnswers> grown = parseFontAnswers(answersText("other"));
    ASSERT_TRUE(grown);
    EXPECT_EQ(grown->answers.size(), parseFontAnswers(kept)->answers.size());

    // A face that is not installed is still named by check, from kept answers too.
    const CommandRun checked = run("fresh", {"check", mixed_});
    // Exit 1: the missing face is a finding. The second run answers from what the first kept and
    // must print the same report.
    EXPECT_EQ(checked.code, 1);
    EXPECT_TRUE(checked.out.contains("No Such Font Kelvane"));
    const CommandRun checkedAgain = run("fresh", {"check", mixed_});
    EXPECT_EQ(checkedAgain.code, 1);
    EXPECT_EQ(checkedAgain.out, checked.out);
}

TEST_F(KeptFontAnswers, AskedAgainWhenWhatTheyDependOnChanges) {
    const QByteArray asked = render("c", plain_);
    const QString watchedFile = dir_.filePath("fonts.conf");
    QFile conf(watchedFile);
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("<fontconfig/>");
    conf.close();
    // Appends a watch line by hand, path and stamp percent-encoded, tying the kept answers to
    // fonts.conf.
    QFile answers(answersFile("c"));
    ASSERT_TRUE(answers.open(QIODevice::Append));
    answers.write("watch\t" + QUrl::toPercentEncoding(watchedFile) + "\t" +
                  QUrl::toPercentEncoding(pathStamp(watchedFile)) + "\n");
    answers.close();

    EXPECT_EQ(render("c", plain_), asked);
    EXPECT_TRUE(answersText("c").contains(QUrl::toPercentEncoding(watchedFile)));

    // Appending a newline changes the stamp of fonts.conf, so the kept answers no longer hold.
    // They are asked again and written afresh: the drawing stays the same and the hand-written
    // watch line is gone.
    ASSERT_TRUE(conf.open(QIODevice::Append));
    conf.write("\n");
    conf.close();
    EXPECT_EQ(render("c", plain_), asked);
    EXPECT_FALSE(answersText("c").contains(QUrl::toPercentEncoding(watchedFile)))
        << "the answers were asked again and written afresh";
    EXPECT_TRUE(run("c", {"fonts"}).out.contains("Arial -> Liberation Sans"));
}

} // namespace
} // namespace kelvane
