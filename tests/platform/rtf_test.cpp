/*
 * Tests the RTF reader and writer against QTextDocument. It reads a sample in the form the Windows
 * rich edit control writes and writes that same form byte for byte. It round-trips a mixed
 * document, reads constructs word processors emit, refuses malformed input and reads large data
 * files whole. cellsOf flattens a document into one Cell per character, and describe turns
 * attributes into text, so expected and read documents compare character by character with
 * readable failures.
 */
#include "platform/rtf_attributes.h"
#include "platform/rtf_reader.h"
#include "platform/rtf_writer.h"
#include "platform/text_charset.h"
#include "test_helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>

namespace kelvane {
namespace {

// Sets KELVANE_CODEPAGE (the system code page the writer uses) for the object's life.
class ScopedCodePageSetting {
public:
    // The previous value is kept before it is overwritten; a null array stands for "was not set".
    explicit ScopedCodePageSetting(const char* value) : saved_(qgetenv("KELVANE_CODEPAGE")) {
        qputenv("KELVANE_CODEPAGE", value);
    }
    // Unsetting, rather than setting an empty value, leaves later tests with the environment they
    // started with.
    ~ScopedCodePageSetting() {
        if (saved_.isNull())
            qunsetenv("KELVANE_CODEPAGE");
        else
            qputenv("KELVANE_CODEPAGE", saved_);
    }

private:
    QByteArray saved_;
};

// One character of a document with its attributes; paragraphs end with "\n".
struct Cell {
    QString text;
    RtfCharAttributes a;
};

// A "\n" cell with default attributes goes between blocks and none after the last. attributesOf
// takes the document's default font for whatever a fragment's format leaves unset.
QList<Cell> cellsOf(const QTextDocument& doc) {
    QList<Cell> cells;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b != doc.begin())
            cells.append({QStringLiteral("\n"), {}});
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const RtfCharAttributes a = attributesOf(it.fragment().charFormat(), doc.defaultFont());
            const QString t = it.fragment().text();
            for (int i = 0; i < t.size(); ++i) {
                // A surrogate pair stays one cell, and the i += n - 1 together with ++i steps over
                // its low half. A high surrogate in the last position becomes a cell of its own.
                const int n = t[i].isHighSurrogate() && i + 1 < t.size() ? 2 : 1;
                cells.append({t.mid(i, n), a});
                i += n - 1;
            }
        }
    }
    return cells;
}

// Every field goes into one string, with the colour in hexadecimal, so a mismatch prints all
// attributes side by side.
QString describe(const RtfCharAttributes& a) {
    return QStringLiteral("%1 %2pt b%3 i%4 u%5 s%6 c%7:%8 cs%9")
        .arg(a.face)
        .arg(a.pointSize)
        .arg(a.bold)
        .arg(a.italic)
        .arg(a.underline)
        .arg(a.strikeOut)
        .arg(a.hasColour)
        .arg(a.colour, 8, 16)
        .arg(a.charset);
}

// Fields not set here keep RtfCharAttributes' defaults, so callers switch on only the flags they
// expect.
RtfCharAttributes attrs(const char* face, double size, int charset) {
    RtfCharAttributes a;
    a.face = QString::fromLatin1(face);
    a.pointSize = size;
    a.charset = charset;
    return a;
}

// Compares one UTF-16 unit per cell, so text given here must not hold surrogate pairs. ASSERT_LT
// ends the helper, not the test, when the cells run out.
void expectText(const QList<Cell>& cells, int from, const QString& text,
                const RtfCharAttributes& a) {
    for (int i = 0; i < text.size(); ++i) {
        ASSERT_LT(from + i, cells.size()) << text.toStdString();
        EXPECT_EQ(cells[from + i].text, text.mid(i, 1)) << "at " << from + i;
        EXPECT_EQ(describe(cells[from + i].a), describe(a)) << "at " << from + i;
    }
}

