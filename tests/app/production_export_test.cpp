#include "app/design_drawing.h"
#include "app/engraving_review.h"
#include "app/production_export.h"
#include "cli/command_line.h"
#include "document/design_capture.h"
#include "document/parameter_file.h"
#include "drawn_back.h"
#include "test_helpers.h"

#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <tiffio.h>

namespace kelvane {
namespace {

QString designPath(const char* name) {
    return test::testDataDir() + QStringLiteral("/designs/") + QString::fromLatin1(name) +
           QStringLiteral(".kvf");
}

// A saved copy of the start-up design after change, for the commands to read.
template <typename Change> QString savedStartup(const QTemporaryDir& dir, Change change) {
    SealDocument doc;
    loadDesignForDrawing(doc, QString());
    change(doc);
    const QString path = dir.filePath(QStringLiteral("design.kvf"));
    EXPECT_TRUE(writeDesignFile(path, captureDesign(doc)).ok());
    return path;
}

// The start-up design with its two ring texts and centre lines, traced at 2800 px and
// drawn again by each format's standard reader.
TEST(ProductionExport, VectorFilesDrawBackAsThe2800PixelSeal) {
    QTemporaryDir dir;
    SealDocument doc;
    loadDesignForDrawing(doc, designPath("startup_texts"));
    const Canvas raster = drawDesign(doc, kMaxDrawingSize);
    const QRect rasterBox = test::inkBox(raster.image());
    const double pxPerMm = kMaxDrawingSize / double(doc.ShapeSize);
    for (const char* name : {"seal.svg", "seal.pdf", "seal.eps"}) {
        SCOPED_TRACE(name);
        ProductionRequest r;
        r.output = dir.filePath(QString::fromLatin1(name));
        exportForProduction(doc, r);
        const QImage back = test::drawBack(r.output, doc.ShapeSize, kMaxDrawingSize);
        ASSERT_EQ(back.size(), raster.image().size());
        EXPECT_GE(test::agreement(back, raster.image()), 0.99);
        const QRect box = test::inkBox(back);
        EXPECT_NEAR(box.width() / pxPerMm, rasterBox.width() / pxPerMm, 0.05);
        EXPECT_NEAR(box.height() / pxPerMm, rasterBox.height() / pxPerMm, 0.05);
    }
    EXPECT_EQ(test::pdfImageCount(dir.filePath(QStringLiteral("seal.pdf"))), 0);
}

TEST(ProductionExport, PdfOnASheetPutsTheSealAtTheSheetPlace) {
    QTemporaryDir dir;
    SealDocument doc;
    loadDesignForDrawing(doc, QString());
    ProductionRequest r;
    r.output = dir.filePath(QStringLiteral("sheet.pdf"));
    r.sheetPage = true;
    exportForProduction(doc, r);
    QFile f(r.output);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("/MediaBox [0 0 595.2756 841.8898]"));
    // Drawn at 20 px per mm: the seal's 40 mm centred 105 mm from the left, 100 mm down.
    const QImage page = test::drawBack(r.output, 210, 4200);
    const QRect box = test::inkBox(page);
    EXPECT_NEAR(box.center().x() / 20.0, 105, 0.1);
    EXPECT_NEAR(box.center().y() / 20.0, 100, 0.1);
}

TEST(ProductionExport, A40MillimetreSealAt1200DpiIsA1890PixelGroup4Tiff) {
    QTemporaryDir dir;
    SealDocument doc;
    loadDesignForDrawing(doc, QString());
    ASSERT_EQ(doc.ShapeSize, 40);
    ProductionRequest r;
    r.output = dir.filePath(QStringLiteral("seal.tif"));
    r.dpi = 1200;
    exportForProduction(doc, r);
    TIFF* tif = TIFFOpen(r.output.toLocal8Bit().constData(), "r");
    ASSERT_NE(tif, nullptr);
    std::uint32_t width = 0, height = 0;
    std::uint16_t bits = 0, compression = 0, unit = 0;
    float xres = 0;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetField(tif, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetField(tif, TIFFTAG_COMPRESSION, &compression);
    TIFFGetField(tif, TIFFTAG_RESOLUTIONUNIT, &unit);
    TIFFGetField(tif, TIFFTAG_XRESOLUTION, &xres);
    TIFFClose(tif);
    EXPECT_EQ(width, 1890u);
    EXPECT_EQ(height, 1890u);
    EXPECT_EQ(bits, 1);
    EXPECT_EQ(compression, COMPRESSION_CCITTFAX4);
    EXPECT_EQ(unit, RESUNIT_INCH);
    EXPECT_FLOAT_EQ(xres, 1200);
}

TEST(ProductionExport, OneBitFilesAbove2800PixelsAreScaledFromTheLargestDrawing) {
    QTemporaryDir dir;
    SealDocument doc;
    loadDesignForDrawing(doc, QString());
    ProductionRequest r;
    r.output = dir.filePath(QStringLiteral("seal.png"));
    r.dpi = 2400;
    exportForProduction(doc, r);
    const QImage img(r.output);
    EXPECT_EQ(img.size(), QSize(3780, 3780));
    EXPECT_EQ(img.depth(), 1);
    EXPECT_NEAR(img.dotsPerMeterX() * 0.0254, 2400, 0.1);
    const QImage small = img.scaled(2800, 2800, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_GE(test::agreement(small, drawDesign(doc, kMaxDrawingSize).image()), 0.98);
}

TEST(EngravingReview, NamesAThinFrameLineAndANarrowGap) {
    SealDocument doc;
    loadDesignForDrawing(doc, QString()); // frame line 2 is 0.2 mm
    const QStringList thin = reviewEngraving(doc, EngravingLimits{}).findings;
    EXPECT_TRUE(thin.contains(QStringLiteral("frame line 2: 0.2 mm, minimum 0.3 mm")))
        << thin.join('\n').toStdString();
    doc.FrameLine2Thickness = 0.4;
    doc.FrameLineSpacing = 0.15;
    const QStringList gap = reviewEngraving(doc, EngravingLimits{}).findings;
    EXPECT_EQ(gap.filter(QRegularExpression(QStringLiteral(
                             "^gap between the frame lines: 0.1[45] mm, minimum 0.3 mm$")))
                  .size(),
              1)
        << gap.join('\n').toStdString();
    EXPECT_TRUE(gap.filter(QRegularExpression(QStringLiteral("^frame line"))).isEmpty());
}

TEST(EngravingReview, CapitalsBelowTheMinimumAreNamedByRow) {
    SealDocument doc;
    loadDesignForDrawing(doc, designPath("startup_texts"));
    doc.FrameLine2Thickness = 0.3;
    // Arial capitals are about 0.62 of the cell: 3 mm ring cells give about 1.85 mm, the
    // 8 pt centre rows' 4 mm cells about 2.5 mm.
    const QStringList f = reviewEngraving(doc, EngravingLimits{0.1, 0.1, 2.0}).findings;
    EXPECT_EQ(f,
              QStringList({QStringLiteral("top line 1: capitals 1.85 mm high, minimum 2 mm"),
                           QStringLiteral("bottom line 1: capitals 1.85 mm high, minimum 2 mm")}));
}

TEST(CheckArtCommand, TheStartupDesignWithLinesAt03PassesAndExitsZero) {
    QTemporaryDir dir;
    // The built-in emblem's inner ring is 4 of its 480 pixels, about 0.26 mm on the
    // start-up seal: its own fault, shown below, so the emblem is hidden here.
    const QString clean = savedStartup(dir, [](SealDocument& d) {
        d.FrameLine2Thickness = 0.3;
        d.CentrePictures[1].Shown = false;
    });
    EXPECT_EQ(runCommandLine({"check-art", clean, "--min-line", "0.3"}), 0);
    const QString thin = savedStartup(dir, [](SealDocument&) {});
    EXPECT_EQ(runCommandLine({"check-art", thin}), 1);
    SealDocument doc;
    loadDesignForDrawing(doc, QString());
    doc.FrameLine2Thickness = 0.3;
    const QStringList emblem = reviewEngraving(doc, EngravingLimits{}).findings;
    EXPECT_FALSE(emblem.isEmpty());
    EXPECT_TRUE(reviewEngraving(doc, EngravingLimits{0.25, 0.3, 1.5}).findings.isEmpty());
}

TEST(RenderCommand, PicturesCarryTheSealsTrueSize) {
    QTemporaryDir dir;
    const QString design = savedStartup(dir, [](SealDocument& d) { d.ShapeSize = 42; });
    for (const char* name : {"seal.png", "seal.bmp", "seal.jpg"}) {
        SCOPED_TRACE(name);
        const QString out = dir.filePath(QString::fromLatin1(name));
        ASSERT_EQ(runCommandLine({"render", design, "-o", out, "--size", "1000"}), 0);
        const QImage img(out);
        EXPECT_EQ(img.size(), QSize(1000, 1000));
        EXPECT_EQ(qRound(img.dotsPerMeterX() * 0.0254), 605);
    }
    // A seal of two colours is a one-bit PNG; --transparent keeps the paper clear.
    const QString png = dir.filePath(QStringLiteral("clear.png"));
    ASSERT_EQ(runCommandLine({"render", design, "-o", png, "--transparent"}), 0);
    const QImage clear(png);
    EXPECT_LE(clear.depth(), 8);
    EXPECT_EQ(qAlpha(clear.pixel(2, 2)), 0);
}

TEST(ExportCommand, WritesTheAskedFormatAndRefusesBadRequestsWithoutAFile) {
    QTemporaryDir dir;
    const QString svg = dir.filePath(QStringLiteral("seal.svg"));
    EXPECT_EQ(runCommandLine({"export", "-o", svg, "--colour", "black"}), 0);
    EXPECT_TRUE(QFile::exists(svg));
    const QString tif = dir.filePath(QStringLiteral("seal.tif"));
    EXPECT_EQ(runCommandLine({"export", "-o", tif, "--dpi", "600"}), 0);
    TIFF* written = TIFFOpen(tif.toLocal8Bit().constData(), "r");
    ASSERT_NE(written, nullptr);
    std::uint32_t width = 0;
    TIFFGetField(written, TIFFTAG_IMAGEWIDTH, &width);
    TIFFClose(written);
    EXPECT_EQ(width, 945u);

    const QString bad = dir.filePath(QStringLiteral("seal.ai"));
    EXPECT_EQ(runCommandLine({"export", "-o", bad}), 1);
    EXPECT_EQ(runCommandLine({"export", "-o", tif, "--dpi", "10"}), 1);
    EXPECT_EQ(runCommandLine({"export", "-o", svg, "--colour", "pink"}), 1);
    EXPECT_EQ(runCommandLine({"export", dir.filePath(QStringLiteral("missing.kvf")), "-o", svg}),
              1);
    const QString unwritable = dir.filePath(QStringLiteral("no/such/folder/seal.pdf"));
    EXPECT_EQ(runCommandLine({"export", "-o", unwritable}), 1);
    EXPECT_FALSE(QFile::exists(bad));
    EXPECT_FALSE(QFile::exists(unwritable));
    EXPECT_EQ(QDir(dir.path())
                  .entryList({QStringLiteral("*.tmp"), QStringLiteral("*~")}, QDir::Files)
                  .size(),
              0);
}

} // namespace
} // namespace kelvane
