// kelvane stamp as offices seal documents: across the pages' edge of a contract, at the
// "М.П." mark of a letter, a folder of files at once, and ink that looks pressed.
#include "app/design_drawing.h"
#include "cli/command_line.h"
#include "drawn_back.h"
#include "raster/pressed_ink.h"
#include "test_helpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

namespace kelvane {
namespace {

constexpr int kDpi = 100;
constexpr double kPxPerMm = kDpi / 25.4;

// A document of pageCount A4 pages as a word processor writes it: a line of text near the
// top of each, and "М.П." at markMm (from the top-left corner, on its baseline) on the last.
void writeDocument(const QString& path, int pageCount, QPointF markMm = QPointF(40, 260)) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(254); // ten units to the millimetre
    QPainter p(&writer);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    for (int n = 1; n <= pageCount; ++n) {
        if (n > 1)
            writer.newPage();
        p.drawText(QPointF(200, 300),
                   QStringLiteral("Contract page %1 of %2").arg(n).arg(pageCount));
        if (n == pageCount)
            p.drawText(markMm * 10, QStringLiteral("М.П."));
    }
}

QByteArray pdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(60000));
    return p.readAllStandardOutput();
}

QImage pageImage(const QString& pdf, int page) {
    QTemporaryDir dir;
    test::runReader(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-f"),
                     QString::number(page), QStringLiteral("-l"), QString::number(page),
                     QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                     dir.filePath(QStringLiteral("page"))});
    return QImage(dir.filePath(QStringLiteral("page.png"))).convertToFormat(QImage::Format_RGB32);
}

// The box of the pixels that differ between two pictures of a page: where the seal went.
QRect changedBox(const QImage& before, const QImage& after) {
    QRect box;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (qAbs(qGray(before.pixel(x, y)) - qGray(after.pixel(x, y))) > 40)
                box |= QRect(x, y, 1, 1);
    return box;
}