// On failure the error is reported but the result is still returned, so callers assert ok() again
// before using document.
RtfReadResult readOk(const QByteArray& rtf) {
    RtfReadResult r = readRtf(rtf);
    EXPECT_TRUE(r.ok()) << r.error.toStdString();
    return r;
}

// \fs counts half points: fs30 is 15 pt, fs20 is 10, fs24 is 12. \cf1 picks the first real
// colour-table entry (red), and \cf0 means no colour. The test expects f0 to take its \fname,
// Times New Roman, and f2, listed as Arial CYR, to read as Arial with charset 204.
TEST(Rtf, ReadsWhatTheWindowsControlWrites) {
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl{\\f0\\fnil\\fcharset204{\\*"
        "\\fname Times New Roman;}Times New Roman CYR;}{\\f1\\fnil\\fcharset0 Arial;}{\\f2\\fswiss"
        "\\fcharset204 Arial CYR;}}\r\n"
        "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
        "\\viewkind4\\uc1\\pard\\cf1\\lang1049\\b\\f0\\fs30\\'cf\\'c5\\'d7\\'c0\\'d2\\'dc\\b0  "
        "\\cf2\\i\\f1\\fs20 Seal\\i0\\par\r\n"
        "\\cf0\\ul\\strike\\f2\\fs24\\'ee\\'e0\\'ee \\u8470?1\\ulnone\\strike0\\par\r\n"
        "}\r\n";
    const RtfReadResult r = readOk(rtf);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.document->toPlainText(), QString::fromUtf16(u"ПЕЧАТЬ Seal\nоао №1"));
    const QList<Cell> c = cellsOf(*r.document);
    RtfCharAttributes title = attrs("Times New Roman", 15, 204);
    title.bold = true;
    title.hasColour = true;
    title.colour = qRgb(255, 0, 0);
    expectText(c, 0, QString::fromUtf16(u"ПЕЧАТЬ"), title);
    title.bold = false;
    expectText(c, 6, QStringLiteral(" "), title);
    RtfCharAttributes latin = attrs("Arial", 10, 0);
    latin.italic = true;
    latin.hasColour = true;
    latin.colour = qRgb(0, 0, 255);
    expectText(c, 7, QStringLiteral("Seal"), latin);
    RtfCharAttributes second = attrs("Arial", 12, 204);
    second.underline = second.strikeOut = true;
    expectText(c, 12, QString::fromUtf16(u"оао №1"), second);
}

TEST(Rtf, WritesTheFormOfTheWindowsControl) {
    ScopedCodePageSetting cyrillic("1251");
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("Arial"), 15));
    QTextCursor cursor(&doc);
    RtfCharAttributes a = attrs("Arial", 15, kDefaultCharset);
    a.hasColour = true;
    a.colour = qRgb(255, 0, 0);
    cursor.insertText(QString::fromUtf16(u"Печать"), formatOf(a));
    a = attrs("Arial", 10, 0);
    a.bold = true;
    cursor.insertText(QStringLiteral("{x}\\"), formatOf(a));
    cursor.insertBlock();
    a.bold = false;
    cursor.insertText(QString::fromUtf16(u"\u2713"), formatOf(a));
    EXPECT_EQ(writeRtf(doc),
              QByteArray("{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl"
                         "{\\f0\\fnil\\fcharset204 Arial;}{\\f1\\fnil\\fcharset0 Arial;}}\r\n"
                         "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
                         "\\viewkind4\\uc1\\pard\\cf1\\f0\\fs30\\'cf\\'e5\\'f7\\'e0\\'f2\\'fc"
                         "\\cf0\\b\\f1\\fs20\\{x\\}\\\\\\par\r\n"
                         "\\b0\\u10003?\\par\r\n}\r\n"));
}

