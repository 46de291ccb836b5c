// kelvane batch: the CSV reader, the placeholders and whole runs of the command.
#include "app/design_loading.h"
#include "app/text_placeholders.h"
#include "cli/batch_job.h"
#include "cli/batch_names.h"
#include "cli/command_line.h"
#include "cli/csv_table.h"
#include "document/design_apply.h"
#include "document/design_capture.h"
#include "export/bilevel_files.h"
#include "platform/text_charset.h"
#include "russian_translation.h"
#include "test_helpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <sys/stat.h>
#include <tiffio.h>

namespace kelvane {
namespace {

TEST(CsvTable, QuotedFieldsLineBreaksAndLineNumbers) {
    const CsvReadResult r = parseCsv("\xEF\xBB\xBF"
                                     "name,note\r\n"
                                     "\"Smith, John\",\"said \"\"hi\"\"\"\r\n"
                                     "\r\n"
                                     "\"two\nlines\",x\n"
                                     "last,\n");
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.table.header, QStringList({"name", "note"}));
    ASSERT_EQ(r.table.rows.size(), 3u);
    EXPECT_EQ(r.table.rows[0].fields, QStringList({"Smith, John", "said \"hi\""}));
    EXPECT_EQ(r.table.rows[0].line, 2);
    EXPECT_EQ(r.table.rows[1].fields, QStringList({"two\nlines", "x"}));
    EXPECT_EQ(r.table.rows[1].line, 4); // a blank line was skipped
    EXPECT_EQ(r.table.rows[2].line, 6); // the quoted line break counts
    EXPECT_EQ(r.table.rows[2].fields, QStringList({"last", ""}));
}

TEST(CsvTable, BrokenQuotingIsRefusedWithItsLine) {
    EXPECT_EQ(parseCsv("a\n\"open\n").error,
              QStringLiteral("line 2: a quoted field is not closed"));
    EXPECT_EQ(parseCsv("a\nb\n\"x\"y\n").error,
              QStringLiteral("line 3: text after the closing quote of a field"));
    EXPECT_EQ(parseCsv("a\nx\"y\n").error,
              QStringLiteral("line 2: a quote inside a field that does not start with one"));
    EXPECT_FALSE(parseCsv("").ok());
    EXPECT_FALSE(parseCsv("a\n\xFF\xFE\n").ok()); // not UTF-8
}

// The batch's messages follow the interface's language, texts built from parts included.
TEST(BatchRows, MessagesInRussian) {
    const test::RussianTranslation ru;
    EXPECT_EQ(parseCsv("a\n\"open\n").error,
              QStringLiteral("строка 2: поле в кавычках не закрыто"));
    CsvTable t;
    t.header = {"id", "firm"};
    t.rows.push_back({2, {"short"}});
    EXPECT_EQ(planBatchRows(t, QString())[0].problem,
              QStringLiteral("полей в строке: 1, а в заголовке столбцов: 2"));
}

TEST(BatchRows, NamesAreSafeUniqueOrTheRowNumber) {
    CsvTable t;
    t.header = {"id", "firm"};
    for (const QStringList& f :
         {QStringList{"a/b:c", "1"}, {"a/b:c", "2"}, {"", "3"}, {"..x..", "4"}, {"short"}})
        t.rows.push_back({int(t.rows.size()) + 2, f});
    const std::vector<BatchRow> rows = planBatchRows(t, "id");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].baseName, QStringLiteral("a_b_c"));
    EXPECT_EQ(rows[1].baseName, QStringLiteral("a_b_c-2"));
    EXPECT_EQ(rows[2].baseName, QStringLiteral("3")); // empty: the row number
    EXPECT_EQ(rows[3].baseName, QStringLiteral("x"));
    EXPECT_TRUE(rows[0].problem.isEmpty());
    EXPECT_EQ(rows[0].values.value("firm"), QStringLiteral("1"));
    EXPECT_EQ(rows[4].problem, QStringLiteral("1 fields where the header names 2 columns"));
    EXPECT_EQ(rows[4].line, 6);
    EXPECT_EQ(planBatchRows(t, QString())[0].baseName, QStringLiteral("1"));
}

