#include "app/production_export.h"

#include "app/design_drawing.h"
#include "app/length_text.h"
#include "app/vector_pictures.h"
#include "contour/contour_outline.h"
#include "export/bilevel_files.h"
#include "export/ink_negative.h"
#include "export/ink_tracing.h"
#include "export/production_files.h"
#include "platform/errors.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace kelvane {

namespace {

// The sheet of the "A4" page choice.
constexpr double kA4WidthMm = 210.0, kA4HeightMm = 297.0;
constexpr double kMmPerCm = 10.0;
// A seal whose outline reaches beyond its shape size is drawn on a larger square at the
// usual pixels per millimetre, up to this many pixels across (about 62 MB), beyond that
// coarser but whole.
constexpr int kMaxWholeDrawingSize = 4200;
// Curves are traced from the seal drawn at this many pixels per millimetre (1270 dpi),
// or at the whole drawing's when that is coarser: potrace's smooth curves keep within
// about 0.04 mm of the 2800-pixel drawing of a 40 mm seal, far inside what an engraver
// holds, in half the time.
constexpr double kTracePixelsPerMm = 50.0;
// Ink this many pixels beyond the outline's box is the seal's too (a created seal turned
// by its effects): the page grows to hold it rather than cut it.
constexpr double kInkBeyondOutlinePx = 1.5;

// The design's shape size changed for as long as the object lives, so that the drawing
// lands on a larger square at the same millimetres.
class ShapeSizeOverride {
public:
    ShapeSizeOverride(SealDocument& doc, int sizeMm) : doc_(doc), saved_(doc.ShapeSize) {
        doc.ShapeSize = sizeMm;
    }
    ~ShapeSizeOverride() { doc_.ShapeSize = saved_; }
    ShapeSizeOverride(const ShapeSizeOverride&) = delete;
    ShapeSizeOverride& operator=(const ShapeSizeOverride&) = delete;

private:
    SealDocument& doc_;
    std::int32_t saved_;
};

// The seal as drawn for the file: the raster, the square it stands for and the outline on
// that square (millimetres from its top-left corner).
struct SealDrawing {
    QImage raster;
    int squareMm = 0;
    std::vector<ArtPoint> outline;
    double mmPerPixel() const { return double(squareMm) / raster.width(); }
};

std::vector<ArtPoint> outlineFromCentre(const SealDocument& doc) {
    std::vector<ArtPoint> out;
    for (const MmPoint& p : contourOutline(doc))
        out.push_back({p.x, p.y});
    return out;
}

// The whole millimetres of the square that holds the outline: the shape size, or more.
int squareHolding(const SealDocument& doc, const std::vector<ArtPoint>& outline) {
    double reach = 0;
    for (const ArtPoint& p : outline)
        reach = std::max({reach, std::abs(p.x), std::abs(p.y)});
    return std::max(doc.ShapeSize, int(std::ceil(2 * reach - 1e-9)));
}

int wholeDrawingSize(const SealDocument& doc, int squareMm) {
    return std::min(kMaxWholeDrawingSize,
                    int(std::lround(double(kMaxDrawingSize) * squareMm / doc.ShapeSize)));
}

int traceDrawingSize(const SealDocument& doc, int squareMm) {
    const int traced = int(std::lround(kTracePixelsPerMm * squareMm));
    return std::min(wholeDrawingSize(doc, squareMm), std::max(kMinDrawingSize, traced));
}

// The square the seal is drawn on; a created seal has only its shape size and is refused
// when its outline reaches beyond it, since the drawing was cut there.
int drawingSquare(const SealDocument& doc, const ProductionRequest& r,
                  const std::vector<ArtPoint>& outline) {
    const int square = squareHolding(doc, outline);
    if (r.created && square > doc.ShapeSize)
        throw KelvaneError(
            QCoreApplication::translate(
                "kelvane::ProductionExport",
                "The seal's outline reaches beyond its shape size (%1 mm), so the created "
                "seal is cut off; export the design, or set the shape size to %2 mm")
                .arg(doc.ShapeSize)
                .arg(square));
    return square;
}

QImage drawnOnSquare(SealDocument& doc, int squareMm, int sizePx, RenderState& state) {
    ShapeSizeOverride larger(doc, squareMm);
    return drawDesign(doc, sizePx, state).image();
}

// The created seal, or the design drawn at sizeFor(square) pixels with state, with the
// negative made when asked.
template <typename SizeFor>
SealDrawing sealDrawing(SealDocument& doc, const ProductionRequest& r, SizeFor sizeFor,
                        RenderState& state) {
    SealDrawing d;
    const std::vector<ArtPoint> outline = outlineFromCentre(doc);
    d.squareMm = drawingSquare(doc, r, outline);
    d.raster =
        r.created ? r.created->image() : drawnOnSquare(doc, d.squareMm, sizeFor(d.squareMm), state);
    for (const ArtPoint& p : outline)
        d.outline.push_back({p.x + d.squareMm / 2.0, p.y + d.squareMm / 2.0});
    if (r.negative) {
        std::vector<ArtPoint> outlinePx;
        for (const ArtPoint& p : d.outline)
            outlinePx.push_back({p.x / d.mmPerPixel(), p.y / d.mmPerPixel()});
        std::vector<InkLayer> inks = splitByInk(d.raster, r.colouring);
        const Colour ink = inks.empty() ? kBlack : inks.front().colour;
        d.raster = negativeInside(d.raster, outlinePx, ink);
    }
    return d;
}

// The ink's pixel box in millimetres, or an empty box for a raster without ink.
template <typename Pixel, typename IsPaper>
ArtBox inkBoxOf(const QImage& img, double mmPerPixel, IsPaper isPaper) {
    const int w = img.width(), h = img.height();
    int left = w, right = -1, top = h, bottom = -1;
    // Each row is read from its ends inward to its first ink: the paper around the seal.
    for (int y = 0; y < h; ++y) {
        const auto* p = reinterpret_cast<const Pixel*>(img.constScanLine(y));
        int first = 0;
        while (first < w && isPaper(p[first]))
            ++first;
        if (first == w)
            continue;
        int last = w - 1;
        while (isPaper(p[last]))
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0)
        return {};
    return {left * mmPerPixel, top * mmPerPixel, (right + 1) * mmPerPixel,
            (bottom + 1) * mmPerPixel};
}

ArtBox inkBox(const QImage& raster, double mmPerPixel) {
    // The drawing's own pixels, 5-6-5 or 32-bit, are read as they are; anything else is
    // converted.
    if (raster.format() == QImage::Format_RGB16)
        return inkBoxOf<std::uint16_t>(raster, mmPerPixel,
                                       [](std::uint16_t p) { return p == 0xFFFF; });
    const bool ownPixels =
        raster.format() == QImage::Format_RGB32 || raster.format() == QImage::Format_ARGB32;
    const QImage img = ownPixels ? raster : raster.convertToFormat(QImage::Format_ARGB32);
    return inkBoxOf<std::uint32_t>(img, mmPerPixel,
                                   [](std::uint32_t p) { return isPaperPixel(p); });
}

// What the seal covers on its square: its outline's box, grown to hold any ink beyond.
ArtBox sealBox(const SealDrawing& d) {
    const ArtBox outline = boxOfPoints(d.outline);
    const ArtBox ink = inkBox(d.raster, d.mmPerPixel());
    if (outline.isEmpty() || ink.isEmpty())
        return unitedBox(outline, ink);
    const double slack = kInkBeyondOutlinePx * d.mmPerPixel();
    const bool inside = ink.left >= outline.left - slack && ink.top >= outline.top - slack &&
                        ink.right <= outline.right + slack && ink.bottom <= outline.bottom + slack;
    return inside ? outline : unitedBox(outline, ink);
}

PageLayout pageLayout(const SealDocument& doc, const ProductionRequest& r, ArtFormat format) {
    PageLayout l;
    l.marginMm = r.marginMm;
    l.mirror = r.mirror;
    l.cutLineMm = r.cutLineMm;
    l.marks = r.marks;
    l.fit = r.page == ArtPageChoice::Square ? PageFit::Square : PageFit::Outline;
    if (r.page == ArtPageChoice::A4 && format == ArtFormat::Pdf) {
        l.fit = PageFit::Sheet;
        l.sheetWidthMm = kA4WidthMm;
        l.sheetHeightMm = kA4HeightMm;
        l.sheetCentreMm = {doc.SheetPlaceX * kMmPerCm, doc.SheetPlaceY * kMmPerCm};
    }
    return l;
}

void checkRequest(const ProductionRequest& r, ArtFormat format) {
    if (!(r.marginMm >= 0 && r.marginMm <= kMaxMarginMm))
        throw KelvaneError(QCoreApplication::translate("kelvane::ProductionExport",
                                                       "--margin must be from 0 to %1 mm, not %2")
                               .arg(kMaxMarginMm)
                               .arg(r.marginMm));
    if (r.cutLineMm && !(*r.cutLineMm >= 0 && *r.cutLineMm <= kMaxCutLineMm))
        throw KelvaneError(QCoreApplication::translate("kelvane::ProductionExport",
                                                       "--cut-line must be from 0 to %1 mm, not %2")
                               .arg(kMaxCutLineMm)
                               .arg(*r.cutLineMm));
    if (!isVectorFormat(format) && (r.cutLineMm || r.marks))
        throw KelvaneError(QCoreApplication::translate(
            "kelvane::ProductionExport", "a cut line and marks need a vector file (.svg, .pdf, "
                                         ".eps or .dxf)"));
    if (!isVectorFormat(format) && (r.dpi < kMinArtDpi || r.dpi > kMaxArtDpi))
        throw KelvaneError(QCoreApplication::translate("kelvane::ProductionExport",
                                                       "--dpi must be from %1 to %2, not %3")
                               .arg(kMinArtDpi)
                               .arg(kMaxArtDpi)
                               .arg(r.dpi));
}

// The part of mask from (left, top), width x height pixels; what lies outside the mask is
// paper.
InkMask cropped(const InkMask& mask, int left, int top, int width, int height) {
    InkMask out(width, height);
    for (int y = std::max(0, -top); y < height && top + y < mask.height; ++y) {
        const std::uint8_t* src = mask.row(top + y);
        std::uint8_t* dst = out.row(y);
        for (int x = std::max(0, -left); x < width && left + x < mask.width; ++x)
            dst[x] = src[left + x];
    }
    return out;
}

void mirrored(InkMask& mask) {
    for (int y = 0; y < mask.height; ++y)
        std::reverse(mask.row(y), mask.row(y) + mask.width);
}

QString writeBilevel(SealDocument& doc, const ProductionRequest& r, ArtFormat format) {
    const double pxPerMm = r.dpi / 25.4;
    RenderState state;
    const SealDrawing d = sealDrawing(
        doc, r,
        [&](int square) {
            const int want = pixelsForSize(square, r.dpi), whole = wholeDrawingSize(doc, square);
            return want >= kMinDrawingSize && want <= whole ? want : whole;
        },
        state);
    const int squarePx = pixelsForSize(d.squareMm, r.dpi);
    InkMask mask = inkMaskOf(d.raster);
    if (mask.width != squarePx)
        mask = scaleMaskByArea(mask, squarePx);
    const ArtBox trim = trimBoxOf(sealBox(d), d.squareMm, pageLayout(doc, r, format));
    const int left = int(std::lround(trim.left * pxPerMm)),
              top = int(std::lround(trim.top * pxPerMm));
    // The canvas is as many pixels as its millimetres take at the resolution.
    mask = cropped(mask, left, top, pixelsForSize(trim.width(), r.dpi),
                   pixelsForSize(trim.height(), r.dpi));
    if (r.mirror)
        mirrored(mask);
    saveBilevelArt(mask, format, r.dpi, r.output);
    return QCoreApplication::translate("kelvane::ProductionExport",
                                       "Wrote %1 (%2 x %3 px, 1 bit, %4 dpi)")
        .arg(r.output)
        .arg(mask.width)
        .arg(mask.height)
        .arg(r.dpi);
}

QString writeVector(SealDocument& doc, const ProductionRequest& r, ArtFormat format) {
    // Pictures opened from SVG or PDF come as their own curves; a created seal holds their
    // bitmaps already, and a negative cuts them out of the ink, so both trace them.
    const VectorPictures pictures =
        r.created || r.negative ? VectorPictures() : VectorPictures(doc);
    RenderState state;
    pictures.leaveOutOf(state);
    const SealDrawing d = sealDrawing(
        doc, r, [&](int square) { return traceDrawingSize(doc, square); }, state);
    VectorArt art = traceSeal(d.raster, TraceRequest{double(d.squareMm), r.colouring});
    pictures.addTo(art, state, d.mmPerPixel(), r.colouring);
    art.spotInks = r.spotInks;
    layOutPage(art, d.outline, sealBox(d), pageLayout(doc, r, format));
    saveVectorArt(art, format, r.output);
    std::size_t curves = 0;
    for (const InkShape& ink : art.inks) {
        curves += ink.curves.size();
        for (const ArtFill& f : ink.fills)
            curves += f.curves.size();
    }
    return QCoreApplication::translate("kelvane::ProductionExport",
                                       "Wrote %1 (%2 x %3 mm, %4 ink(s), %5 curves)")
        .arg(r.output, millimetreText(art.widthMm), millimetreText(art.heightMm))
        .arg(art.inks.size())
        .arg(curves);
}

} // namespace

QString exportForProduction(SealDocument& doc, const ProductionRequest& request) {
    const ArtFormat format = artFormatOf(request.output);
    checkRequest(request, format);
    return isVectorFormat(format) ? writeVector(doc, request, format)
                                  : writeBilevel(doc, request, format);
}

} // namespace kelvane