// Under code page 1252 the document mixes six charsets, a fractional size (9.5 pt), a tab, a line
// separator, an empty paragraph, a surrogate pair and escaped characters. Every cell must come
// back with the same attributes.
TEST(Rtf, MixedDocumentRoundTrips) {
    ScopedCodePageSetting latin("1252");
    QTextDocument doc;
    QTextCursor cursor(&doc);
    auto put = [&](const char16_t* text, RtfCharAttributes a) {
        cursor.insertText(QString::fromUtf16(text), formatOf(a));
    };
    RtfCharAttributes a = attrs("Times New Roman", 14, 204);
    a.bold = true;
    put(u"Общество ", a);
    a = attrs("Arial", 9.5, 161);
    a.italic = a.underline = true;
    a.hasColour = true;
    a.colour = qRgb(0, 128, 0);
    put(u"Ελληνικά", a);
    a = attrs("Courier New", 20, 162);
    a.strikeOut = true;
    put(u"\tİstanbul\u2028ş", a);
    cursor.insertBlock();
    cursor.insertBlock(); // an empty paragraph between
    a = attrs("MS Mincho", 11, 128);
    a.hasColour = true;
    a.colour = qRgb(12, 34, 56);
    put(u"日本語 №€ \U0001F600 {\\}", a);
    a = attrs("Arial", 8, 0);
    put(u"Café ж", a); // ж has no place in 1252: it goes as \u
    a = attrs("Symbol", 12, 2);
    put(u"\u00B7abc", a);

    const QByteArray rtf = writeRtf(doc);
    const RtfReadResult r = readOk(rtf);
    ASSERT_TRUE(r.ok());
    const QList<Cell> want = cellsOf(doc), got = cellsOf(*r.document);
    ASSERT_EQ(got.size(), want.size()) << r.document->toPlainText().toStdString();
    for (int i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].text, want[i].text) << i;
        if (want[i].text != QStringLiteral("\n")) {
            EXPECT_EQ(describe(got[i].a), describe(want[i].a)) << i;
        }
    }
    // Three blocks: the first, the empty one and the last; the insertBlock calls add two to the
    // one a document starts with.
    EXPECT_EQ(r.document->blockCount(), 3);
    // Read again, it writes the same bytes.
    EXPECT_EQ(writeRtf(*r.document), rtf);
}

TEST(Rtf, ReaderTakesWhatWordProcessorsWrite) {
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff1 {\\fonttbl\\f0\\froman\\fcharset161 Times New "
        "Roman Greek;\\f1\\fnil Verdana;}"
        "{\\stylesheet{\\s0 Normal;}}{\\info{\\title Not text}{\\author Nobody}}"
        "{\\*\\generator Writer 1.0;}{\\*\\unknowndest {\\b hidden}}"
        "\\pard\\plain\\fs22 A{\\b B{\\i C}D}E\\tab F\\line G\\par "
        "\\f0\\'e1\\'e2{\\uc2\\u946\\'3f\\'3f}\\u947?\\somethingnew42  x\\bin4 {}\\b\\par "
        "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}\\~\\emdash\\par}";
    const RtfReadResult r = readOk(rtf);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.document->toRawText(),
              QString::fromUtf16(u"ABCDE\tF\u2028G\u2029αββγ x\u2029link\u00A0\u2014"));
    const QList<Cell> c = cellsOf(*r.document);
    RtfCharAttributes plain = attrs("Verdana", 11, 0);
    expectText(c, 0, QStringLiteral("A"), plain);
    RtfCharAttributes b = plain;
    b.bold = true;
    expectText(c, 1, QStringLiteral("B"), b);
    RtfCharAttributes bi = b;
    bi.italic = true;
    expectText(c, 2, QStringLiteral("C"), bi);
    expectText(c, 3, QStringLiteral("D"), b);
    expectText(c, 4, QStringLiteral("E"), plain);
    expectText(c, 10, QString::fromUtf16(u"αβ"), attrs("Times New Roman", 11, 161));
}

