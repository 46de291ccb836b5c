// The stamped page as a reader draws it: the seal where the user placed it, at its true
// size and upright as the page is seen; the page's own text and content untouched.
#include "export/ink_tracing.h"
#include "pdf_fixtures.h"
#include "pdfstamp/pdf_stamper.h"
#include "test_helpers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <set>

namespace kelvane {
namespace {

using namespace test;

constexpr int kDpi = 600;
constexpr double kPxPerMm = kDpi / 25.4;
constexpr double kSealMm = 30;
constexpr double kPlaceTolMm = 0.2, kSizeTolMm = 0.1;
constexpr int kRasterPx = 1000;

// The measured seal traced as the stamp traces a design: outlines of each ink.
SealArtwork vectorSeal() {
    static const SealArtwork traced = vectorSealArtwork(
        traceSeal(measuredSealRaster(kRasterPx), TraceRequest{kSealMm, InkColouring::AsDesigned}));
    return traced;
}
SealArtwork rasterSeal() {
    return rasterSealArtwork(measuredSealRaster(kRasterPx), kSealMm);
}

struct PlacementCase {
    const char* name;
    TestPage page;
    SealPlacement place;
};

const PlacementCase kPlacements[] = {
    {"upright A4", {}, {10.5, 10, 0}},
    {"Rotate 90", {kA4Points, std::nullopt, 90}, {6, 4.5, 0}},
    {"Rotate 45 (shown unturned)", {kA4Points, std::nullopt, 45}, {10.5, 10, 0}},
    {"crop box", {kA4Points, QRectF(100, 200, 300, 400), 0}, {3, 5, 0}},
    {"crop box and Rotate 270", {kA4Points, QRectF(100, 200, 300, 400), 270}, {5, 3, 0}},
};

class PdfStamping : public testing::Test {
protected:
    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir_;
};

void expectSealAt(const QString& pdf, int page, const SealPlacement& place, double angle) {
    // Only the neighbourhood of the place is drawn: a whole page at 600 dpi is 35 million
    // pixels. It is wide enough to show a seal that missed its place by far.
    const double reachPx = kSealMm * kPxPerMm;
    const QPoint at(qRound(place.xCm * 10 * kPxPerMm - reachPx),
                    qRound(place.yCm * 10 * kPxPerMm - reachPx));
    const QRect region(at, QSize(qRound(2 * reachPx), qRound(2 * reachPx)));
    SealSighting seen = findSeal(renderPage(pdf, page, kDpi, region));
    seen.blue.translate(at);
    seen.redCentroid += at;
    const QPointF centre = seen.blue.center() / kPxPerMm;
    EXPECT_NEAR_POINT(centre.x(), centre.y(), place.xCm * 10, place.yCm * 10, kPlaceTolMm);
    EXPECT_NEAR(seen.blue.width() / kPxPerMm, kSealMm, kSizeTolMm);
    EXPECT_NEAR(seen.blue.height() / kPxPerMm, kSealMm, kSizeTolMm);
    // The red bar across the seal's top lies toward the top of the page as seen (or
    // toward the right after a quarter turn clockwise).
    const QPointF bar = seen.redCentroid / kPxPerMm - centre;
    const double reach = kSealMm * 3 / 8;
    if (angle == 0)
        EXPECT_NEAR_POINT(bar.x(), bar.y(), 0.0, -reach, kPlaceTolMm);
    else
        EXPECT_NEAR_POINT(bar.x(), bar.y(), reach, 0.0, kPlaceTolMm);
}

TEST_F(PdfStamping, SealIsCentredAtThePlaceAtTrueSizeAndUprightAsSeen) {
    for (const PlacementCase& c : kPlacements) {
        for (bool vector : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.name << (vector ? " vector" : " raster"));
            writeTestPdf(path("in.pdf"), withPages({c.page}));
            const StampJob job{path("in.pdf"), path("out.pdf"), {1}, c.place};
            stampPdf(job, vector ? vectorSeal() : rasterSeal());
            expectSealAt(path("out.pdf"), 1, c.place, 0);
        }
    }
}

TEST_F(PdfStamping, AngleTurnsTheSealClockwiseAsSeen) {
    writeTestPdf(path("in.pdf"), withPages({TestPage{kA4Points, std::nullopt, 90}}));
    const SealPlacement place{7, 8, 90};
    stampPdf({path("in.pdf"), path("out.pdf"), {1}, place}, vectorSeal());
    expectSealAt(path("out.pdf"), 1, place, 90);
}

TEST_F(PdfStamping, PageTextAndContentStreamsStayAsTheyWere) {
    writeTestPdf(path("in.pdf"), withPages(std::vector<TestPage>(3)));
    const QByteArray input = fileBytes(path("in.pdf"));
    stampPdf({path("in.pdf"), path("out.pdf"), {1, 3}, {4, 24, 0}}, vectorSeal());
    EXPECT_EQ(fileBytes(path("in.pdf")), input);

    const auto text = [](const QString& pdf) {
        return runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    };
    EXPECT_TRUE(text(path("out.pdf")).contains("Kelvane test page 3"));
    EXPECT_EQ(text(path("out.pdf")), text(path("in.pdf")));

    QPDF before, after;
    const QByteArray beforeName = path("in.pdf").toLocal8Bit();
    const QByteArray afterName = path("out.pdf").toLocal8Bit();
    before.processFile(beforeName.constData());
    after.processFile(afterName.constData());
    auto beforePages = QPDFPageDocumentHelper(before).getAllPages();
    auto afterPages = QPDFPageDocumentHelper(after).getAllPages();
    for (size_t i = 0; i < beforePages.size(); ++i) {
        const auto original =
            beforePages[i].getObjectHandle().getKey("/Contents").getRawStreamData();
        QPDFObjectHandle contents = afterPages[i].getObjectHandle().getKey("/Contents");
        const bool stamped = i != 1;
        ASSERT_EQ(contents.isArray(), stamped) << i;
        // Stamped: [q] [the page's own stream] [Q and the seal].
        QPDFObjectHandle own = stamped ? contents.getArrayItem(1) : contents;
        EXPECT_EQ(own.getRawStreamData()->getSize(), original->getSize());
        EXPECT_EQ(0, memcmp(own.getRawStreamData()->getBuffer(), original->getBuffer(),
                            original->getSize()));
    }
    // The unstamped page looks exactly as before: no seal anywhere on it.
    EXPECT_TRUE(findSeal(renderPage(path("out.pdf"), 2, 72)).blue.isEmpty());
}

TEST_F(PdfStamping, VectorSealAddsNoImageRasterSealOneMaskedImage) {
    writeTestPdf(path("in.pdf"), withPages(std::vector<TestPage>(2)));
    const auto images = [](const QString& pdf) {
        // pdfimages -list: two heading lines, then one line per image drawn.
        return runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                   .trimmed()
                   .split('\n')
                   .size() -
               2;
    };
    ASSERT_EQ(images(path("in.pdf")), 0);
    stampPdf({path("in.pdf"), path("vector.pdf"), {1, 2}, {10, 10, 0}}, vectorSeal());
    EXPECT_EQ(images(path("vector.pdf")), 0);
    stampPdf({path("in.pdf"), path("raster.pdf"), {1, 2}, {10, 10, 0}}, rasterSeal());
    // On each page the picture and its soft mask (the transparent paper).
    EXPECT_EQ(images(path("raster.pdf")), 4);
}

TEST_F(PdfStamping, PaperAndHolesLetThePageShowThrough) {
    TestPdf green;
    green.greenPages = true;
    writeTestPdf(path("in.pdf"), green);
    for (bool vector : {true, false}) {
        SCOPED_TRACE(vector ? "vector" : "raster");
        stampPdf({path("in.pdf"), path("out.pdf"), {1}, {10, 10, 0}},
                 vector ? vectorSeal() : rasterSeal());
        const QImage page = renderPage(path("out.pdf"), 1, 72);
        // The paper in the seal's middle (a hole in the traced ink) shows the green page.
        const int centre = qRound(100 / 25.4 * 72);
        EXPECT_EQ(page.pixel(centre, centre) & RGB_MASK, 0x00FF00u);
        // The ink multiplies with the page: blue ink on green paper leaves no light.
        const QRgb ink = page.pixel(centre, centre + qRound(kSealMm / 4 / 25.4 * 72));
        EXPECT_TRUE(qBlue(ink) < 16 && qRed(ink) < 16 && qGreen(ink) < 16) << std::hex << ink;
    }
}

// As under a real imprint, the page's text stays legible under the ink: each page's line
// "Kelvane test page 1" starts 100 pt from the left, its baseline 150 pt from the top.
TEST_F(PdfStamping, PageTextStaysLegibleUnderTheInk) {
    writeTestPdf(path("in.pdf"), TestPdf{});
    constexpr int dpi = 150;
    const double pxPerCm = dpi / 2.54;
    const SealPlacement place{6.0, 5.0, 0};
    // The seal's ink below its red bar, away from the hole in its middle.
    const QRect underInk(qRound((place.xCm - 1.4) * pxPerCm), qRound((place.yCm - 0.4) * pxPerCm),
                         qRound(0.8 * pxPerCm), qRound(0.6 * pxPerCm));
    for (bool vector : {true, false}) {
        SCOPED_TRACE(vector ? "vector" : "raster");
        stampPdf({path("in.pdf"), path("out.pdf"), {1}, place},
                 vector ? vectorSeal() : rasterSeal());
        const QImage page = renderPage(path("out.pdf"), 1, dpi, underInk);
        int dark = 0, blue = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QRgb c = page.pixel(x, y);
                dark += qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60;
                blue += qBlue(c) > 200 && qRed(c) < 60;
            }
        EXPECT_GT(dark, 20) << "the text's strokes show through the ink";
        EXPECT_GT(blue, page.width() * page.height() / 3) << "the region is under the ink";
    }
}

TEST_F(PdfStamping, EveryPageOfALongDocument) {
    writeTestPdf(path("in.pdf"), withPages(std::vector<TestPage>(12)));
    const StampResult r = stampPdf(
        {path("in.pdf"), path("out.pdf"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {10, 10, 0}},
        vectorSeal());
    EXPECT_EQ(r.pagesStamped, 12);
    for (int page : {1, 12})
        EXPECT_FALSE(findSeal(renderPage(path("out.pdf"), page, 72)).blue.isEmpty()) << page;
    // One seal in the file, drawn by every page: the file grows by the seal once.
    QPDF out;
    const QByteArray name = path("out.pdf").toLocal8Bit();
    out.processFile(name.constData());
    std::set<QPDFObjGen> forms;
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(out).getAllPages())
        for (auto& [name, object] : page.getFormXObjects())
            forms.insert(object.getObjGen());
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_NE(forms.begin()->getObj(), 0); // an object of the file, not a missing entry
}

} // namespace
} // namespace kelvane
