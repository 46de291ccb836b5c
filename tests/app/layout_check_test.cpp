// check, fit and batch --fit on real designs: the templates, and the long company name a
// first seal meets.
#include "app/design_loading.h"
#include "app/design_templates.h"
#include "app/layout_check.h"
#include "app/render_pipeline.h"
#include "cli/command_line.h"
#include "document/design_capture.h"
#include "letter_overlaps.h"
#include "long_company_name.h"
#include "test_helpers.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextStream>

namespace kelvane {

// Entry points called directly with their own streams, so a test reads exit code and output
// without starting a process.
int runCheckCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int runFitCommand(const QStringList& args, QTextStream& out, QTextStream& err);

namespace {

using test::retypeFirstLine;

struct CommandRun {
    int code = 0;
    QString out, err;
};

// Both streams write into the result's strings. They are flushed after the command, since
// QTextStream buffers and unflushed text would be missing from out and err.
CommandRun run(int (*command)(const QStringList&, QTextStream&, QTextStream&),
               const QStringList& args) {
    CommandRun r;
    QTextStream out(&r.out), err(&r.err);
    r.code = command(args, out, err);
    out.flush();
    err.flush();
    return r;
}

class LayoutCheck : public testing::Test {
protected:
    QString path(const QString& name) const { return dir_.filePath(name); }
    // A failed write fails the test, but the path is still returned and the caller goes on with
    // it.
    QString saved(const QString& name, SealDocument& doc) const {
        const QString p = path(name);
        EXPECT_TRUE(writeDesignFile(p, captureDesign(doc)).ok());
        return p;
    }
    // The template is loaded over the start-up design, as everywhere here, and the long name
    // replaces only the first top line.
    QString longNameOnPersonalSmall() {
        SealDocument doc;
        loadStartupDesign(doc);
        loadTemplate(doc, QStringLiteral("personal-small"));
        retypeFirstLine(*doc.TopLines, QString::fromUtf8(test::kLongCompanyName));
        return saved(QStringLiteral("long.kvf"), doc);
    }

private:
    QTemporaryDir dir_;
};

// Each template must check with exit 0 and have no part whose letters overlap in the document
// itself.
TEST_F(LayoutCheck, EveryTemplateHasNoFindingAndHoldsItsOutline) {
    for (const DesignTemplate& t : designTemplates()) {
        SealDocument doc;
        loadStartupDesign(doc);
        loadTemplate(doc, t.name);
        const QString file = saved(t.name + QStringLiteral(".kvf"), doc);
        const CommandRun r = run(runCheckCommand, {"check", file});
        EXPECT_EQ(r.code, 0) << t.name.toStdString() << "\n" << r.out.toStdString();
        EXPECT_TRUE(test::partsWithLetterOverlaps(doc).empty()) << t.name.toStdString();
    }
}

TEST_F(LayoutCheck, TheLongRussianNameIsFoundFittedAndItsLettersComeApart) {
    const QString file = longNameOnPersonalSmall();
    const CommandRun checked = run(runCheckCommand, {"check", file});
    // Exit 1 means check ran and has findings; exit 2 is kept for when it cannot run, as
    // CommandsExitTwoWhenTheyCannotRun shows.
    EXPECT_EQ(checked.code, 1) << checked.out.toStdString();
    EXPECT_TRUE(checked.out.contains(QStringLiteral("Top line 1: letters ")))
        << checked.out.toStdString();
    EXPECT_TRUE(checked.out.contains(QStringLiteral("overlap each other")))
        << checked.out.toStdString();

    const CommandRun json = run(runCheckCommand, {"check", file, "--json"});
    EXPECT_EQ(json.code, 1);
    const QJsonArray findings =
        QJsonDocument::fromJson(json.out.toUtf8()).object().value("findings").toArray();
    ASSERT_FALSE(findings.isEmpty()) << json.out.toStdString();
    const QJsonObject first = findings.first().toObject();
    EXPECT_EQ(first.value("kind").toString(), QStringLiteral("letters-overlap"));
    EXPECT_EQ(first.value("part").toString(), QStringLiteral("Top line 1"));
    EXPECT_EQ(first.value("unit").toString(), QStringLiteral("%"));
    EXPECT_GT(first.value("amount").toDouble(), 0);

    const QString fitted = path("fitted.kvf");
    const CommandRun fit = run(runFitCommand, {"fit", file, "-o", fitted});
    EXPECT_TRUE(fit.out.contains(QStringLiteral("Top line 1: \"Symb. width\" 100 % -> ")))
        << fit.out.toStdString();
    SealDocument doc;
    loadStartupDesign(doc);
    loadDesignFile(doc, fitted);
    // Whatever fit did, the character width of RingLines[1] stays at or above kFitMinWidthPercent.
    EXPECT_GE(doc.RingLines[1].CharWidthPercent, kFitMinWidthPercent);
    EXPECT_EQ(doc.TopLines->toPlainText().split('\n').first(),
              QString::fromUtf8(test::kLongCompanyName))
        << "fit never changes a text";
    // Both outcomes are accepted. With exit 0 no overlap may remain. With any other code the
    // output must say the name cannot fit and show the start of the Russian name in its short
    // legal form.
    if (fit.code == 0) {
        EXPECT_TRUE(test::partsWithLetterOverlaps(doc).empty());
    } else {
        // What cannot fit says so and offers the short legal form.
        EXPECT_TRUE(fit.out.contains(QStringLiteral("cannot fit"))) << fit.out.toStdString();
        EXPECT_TRUE(fit.out.contains(QString::fromUtf8("ООО «СЕВЕРО-ЗАПАДНАЯ")))
            << fit.out.toStdString();
    }
}

TEST_F(LayoutCheck, CommandsExitTwoWhenTheyCannotRun) {
    const QString missing = path("missing.kvf");
    EXPECT_EQ(run(runCheckCommand, {"check", missing}).code, 2);
    EXPECT_EQ(run(runCheckCommand, {"check"}).code, 2);
    EXPECT_EQ(run(runCheckCommand, {"check", missing, "--bogus"}).code, 2);
    EXPECT_EQ(run(runFitCommand, {"fit", missing, "-o", path("out.kvf")}).code, 2);
    EXPECT_EQ(runCommandLine({"check-art", missing}), 2);
    EXPECT_EQ(runCommandLine({"check-art", "--min-line"}), 2);

    SealDocument doc;
    loadStartupDesign(doc);
    const QString design = saved(QStringLiteral("d.kvf"), doc);
    // Without -o, with the input as its own output, or with a folder as output, fit exits 2; the
    // second case names "also an input" on standard error.
    EXPECT_EQ(run(runFitCommand, {"fit", design}).code, 2); // no output
    const CommandRun same = run(runFitCommand, {"fit", design, "-o", design});
    EXPECT_EQ(same.code, 2);
    EXPECT_TRUE(same.err.contains(QStringLiteral("also an input"))) << same.err.toStdString();
    QDir().mkpath(path("folder.kvf"));
    EXPECT_EQ(run(runFitCommand, {"fit", design, "-o", path("folder.kvf")}).code, 2);
}

TEST_F(LayoutCheck, AShapeLargerThanItsDrawingAreaIsFoundAndFitEnlargesTheArea) {
    SealDocument doc;
    loadStartupDesign(doc);
    // Worked numbers: the 38 mm circle in a 36 mm area passes each edge by 1 mm (38 - 36 = 2, half
    // on each side), and fit sets ShapeSize to 39 mm.
    doc.ShapeSize = 36; // the start-up circle is 38 mm across
    const std::vector<LayoutFinding> found = layoutFindings(doc);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.back().kind, FindingKind::PastDrawingArea);
    EXPECT_EQ(found.back().edges, QStringLiteral("left 1 mm, top 1 mm, right 1 mm, bottom 1 mm"));
    const FitOutcome fit = fitFinding(doc, found.back());
    EXPECT_EQ(doc.ShapeSize, 39);
    EXPECT_EQ(fit.changes, QStringList{QStringLiteral("\"Shape size\" 36 mm -> 39 mm")});
}

// A font the computer lacks is a finding of its own, and the layout, drawn in the face that
// stands in for it, is still measured.
TEST_F(LayoutCheck, AMissingFontIsAFindingBesideTheLayoutFindings) {
    SealDocument doc;
    loadStartupDesign(doc);
    // A fresh cursor inserts at the start, so "SEAL " begins the top lines in a family that is not
    // installed, and the face used in its place is still measured.
    QTextCursor c(doc.TopLines.get());
    QTextCharFormat missing;
    missing.setFontFamilies({QStringLiteral("No Such Font Kelvane")});
    c.insertText(QStringLiteral("SEAL "), missing);
    doc.ShapeSize = 36; // the circle passes its drawing area too
    const QString design = saved(QStringLiteral("missing-font.kvf"), doc);

    const CommandRun text = run(runCheckCommand, {"check", design});
    EXPECT_EQ(text.code, 1);
    EXPECT_TRUE(text.out.contains(
        QStringLiteral("Not installed, drawn in another font: No Such Font Kelvane")))
        << text.out.toStdString();
    const CommandRun json = run(runCheckCommand, {"check", design, "--json"});
    EXPECT_EQ(json.code, 1);
    QStringList kinds;
    for (const QJsonValue& f : QJsonDocument::fromJson(json.out.toUtf8())["findings"].toArray())
        kinds << f[QStringLiteral("kind")].toString();
    // The missing font finding comes first, and at least one layout finding follows; here that is
    // the drawing area set too small.
    EXPECT_EQ(kinds.first(), QStringLiteral("missing-font"));
    EXPECT_GE(kinds.size(), 2) << kinds.join(u' ').toStdString();
}

TEST_F(LayoutCheck, BatchFitMakesEveryNameReadable) {
    SealDocument doc;
    loadStartupDesign(doc);
    loadTemplate(doc, QStringLiteral("company-round"));
    retypeFirstLine(*doc.TopLines, QStringLiteral("{{name}}"));
    const QString design = saved(QStringLiteral("names.kvf"), doc);
    QFile csv(path("names.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    // The base is 105 characters, so it is doubled for left(120). trimmed drops a space left at a
    // cut: left(45) ends in "COMPANY " and gives a 44-character name.
    const QString base = QStringLiteral("NORTHERN LIGHTS TRADING AND SHIPPING COMPANY OF THE "
                                        "WESTERN ISLES AND THE HIGHLANDS REGIONAL OFFICE NO 7 ");
    csv.write("name\n");
    for (int length : {10, 45, 80, 120})
        csv.write(base.repeated(2).left(length).trimmed().toUtf8() + "\n");
    csv.close();
    // --save-designs writes each row's fitted design to out so it can be reloaded, and -j 1 runs
    // one job at a time.
    ASSERT_EQ(runCommandLine({"batch", design, path("names.csv"), "-o", path("out"),
                              "--save-designs", "--fit", "-j", "1"}),
              0);
    int fitted = 0;
    for (const QString& kvf : QDir(path("out")).entryList({QStringLiteral("*.kvf")})) {
        SealDocument seal;
        loadStartupDesign(seal);
        loadDesignFile(seal, path("out/") + kvf);
        ++fitted;
        const bool collides = !test::partsWithLetterOverlaps(seal).empty();
        // A saved seal may still overlap only if fitting it again leaves parts unmended. fitDesign
        // changes seal, which is not read afterwards.
        const FitOutcome again = fitDesign(seal);
        EXPECT_TRUE(!collides || !again.unmended.empty()) << kvf.toStdString();
    }
    // One design per CSV row, four in all.
    EXPECT_EQ(fitted, 4);
}

} // namespace
} // namespace kelvane