// A row keeps the name it asks for when no earlier row took it; a taken name gets the first
// suffix that no row asks for, and the row says what it wished.
TEST(BatchRows, TakenNamesGetAFreeSuffixAndOwnNamesAreKept) {
    CsvTable t;
    t.header = {"id"};
    for (const char* name : {"same", "same", "same-2", "SAME", "same-3"})
        t.rows.push_back({int(t.rows.size()) + 2, {name}});
    const std::vector<BatchRow> rows = planBatchRows(t, "id");
    QStringList names, wishes;
    for (const BatchRow& r : rows) {
        names << r.baseName;
        wishes << r.wish;
    }
    EXPECT_EQ(names, QStringList({"same", "same-4", "same-2", "SAME-5", "same-3"}));
    EXPECT_EQ(wishes, QStringList({"", "same", "", "SAME", ""}));
}

// Each name counts its own suffixes: ten thousand equal names take ten thousand steps.
TEST(BatchRows, TenThousandEqualNamesAreAllDistinct) {
    BatchNames names;
    for (int i = 0; i < 10000; ++i)
        names.claim(QStringLiteral("same"));
    QSet<QString> given;
    QString last;
    for (int i = 0; i < 10000; ++i)
        given.insert(last = names.give(QStringLiteral("same")));
    EXPECT_EQ(given.size(), 10000);
    EXPECT_EQ(last, QStringLiteral("same-10000"));
}

// A file system counts a name's bytes: a name is cut at 200 bytes of UTF-8, between
// characters, never inside one.
TEST(BatchRows, NamesAreCutInBytesBetweenCharacters) {
    const QString cjk = safeFileName(QString(100, QChar(0x4E2D))); // 3 bytes each
    EXPECT_EQ(cjk.size(), 66);
    QString emoji;
    for (int i = 0; i < 60; ++i)
        emoji += QString::fromUcs4(U"\U0001F600"); // 4 bytes, two UTF-16 units
    const QString cut = safeFileName(emoji);
    EXPECT_EQ(cut.toUtf8().size(), 200);
    EXPECT_FALSE(cut.back().isHighSurrogate());
    EXPECT_EQ(safeFileName(QString(300, 'a')).size(), 200);
}

TEST(CsvTable, FieldsAndColumnsBeyondTheLimitsAreRefusedWithTheirLine) {
    EXPECT_EQ(parseCsv("a\nx\n" + QByteArray(kMaxCsvFieldBytes + 1, 'y') + "\n").error,
              QStringLiteral("line 3: a field is longer than 16384 bytes"));
    EXPECT_EQ(parseCsv("a\n\"" + QByteArray(kMaxCsvFieldBytes + 1, 'y')).error,
              QStringLiteral("line 2: a field is longer than 16384 bytes"));
    EXPECT_EQ(parseCsv(QByteArray(kMaxCsvColumns, ',')).error,
              QStringLiteral("line 1: more than 1000 columns"));
}

// Every kept table that once got past a limit is refused with the line at fault.
TEST(CsvTable, KeptHostileTablesAreRefusedWithTheirLine) {
    const QDir dir(test::testDataDir() + QStringLiteral("/data/fuzz/csv_table"));
    const QStringList names = dir.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(parseCsv(f.readAll()).error.startsWith(QStringLiteral("line ")))
            << name.toStdString();
    }
}

// "Dear {{ name }}!" with the placeholder's first brace bold, red and Cyrillic.
void typedTemplate(QTextDocument& doc) {
    QTextCursor c(&doc);
    QTextCharFormat plain;
    plain.setFontFamilies({"Arial"});
    c.insertText("Dear ", plain);
    QTextCharFormat marked = plain;
    marked.setFontWeight(QFont::Bold);
    marked.setForeground(Qt::red);
    setCharset(marked, kRussianCharset);
    c.insertText("{", marked);
    c.insertText("{ name }}", plain);
    c.insertText("!", plain);
}