// "deep" opens kMaxRtfDepth groups inside the outer one, one level past the limit, and is refused.
// "nested" stays one level below the limit and is read. Each closing run is one longer than its
// opening run to close the outer group.
TEST(Rtf, RefusesWhatIsNotRtf) {
    const QByteArray deep =
        "{\\rtf1 " + QByteArray(kMaxRtfDepth, '{') + "x" + QByteArray(kMaxRtfDepth + 1, '}');
    const QByteArray nested =
        "{\\rtf1 " + QByteArray(kMaxRtfDepth - 2, '{') + "x" + QByteArray(kMaxRtfDepth - 1, '}');
    const struct {
        const char* what;
        QByteArray rtf;
        bool ok;
    } cases[] = {
        {"empty", QByteArray(), false},
        {"plain text", "Hello", false},
        {"other format", "BM\x36\0\0\0", false},
        {"no closing brace", "{\\rtf1\\ansi Hello", false},
        {"too deep", deep, false},
        {"deep but within the limit", nested, true},
        {"empty document", "{\\rtf1}", true},
        {"leading blank and trailing bytes", "\r\n {\\rtf1 x}\r\n\0garbage", true},
        {"cut inside \\'", "{\\rtf1 \\'", false},
        {"cut hex", "{\\rtf1 \\'4}", true},
        {"huge numbers", "{\\rtf1\\fs99999999999999999999\\u-99999999999\\uc99999 x}", true},
        {"huge \\bin", "{\\rtf1\\bin999999999999 x}", false},
    };
    for (const auto& tc : cases) {
        const RtfReadResult r = readRtf(tc.rtf);
        EXPECT_EQ(r.ok(), tc.ok) << tc.what << ": " << r.error.toStdString();
        // The error text is empty exactly when reading succeeded, in both directions.
        EXPECT_EQ(r.error.isEmpty(), tc.ok) << tc.what;
    }
}

// loadRtf returns an error text, empty on success. On refusal the document keeps its old content,
// and on success the old content is replaced.
TEST(Rtf, LoadKeepsTheDocumentWhenTheDataIsRefused) {
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("kept"));
    EXPECT_FALSE(loadRtf("{\\rtf1 cut", doc).isEmpty());
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("kept"));
    EXPECT_TRUE(loadRtf("{\\rtf1 new\\par}", doc).isEmpty());
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("new"));
}

// Texts that once took minutes and gigabytes (each insert laid the paragraph out again)
// read whole: every run and every paragraph is kept.
TEST(Rtf, ManyRunsAndParagraphsReadWhole) {
    // The file names give the counts: 16000 runs alternating bold and plain, half of them "x", and
    // 50000 paragraph marks.
    const QString dir = test::testDataDir() + QStringLiteral("/data/fuzz/rtf_reader/");
    auto read = [&](const char* name) {
        QFile f(dir + QLatin1String(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        return readRtf(f.readAll());
    };
    const RtfReadResult toggles = read("bold_toggles_16000_runs.rtf");
    ASSERT_TRUE(toggles.ok()) << toggles.error.toStdString();
    const QString text = toggles.document->toPlainText();
    ASSERT_EQ(text.size(), 16000);
    EXPECT_EQ(text.count(QLatin1Char('x')), 8000);
    int fragments = 0; // bold and plain alternate: one fragment per run
    for (auto it = toggles.document->firstBlock().begin(); !it.atEnd(); ++it)
        ++fragments;
    EXPECT_EQ(fragments, 16000);
    const RtfReadResult marks = read("paragraph_marks_50000.rtf");
    ASSERT_TRUE(marks.ok()) << marks.error.toStdString();
    EXPECT_EQ(marks.document->blockCount(), 50000); // the mark that ends the text adds none
}

// Inputs that once made a reader fail under the fuzzer: each must now be read or refused.
TEST(Rtf, FuzzRegressionInputs) {
    // Every file in the directory is read, including the two above; a file passes when the reader
    // either succeeds or returns a non-empty error.
    const QDir dir(test::testDataDir() + QStringLiteral("/data/fuzz/rtf_reader"));
    for (const QString& name : dir.entryList(QDir::Files)) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        const RtfReadResult r = readRtf(f.readAll());
        EXPECT_TRUE(r.ok() || !r.error.isEmpty()) << name.toStdString();
    }
}

} // namespace
} // namespace kelvane
