// A seal across the pages' edge: the strips at the edges of the pages, set side by side
// as the fanned pages show them, rebuild the seal drawn whole.
#include "pdf_fixtures.h"
#include "pdfstamp/across_pages.h"
#include "test_helpers.h"

#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <numeric>

namespace kelvane {
namespace {

using namespace test;

// Ten pixels to the millimetre: A4's sides and the strips fall on whole pixels.
constexpr int kDpi = 254;
constexpr int kPxPerMm = 10;
constexpr double kSealMm = 30;
constexpr int kPages = 5;
constexpr double kMinIoU = 0.98;

// A seal no slice of which looks like another, drawn in exact figures so that its ink
// box is the square: a frame, a band from the top-left to the bottom-right corner and a
// square off the centre.
SealArtwork lopsidedSeal() {
    SealArtwork seal;
    seal.sideMm = kSealMm;
    seal.inkMm = QRectF(-kSealMm / 2, -kSealMm / 2, kSealMm, kSealMm);
    seal.content = "0 0 1 rg -15 -15 30 30 re -13 -13 26 26 re f*\n"
                   "1 0 0 rg -15 12.5 m -12.5 15 l 15 -12.5 l 12.5 -15 l h f\n"
                   "0 0 1 rg 3 4 7 6 re f\n";
    return seal;
}

// The same seal as a picture, for --raster: its slices clip the picture.
SealArtwork lopsidedPicture() {
    constexpr int px = 300; // ten to the millimetre
    QImage image(px, px, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(0, 0, px, px, Qt::blue);
    p.fillRect(20, 20, px - 40, px - 40, Qt::white);
    p.setPen(QPen(Qt::red, 35));
    p.drawLine(0, 0, px, px);
    p.fillRect(180, 50, 70, 60, Qt::blue);
    p.end();
    return rasterSealArtwork(image, kSealMm);
}

bool inked(QRgb p) {
    return qGray(p) < 200;
}

double iou(const QImage& a, const QImage& b) {
    qint64 both = 0, either = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const bool ia = inked(a.pixel(x, y)), ib = inked(b.pixel(x, y));
            both += ia && ib;
            either += ia || ib;
        }
    return either ? double(both) / double(either) : 0;
}

struct EdgeCase {
    const char* name;
    PageEdge edge;
    int rotate;
    bool picture = false;
};

TEST(AcrossPages, StripsAtTheEdgeRebuildTheWholeSeal) {
    const SealArtwork traced = lopsidedSeal(), picture = lopsidedPicture();
    const int side = int(kSealMm) * kPxPerMm, strip = side / kPages;
    for (const EdgeCase& c :
         {EdgeCase{"right", PageEdge::Right, 0}, EdgeCase{"top", PageEdge::Top, 0},
          EdgeCase{"left of a page turned by Rotate 90", PageEdge::Left, 90},
          EdgeCase{"bottom", PageEdge::Bottom, 0},
          EdgeCase{"right, the picture", PageEdge::Right, 0, true}}) {
        SCOPED_TRACE(c.name);
        const SealArtwork& seal = c.picture ? picture : traced;
        QTemporaryDir dir;
        const QString input = dir.filePath("contract.pdf"), output = dir.filePath("sealed.pdf");
        writeTestPdf(input,
                     withPages(std::vector<TestPage>(kPages, TestPage{kA4Points, {}, c.rotate})));
        const PdfFacts facts = readPdfFacts(input);
        AcrossRequest r;
        r.pages = {1, 2, 3, 4, 5};
        r.pageGeometry = facts.pages;
        r.edge = c.edge;
        r.inkMm = sealInkBoxMm(seal);
        StampJob job;
        job.input = input;
        job.output = output;
        job.seals = acrossSeals(r);
        ASSERT_EQ(job.seals.size(), size_t(kPages));
        // The whole seal beside them on the last page, in the middle, for comparison.
        const QSizeF pageMm = visiblePageSizeMm(facts.pages[0]);
        job.seals.push_back({kPages, {pageMm.width() / 20, pageMm.height() / 20, 0}, std::nullopt});
        stampPdf(job, seal);

        const QSize pagePx = (pageMm * kPxPerMm).toSize();
        const bool vertical = c.edge == PageEdge::Right || c.edge == PageEdge::Left;
        const QRect whole(pagePx.width() / 2 - side / 2, pagePx.height() / 2 - side / 2, side,
                          side);
        const QImage reference = renderPage(output, kPages, kDpi, whole);
        QImage rebuilt(side, side, QImage::Format_RGB32);
        rebuilt.fill(Qt::white);
        QPainter p(&rebuilt);
        for (int page = 1; page <= kPages; ++page) {
            // The first page lies on top: at the left and top edges the later pages peek
            // out further, so their slices come first.
            const bool reversed = c.edge == PageEdge::Left || c.edge == PageEdge::Top;
            const int slot = reversed ? kPages - page : page - 1;
            const int at = c.edge == PageEdge::Right    ? pagePx.width() - strip
                           : c.edge == PageEdge::Bottom ? pagePx.height() - strip
                                                        : 0;
            const QRect region = vertical ? QRect(at, whole.top(), strip, side)
                                          : QRect(whole.left(), at, side, strip);
            const QImage part = renderPage(output, page, kDpi, region);
            p.drawImage(vertical ? QPoint(slot * strip, 0) : QPoint(0, slot * strip), part);
            // Nothing of the seal strays from the strip onto the rest of the page.
            const QRect inside =
                vertical ? region.translated(c.edge == PageEdge::Right ? -strip : strip, 0)
                         : region.translated(0, c.edge == PageEdge::Bottom ? -strip : strip);
            const QImage beside = renderPage(output, page, kDpi, inside);
            EXPECT_EQ(findSeal(beside).blue, QRectF()) << "page " << page;
        }
        p.end();
        EXPECT_GE(iou(rebuilt, reference), kMinIoU);
    }
}

TEST(AcrossPages, PagesBeyondTheSlicesMaxAreSealedInEvenGroups) {
    std::vector<int> pages(45);
    std::iota(pages.begin(), pages.end(), 1);
    const std::vector<std::vector<int>> groups = acrossGroups(pages, 20);
    ASSERT_EQ(groups.size(), 3u);
    for (const std::vector<int>& g : groups)
        EXPECT_EQ(g.size(), 15u);
    EXPECT_EQ(groups[1].front(), 16);
    EXPECT_EQ(acrossGroups({1, 2, 3}, 20).size(), 1u);
    EXPECT_THROW(acrossGroups(pages, 0), KelvaneError);
    EXPECT_THROW(parsePageEdge(QStringLiteral("middle")), KelvaneError);
}

} // namespace
} // namespace kelvane