TEST(Placeholders, FilledTextTakesTheFormatOfThePlaceholdersFirstCharacter) {
    QTextDocument doc;
    typedTemplate(doc);
    EXPECT_EQ(placeholderNames(doc), QStringList({"name"}));
    ASSERT_EQ(fillPlaceholders(doc, {{"name", QStringLiteral("Иван")}}, "top lines"), QString());
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("Dear Иван!"));
    for (int pos = 6; pos <= 9; ++pos) { // each filled character
        QTextCursor c(&doc);
        c.setPosition(pos);
        EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold) << pos;
        EXPECT_EQ(c.charFormat().foreground().color(), QColor(Qt::red)) << pos;
        EXPECT_EQ(charsetOf(c.charFormat()), kRussianCharset) << pos;
    }
    QTextCursor after(&doc);
    after.setPosition(10);
    EXPECT_NE(after.charFormat().fontWeight(), QFont::Bold); // "!" keeps its own
}

TEST(Placeholders, ValuesTheTextCannotHoldAreRefused) {
    QTextDocument doc;
    typedTemplate(doc);
    EXPECT_TRUE(fillPlaceholders(doc, {{"name", QStringLiteral("中")}}, "top lines")
                    .contains("cannot be stored in the top lines (code page 1251"));
    QTextDocument longer;
    typedTemplate(longer);
    EXPECT_TRUE(fillPlaceholders(longer, {{"name", QString(251, QChar(0x0416))}}, "centre lines")
                    .contains("line 1 of the centre lines is longer than 255"));
}

