/*
 * Tests how a seal document becomes a printed page: the page layout taken from the document's
 * sheet size, the rectangle where the seal is drawn at its real size, and the PDF that printSeal
 * writes. The last test rasterises that PDF with Ghostscript, when it is installed, and measures
 * where the ink lands in millimetres.
 */
#include "raster/print_layout.h"
#include "test_helpers.h"

#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace kelvane {
namespace {
using test::countPixels;

TEST(PrintLayout, StartUpSheetIsA4WithoutMargins) {
    SealDocument doc;
    const QPageLayout layout = sheetPageLayout(doc);
    EXPECT_EQ(layout.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(layout.orientation(), QPageLayout::Portrait);
    EXPECT_EQ(layout.margins(), QMarginsF(0, 0, 0, 0));
}

TEST(PrintLayout, WideSheetIsLandscape) {
    SealDocument doc;
    // Sheet sizes are in centimetres: 29.7 by 21.0 becomes 297 by 210 mm, and because it is wider
    // than tall the layout is landscape.
    doc.SheetWidth = 29.7;
    doc.SheetHeight = 21.0;
    const QPageLayout layout = sheetPageLayout(doc);
    EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
    const QSizeF mm = layout.fullRect(QPageLayout::Millimeter).size();
    EXPECT_NEAR(mm.width(), 297, 0.5);
    EXPECT_NEAR(mm.height(), 210, 0.5);
}

TEST(PrintLayout, SealAtItsRealSizeCentredOnThePlace) {
    SealDocument doc; // 40 mm seal at (10.5 cm, 10 cm) on A4
    // 254 dots per inch is 10 pixels per mm, so the 40 mm seal is 400 px and its place at 105 mm
    // and 100 mm is (1050, 1000).
    const QRectF r = sealPrintRect(doc, sheetPageLayout(doc), 254); // 10 px per mm
    EXPECT_NEAR(r.width(), 400, 1e-9);
    EXPECT_NEAR(r.height(), 400, 1e-9);
    EXPECT_NEAR(r.center().x(), 1050, 1e-9);
    EXPECT_NEAR(r.center().y(), 1000, 1e-9);

    // With margins the painter's origin moves; the place on the paper stays (the origin
    // is a whole device pixel, as the paint engines take it).
    QPageLayout withMargins = sheetPageLayout(doc);
    // Margins are left, top, right and bottom in mm. A 10 mm left and 20 mm top margin shift the
    // painter's origin by 100 px and 200 px, so the same paper place gives a centre of (950, 800).
    // The 1 px tolerance covers rounding the origin to a whole device pixel.
    withMargins.setMargins(QMarginsF(10, 20, 10, 10));
    const QRectF m = sealPrintRect(doc, withMargins, 254);
    EXPECT_NEAR(m.center().x(), 1050 - 100, 1.0);
    EXPECT_NEAR(m.center().y(), 1000 - 200, 1.0);
}

TEST(PrintLayout, PrintsOneA4PdfPage) {
    SealDocument doc;
    Canvas raster(400, 400);
    raster.ellipse(0, 0, 400, 400, kBlack, kWhite, 10);
    QTemporaryDir dir;
    const QString path = dir.path() + "/seal.pdf";
    {
        QPdfWriter writer(path);
        writer.setResolution(300);
        writer.setPageLayout(sheetPageLayout(doc));
        printSeal(writer, doc, raster);
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    // A4 in points: 595 x 842.
    const QRegularExpression box(R"(/MediaBox \[0 0 595(\.\d+)? 84[12](\.\d+)?\])");
    EXPECT_TRUE(box.match(QString::fromLatin1(pdf)).hasMatch());
    // Counts page objects by the key followed by a newline or a space, so the "/Type /Pages" tree
    // node is not counted.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 1);
    EXPECT_FALSE(pdf.contains("/DCTDecode")) << "the seal must not be stored as a JPEG";
}

// The printed page, rasterised by Ghostscript where it is installed: the seal's ink
// lies 40 mm wide around (105 mm, 100 mm) of an A4 page.
TEST(PrintLayout, RenderedPageShowsTheSealAtItsPlace) {
    const QString gs = QStandardPaths::findExecutable(QStringLiteral("gs"));
    if (gs.isEmpty())
        GTEST_SKIP() << "Ghostscript is not installed";
    SealDocument doc;
    Canvas raster(500, 500);
    // An ellipse filled edge to edge makes the ink's bounding box the full printed seal.
    raster.ellipse(0, 0, 500, 500, kBlack, kBlack, 1); // ink edge to edge
    QTemporaryDir dir;
    const QString pdf = dir.path() + "/seal.pdf", png = dir.path() + "/page.png";
    {
        QPdfWriter writer(pdf);
        writer.setResolution(600);
        writer.setPageLayout(sheetPageLayout(doc));
        printSeal(writer, doc, raster);
    }
    const int dpi = 100;
    // Grey PNG output at 100 dpi: an A4 page becomes about 826.8 by 1169.3 px, as the checks below
    // expect.
    QProcess::execute(gs, {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pnggray",
                           QStringLiteral("-r%1").arg(dpi), "-o", png, pdf});
    const QImage page(png);
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(page.width(), 210 / 25.4 * dpi, 1.5);
    EXPECT_NEAR(page.height(), 297 / 25.4 * dpi, 1.5);
    // Sentinels placed outside the page, so the first dark pixel sets every bound.
    int left = page.width(), right = -1, top = page.height(), bottom = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    const double pxPerMm = dpi / 25.4;
    // right + 1 - left is the ink width in pixels; at 100 / 25.4 ≈ 3.94 px per mm, 40 mm is about
    // 157.5 px.
    EXPECT_NEAR((right + 1 - left) / pxPerMm, 40.0, 0.6);
    EXPECT_NEAR((bottom + 1 - top) / pxPerMm, 40.0, 0.6);
    // The centre of the pixel span [left, right + 1) should sit at 105 mm across and 100 mm down.
    EXPECT_NEAR((left + right + 1) / 2.0 / pxPerMm, 105.0, 0.6);
    EXPECT_NEAR((top + bottom + 1) / 2.0 / pxPerMm, 100.0, 0.6);
}

} // namespace
} // namespace kelvane
