#include "export/ink_tracing.h"
#include "test_helpers.h"
#include "traced_path.h"

#include <QPainter>
#include <QPainterPath>

namespace kelvane {
namespace {

// A seal-sized mask with enough ink to trace on two threads: a ring, a field of small
// squares, two squares that meet only at a corner (one piece of ink to potrace), and a
// "U" whose arms join only at the bottom, after each arm's first rows.
InkMask manyPieces() {
    constexpr int kSize = 1200;
    QImage img(kSize, kSize, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addEllipse(QPointF(600, 600), 590, 590);
    ring.addEllipse(QPointF(600, 600), 560, 560);
    p.drawPath(ring);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            p.drawRect(QRect(250 + x * 35, 250 + y * 35, 20, 20));
    p.drawRect(QRect(100, 590, 10, 10));
    p.drawRect(QRect(110, 600, 10, 10));
    QPainterPath u;
    u.addRect(QRectF(500, 60, 20, 150));
    u.addRect(QRectF(580, 60, 20, 150));
    u.addRect(QRectF(500, 190, 100, 20));
    p.drawPath(u.simplified());
    p.end();
    return inkMaskOf(img);
}

TEST(InkTracing, PiecesTracedApartMakeTheSameInk) {
    const InkMask mask = manyPieces();
    const std::vector<ArtCurve> curves = traceMask(mask, 1.0);
    // The ring's two edges, the 400 squares, the pair meeting at a corner, the "U".
    EXPECT_EQ(curves.size(), 2u + 400u + 1u + 1u);
    const QPainterPath path = test::tracedPath(curves);
    QImage back(mask.width, mask.height, QImage::Format_RGB32);
    back.fill(Qt::white);
    QPainter p(&back);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(path);
    p.end();
    const InkMask drawn = inkMaskOf(back);
    std::size_t differ = 0;
    for (std::size_t i = 0; i < mask.bits.size(); ++i)
        differ += mask.bits[i] != drawn.bits[i];
    EXPECT_LT(double(differ) / double(mask.count()), 0.01);
}

} // namespace
} // namespace kelvane