// A batch run against a template saved from a document with placeholders in its rows.
class BatchRun : public ::testing::Test {
protected:
    void SetUp() override {
        SealDocument doc;
        loadStartupDesign(doc);
        doc.TopLines->setPlainText("{{company}}");
        doc.CentreLines->setPlainText("No. {{number}}");
        ASSERT_TRUE(writeDesignFile(path("template.kvf"), captureDesign(doc)).ok());
        QFile csv(path("data.csv"));
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        csv.write("company,number\n"
                  "ALPHA LTD,1\n"
                  "\"BETA, INC\",2\n"
                  "GAMMA\n"          // line 4: a field missing
                  "\xE4\xB8\xAD,4\n" // line 5: not in the code page
                  "DELTA,5\n");
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    int run(QStringList extra) {
        return runCommandLine(QStringList{"batch", path("template.kvf"), path("data.csv"), "-o",
                                          path("out"), "--size", "300"} +
                              extra);
    }
    QTemporaryDir dir;
};

TEST_F(BatchRun, BadRowsAreSkippedAndTheRestMade) {
    EXPECT_EQ(run({"-j", "1", "--name", "number", "--save-designs"}), 1);
    const QDir out(path("out"));
    EXPECT_EQ(out.entryList({"*.png"}, QDir::Files), QStringList({"1.png", "2.png", "5.png"}));
    EXPECT_FALSE(QImage(out.filePath("2.png")).isNull());
    // The saved design of row 2 holds its company.
    SealDocument doc;
    loadStartupDesign(doc);
    DesignFile f;
    ASSERT_TRUE(readDesignFile(out.filePath("2.kvf"), f).ok());
    ASSERT_TRUE(applyDesign(f, "2.kvf", doc).ok());
    EXPECT_EQ(doc.TopLines->toPlainText(), QStringLiteral("BETA, INC"));
    EXPECT_EQ(doc.CentreLines->toPlainText(), QStringLiteral("No. 2"));
}

TEST_F(BatchRun, AllGoodRowsExitZero) {
    QFile csv(path("data.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("company,number\nALPHA,1\nBETA,2\n");
    csv.close();
    EXPECT_EQ(run({"-j", "1"}), 0);
    EXPECT_EQ(QDir(path("out")).entryList({"*.png"}, QDir::Files), QStringList({"1.png", "2.png"}));
}

// Pictures carry the seal's true size as their resolution, as `kelvane render` writes it:
// the design's ShapeSize mm spans the picture.
TEST_F(BatchRun, PicturesCarryTheTrueSize) {
    SealDocument doc;
    loadStartupDesign(doc);
    const double dotsPerMetre = 300 * 1000.0 / doc.ShapeSize;
    for (const QString format : {"png", "bmp", "jpg"}) {
        SCOPED_TRACE(format.toStdString());
        ASSERT_EQ(run({"-j", "1", "--format", format}), 1);
        const QImage picture(path("out/1.") + format);
        ASSERT_EQ(picture.width(), 300);
        // JPEG keeps whole dots per inch.
        EXPECT_NEAR(picture.dotsPerMeterX(), dotsPerMetre, 20);
        EXPECT_NEAR(picture.dotsPerMeterY(), dotsPerMetre, 20);
    }
}

TEST_F(BatchRun, UnknownPlaceholderOrColumnStopsBeforeAnyRow) {
    EXPECT_EQ(run({"--name", "nosuch"}), 2);
    QFile csv(path("data.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("company\nALPHA\n"); // {{number}} has no column
    csv.close();
    EXPECT_EQ(run({"-j", "1"}), 2);
    EXPECT_TRUE(QDir(path("out")).entryList({"*.png"}, QDir::Files).isEmpty());
}

QByteArray fileBytes(const QString& path);

// A row named like the template (or the table) in the output folder is written under
// another name; the template stays as it was.
TEST_F(BatchRun, TheTemplateAndTheTableAreNeverReplaced) {
    QFile csv(path("data.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("company,number\nALPHA,template\nBETA,data\n");
    csv.close();
    const QByteArray templ = fileBytes(path("template.kvf"));
    EXPECT_EQ(runCommandLine({"batch", path("template.kvf"), path("data.csv"), "-o", dir.path(),
                              "--size", "300", "-j", "1", "--name", "number", "--save-designs"}),
              0);
    EXPECT_EQ(fileBytes(path("template.kvf")), templ);
    EXPECT_TRUE(QFile::exists(path("template-2.kvf")));
    EXPECT_TRUE(QFile::exists(path("template-2.png")));
    EXPECT_TRUE(QFile::exists(path("data.png"))); // the table is .csv: no clash
}

// A link in the output folder is not followed: its row fails, the file it leads to stays.
TEST_F(BatchRun, LinksInTheOutputFolderAreNotFollowed) {
    ASSERT_TRUE(QDir(dir.path()).mkpath("out"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("outside"));
    QFile victim(path("outside/victim.png"));
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write("precious");
    victim.close();
    ASSERT_TRUE(QFile::link("../outside/victim.png", path("out/ALPHA LTD.png")));
    EXPECT_EQ(run({"-j", "1", "--name", "company"}), 1);
    EXPECT_EQ(fileBytes(path("outside/victim.png")), QByteArray("precious"));
    EXPECT_TRUE(QFileInfo(path("out/ALPHA LTD.png")).isSymLink());
    EXPECT_TRUE(QFile::exists(path("out/DELTA.png")));
}

// A table that is not a regular file is refused at once: a FIFO would wait, a device
// would never end.
TEST_F(BatchRun, ATableThatIsNotARegularFileIsRefused) {
    ASSERT_EQ(mkfifo(QFile::encodeName(path("fifo.csv")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", path("zero.csv")));
    for (const char* table : {"fifo.csv", "zero.csv"})
        EXPECT_EQ(runCommandLine({"batch", path("template.kvf"), path(table), "-o", path("out")}),
                  2);
}

// Worker processes need the program itself, built beside the tests.
TEST_F(BatchRun, WorkerProcessesMakeTheSameSeals) {
    const QString program = QCoreApplication::applicationDirPath() + "/../kelvane";
    if (!QFile::exists(program))
        GTEST_SKIP() << "no kelvane program at " << program.toStdString();
    qputenv("KELVANE_PROGRAM", program.toLocal8Bit());
    EXPECT_EQ(run({"-j", "2"}), 1);
    qunsetenv("KELVANE_PROGRAM");
    const QDir out(path("out"));
    EXPECT_EQ(out.entryList({"*.png"}, QDir::Files), QStringList({"1.png", "2.png", "5.png"}));
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Production formats are made by the routine `kelvane export` uses: the file of a row is
// the file export makes of that row's saved design, byte for byte.
TEST_F(BatchRun, ProductionFormatsAreWhatExportMakesOfTheFilledDesign) {
    QFile csv(path("data.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("company,number\nALPHA LTD,1\nGAMMA\n"); // line 3: a field missing
    csv.close();
    for (const QString format : {"svg", "pdf", "eps", "dxf", "tif"}) {
        SCOPED_TRACE(format.toStdString());
        QDir(path("out")).removeRecursively();
        EXPECT_EQ(run({"-j", "1", "--format", format, "--save-designs", "--dpi", "300"}), 1);
        const QDir out(path("out"));
        EXPECT_EQ(out.entryList({"*." + format}, QDir::Files), QStringList({"1." + format}));
        const QString exported = path("exported.") + format;
        ASSERT_EQ(runCommandLine({"export", out.filePath("1.kvf"), "-o", exported, "--dpi", "300"}),
                  0);
        const QByteArray made = fileBytes(out.filePath("1." + format));
        EXPECT_GT(made.size(), 100);
        EXPECT_TRUE(made == fileBytes(exported));
    }
}

// The ink and the effects exist only on the created seal, so that is what is traced.
TEST_F(BatchRun, InkOptionTracesTheCreatedSeal) {
    ASSERT_EQ(run({"-j", "1", "--format", "svg", "--ink", "0000FF"}), 1);
    const QByteArray svg = fileBytes(path("out/1.svg"));
    EXPECT_TRUE(svg.contains("fill=\"#0000ff\""));
    EXPECT_FALSE(svg.contains("<image"));
}

TEST_F(BatchRun, OneBitTiffHasTheAskedResolution) {
    ASSERT_EQ(run({"-j", "1", "--format", "tif", "--dpi", "600"}), 1);
    TIFF* tif = TIFFOpen(path("out/1.tif").toLocal8Bit().constData(), "r");
    ASSERT_NE(tif, nullptr);
    std::uint32_t width = 0;
    std::uint16_t bits = 0, compression = 0;
    float xres = 0;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tif, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetField(tif, TIFFTAG_COMPRESSION, &compression);
    TIFFGetField(tif, TIFFTAG_XRESOLUTION, &xres);
    TIFFClose(tif);
    SealDocument doc;
    loadStartupDesign(doc);
    // The canvas is the outline's box with 2 mm margins.
    EXPECT_EQ(width, std::uint32_t(pixelsForSize(doc.ContourRadius * 2 + 4, 600)));
    EXPECT_EQ(bits, 1);
    EXPECT_EQ(compression, COMPRESSION_CCITTFAX4);
    EXPECT_FLOAT_EQ(xres, 600.0f);
}

// Options that would fail every row are refused before any row is drawn.
TEST_F(BatchRun, BadFormatOrResolutionStopsBeforeAnyRow) {
    EXPECT_EQ(run({"--format", "gif"}), 2);
    EXPECT_EQ(run({"--format", "tif", "--dpi", "10"}), 2);
    EXPECT_FALSE(QDir(path("out")).exists());
}

} // namespace
} // namespace kelvane