class StampOffice : public testing::Test {
protected:
    QString path(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

TEST_F(StampOffice, AcrossTheRightEdgeEachPageCarriesOneSliceAndKeepsItsText) {
    const QString contract = path("contract.pdf"), sealed = path("sealed.pdf");
    writeDocument(contract, 5);
    ASSERT_EQ(
        runCommandLine({"stamp", contract, "-o", sealed, "--across", "1-5", "--edge", "right"}), 0);
    EXPECT_EQ(pdfText(sealed), pdfText(contract));
    std::vector<QRect> slices;
    for (int page = 1; page <= 5; ++page) {
        const QImage before = pageImage(contract, page), after = pageImage(sealed, page);
        const QRect changed = changedBox(before, after);
        ASSERT_FALSE(changed.isEmpty()) << "page " << page;
        // At the right edge, no wider than a fifth of a seal of some 40 mm.
        // (A round seal's last slice is its thinnest: its outer edge within 1.5 mm.)
        EXPECT_GE(changed.right(), before.width() - 1 - 1.5 * kPxPerMm) << "page " << page;
        EXPECT_LE(changed.width() / kPxPerMm, 10.0) << "page " << page;
        slices.push_back(changed);
    }
    // One height for every slice: the seal's, in the middle of the edge.
    for (const QRect& s : slices)
        EXPECT_NEAR(s.center().y() / kPxPerMm, 297 / 2.0, 3.0);
}

TEST_F(StampOffice, AtTheMarkOfALetterAndAnErrorNamingAFileWithoutIt) {
    const QString letter = path("letter.pdf"), sealed = path("sealed.pdf");
    const QPointF markMm(40, 260);
    writeDocument(letter, 1, markMm);
    ASSERT_EQ(runCommandLine({"stamp", letter, "-o", sealed, "--at-text", "М.П."}), 0);
    const QRect changed = changedBox(pageImage(letter, 1), pageImage(sealed, 1));
    ASSERT_FALSE(changed.isEmpty());
    // The mark is some 8 mm wide and 3 mm high above its baseline; the default seal's ink
    // is centred on its square.
    const QPointF centre = QRectF(changed).center() / kPxPerMm;
    EXPECT_NEAR_POINT(centre.x(), centre.y(), markMm.x() + 4.5, markMm.y() - 1.5, 1.5);

    const QString missing = path("missing.pdf");
    EXPECT_EQ(runCommandLine({"stamp", letter, "-o", missing, "--at-text", "Director:"}), 2);
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(StampOffice, AFolderWithDamagedFilesSealsTheOthersAndNeverReplacesWithoutForce) {
    QDir().mkpath(path("in"));
    for (int n = 1; n <= 5; ++n)
        writeDocument(path(QStringLiteral("in/invoice%1.pdf").arg(n)), 1);
    QFile junk(path("in/damaged.pdf"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("%PDF-1.4\nthis is not a PDF body\n");
    junk.close();
    QFile::copy(path("in/invoice1.pdf"), path("cut.pdf"));
    QFile cut(path("cut.pdf"));
    ASSERT_TRUE(cut.open(QIODevice::ReadWrite));
    cut.resize(cut.size() / 2);
    cut.close();
    QFile::rename(path("cut.pdf"), path("in/cut.pdf"));

    const QString program = QCoreApplication::applicationDirPath() + "/../kelvane";
    const bool workers = QFile::exists(program);
    if (workers)
        qputenv("KELVANE_PROGRAM", program.toLocal8Bit());
    const QStringList run{"stamp", path("in"),          "-o",   path("out/"),
                          "-j",    workers ? "2" : "1", "--at", "15,25"};
    EXPECT_EQ(runCommandLine(run), 1);
    const QDir out(path("out"));
    const QStringList sealed = out.entryList({"*.pdf"}, QDir::Files, QDir::Name);
    EXPECT_EQ(sealed, QStringList({"invoice1.pdf", "invoice2.pdf", "invoice3.pdf", "invoice4.pdf",
                                   "invoice5.pdf"}));
    for (const QString& name : sealed)
        EXPECT_EQ(pdfText(out.filePath(name)), pdfText(path("in/") + name));

    // A second run replaces nothing without --force, and everything with it.
    const QDateTime written = QFileInfo(out.filePath("invoice1.pdf")).lastModified();
    EXPECT_EQ(runCommandLine(run), 1);
    EXPECT_EQ(QFileInfo(out.filePath("invoice1.pdf")).lastModified(), written);
    QFile::remove(path("in/damaged.pdf"));
    QFile::remove(path("in/cut.pdf"));
    EXPECT_EQ(runCommandLine(QStringList(run) << "--force"), 0);
    qunsetenv("KELVANE_PROGRAM");
    EXPECT_EQ(out.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 5);
}

TEST_F(StampOffice, JitterAndPressedInkRepeatWithTheSeedAndDifferWithAnother) {
    const QString doc = path("doc.pdf");
    writeDocument(doc, 1);
    auto sealWith = [&](const QString& name, const QStringList& extra) {
        const QString out = path(name);
        EXPECT_EQ(runCommandLine(QStringList{"stamp", doc, "-o", out, "--at", "10,12"} + extra), 0);
        return pageImage(out, 1);
    };
    for (const QStringList& effect :
         {QStringList{"--jitter", "5"}, QStringList{"--ink-effect", "50"}}) {
        SCOPED_TRACE(effect.join(' ').toStdString());
        const QImage a = sealWith("a.pdf", effect + QStringList{"--seed", "1"});
        EXPECT_EQ(a, sealWith("b.pdf", effect + QStringList{"--seed", "1"}));
        EXPECT_NE(a, sealWith("c.pdf", effect + QStringList{"--seed", "2"}));
    }
}

// The engraving check finds the design's capitals by the glyphs' own pixels; pressed ink
// keeps nearly all of them inked, so every letter stays readable.
TEST_F(StampOffice, PressedInkKeepsTheLettersInked) {
    SealDocument doc;
    loadDesignForDrawing(doc, test::testDataDir() + QStringLiteral("/designs/startup_texts.kvf"));
    const QImage seal = drawDesign(doc, kMaxDrawingSize).image();
    const InkMask text = drawTextMask(doc, kMaxDrawingSize);
    ASSERT_GT(text.count(), 1000u);
    for (int level : {50, 100}) {
        RandomSource rng(3);
        const QImage pressed = pressedInk(seal, level, rng);
        qint64 kept = 0;
        for (int y = 0; y < text.height; ++y)
            for (int x = 0; x < text.width; ++x)
                kept += text.at(x, y) && qGray(pressed.pixel(x, y)) < 160;
        EXPECT_GE(double(kept) / double(text.count()), level == 50 ? 0.95 : 0.85) << level;
    }
}

} // namespace
} // namespace kelvane
