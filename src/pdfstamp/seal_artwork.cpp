/*
 * Builds the seal's PDF drawing from either vector curves or a raster picture, together with the
 * box its ink covers. pdfNumber writes every number as a short PDF operand. Vector art is flipped
 * into a y-up frame centred on the seal and filled ink by ink. Raster art has its white paper made
 * transparent and is stretched over the seal's square as image Im0. Both ink boxes are in
 * millimetres from the seal's centre, y down.
 */
#include "pdfstamp/seal_artwork.h"

#include "export/path_operators.h"

#include <algorithm>

namespace kelvane {

namespace {
// Enough for a thousandth of a micrometre in millimetre units and for matrix entries.
constexpr int kPdfNumberDecimals = 6;
constexpr QRgb kPaper = 0xFFFFFF;
} // namespace

QByteArray pdfNumber(double value) {
    QByteArray s = QByteArray::number(value, 'f', kPdfNumberDecimals);
    while (s.endsWith('0'))
        s.chop(1);
    if (s.endsWith('.'))
        s.chop(1);
    if (s == "-0")
        s = "0";
    return s;
}

namespace {

// The curves' points and control points bound the curves (a Bezier stays within them).
QRectF curvesBox(const VectorArt& art) {
    // Starts inverted, with left at the width and right at 0, so any point narrows it. With no
    // points the check below returns an empty box.
    double left = art.widthMm, top = art.heightMm, right = 0, bottom = 0;
    auto take = [&](const ArtPoint& p) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    };
    for (const InkShape& ink : art.inks)
        for (const ArtCurve& curve : ink.curves) {
            take(curve.start);
            for (const ArtSegment& s : curve.segments) {
                if (s.curved)
                    take(s.c1), take(s.c2);
                take(s.end);
            }
        }
    if (right <= left || bottom <= top)
        return {};
    // Shifted by half the artwork so the box is measured from the seal's centre. For example,
    // 0..40 mm across becomes -20..20.
    return QRectF(QPointF(left, top), QPointF(right, bottom))
        .translated(-art.widthMm / 2, -art.heightMm / 2);
}

QRectF opaqueBox(const QImage& image, double sideMm) {
    // right stays -1 when no pixel has any alpha, which is the empty case tested below.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(p[x]) != 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    }
    if (right < 0)
        return {};
    // Millimetres per pixel come from the longer side: 200 px across 40 mm gives 0.2 mm each. The
    // last pixel's box ends at right + 1.
    const double mmPerPx = sideMm / std::max(image.width(), image.height());
    return QRectF(QPointF(left * mmPerPx, top * mmPerPx),
                  QPointF((right + 1) * mmPerPx, (bottom + 1) * mmPerPx))
        .translated(-sideMm / 2, -sideMm / 2);
}

} // namespace

QRectF sealInkBoxMm(const SealArtwork& seal) {
    // An empty ink box, from no curves or a fully clear image, falls back to the whole seal square
    // around the centre.
    if (!seal.inkMm.isEmpty())
        return seal.inkMm;
    return {-seal.sideMm / 2, -seal.sideMm / 2, seal.sideMm, seal.sideMm};
}

SealArtwork vectorSealArtwork(const VectorArt& art) {
    SealArtwork seal;
    seal.sideMm = std::max(art.widthMm, art.heightMm);
    seal.inkMm = curvesBox(art);
    // The curves run from the artwork's top-left corner with y down; the form draws from
    // the seal's centre with y up.
    seal.content =
        "1 0 0 -1 " + pdfNumber(-art.widthMm / 2) + ' ' + pdfNumber(art.heightMm / 2) + " cm\n";
    for (const InkShape& ink : art.inks)
        appendFilledInk(seal.content, ink, {"rg", "f*"});
    return seal;
}

QImage withClearPaper(const QImage& picture) {
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* p = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((p[x] & RGB_MASK) == kPaper)
                p[x] = 0;
    }
    return image;
}

SealArtwork rasterSealArtwork(const QImage& raster, double sideMm) {
    const QImage image = withClearPaper(raster);
    SealArtwork art;
    art.sideMm = sideMm;
    // h is the square's lower-left corner, so the unit image lands centred on the seal's origin.
    const QByteArray s = pdfNumber(sideMm), h = pdfNumber(-sideMm / 2);
    // An image fills the unit square; stretch it over the seal's square.
    art.content = "q " + s + " 0 0 " + s + " " + h + " " + h + " cm /Im0 Do Q\n";
    art.inkMm = opaqueBox(image, sideMm);
    art.images.push_back({"Im0", image});
    return art;
}

} // namespace kelvane
