#pragma once
// The drawing surface of the seal: a raster with the handful of operations the drawing
// steps use (fills, aliased polygons and ellipses, pixel access, lines without their end
// point, rectangle copies with copy/AND/OR, stretched copies, flood fill).
//
// Pixels live in a 32-bit QImage (QImage::Format_RGB32) so that QPainter can draw text
// correctly, but a 16-bit canvas behaves as a 5-6-5 surface: every colour written is
// first cut to 5-6-5 (quantise565), so RGB(253, 253, 253) reads back as pure white.
// After painting into image() with a QPainter, call quantise() on the touched area.
#include "platform/colour.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <vector>

namespace kelvane {

enum class RasterOp { Copy, And, Or };

// "No colour" returned for pixels outside the canvas.
constexpr Colour kInvalidColour = 0xFFFFFFFFu;

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, bool highColour = true);

    // New size; the content becomes white.
    void setSize(int width, int height);
    // A canvas whose pixels are left unset, for a caller that paints every one of them
    // next (a drawing's background): filling it white first would write each page twice.
    static Canvas unpainted(int width, int height, bool highColour = true);
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    bool isNull() const { return image_.isNull(); }
    QRect rect() const { return image_.rect(); }

    // true: the 16-bit 5-6-5 surface; false: full 24-bit colour.
    bool highColour() const { return highColour_; }
    void setHighColour(bool on);

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    // Re-applies the 5-6-5 cut to the pixels in r (after painting with a QPainter).
    void quantise(const QRect& r);
    void quantise() { quantise(rect()); }
    // The colour the canvas stores for c.
    Colour stored(Colour c) const { return highColour_ ? quantise565(c) : (c & 0xFFFFFF); }

    void whiteness() { fill(kWhite); }
    void fill(Colour c);
    void fillRect(const QRect& r, Colour c);

    Colour pixel(int x, int y) const;
    void setPixel(int x, int y, Colour c);

    // A line from a to b; the end point b itself is not drawn.
    void line(QPoint a, QPoint b, Colour pen, int penWidth = 1);

    // Filled polygon (alternate rule, pixel centres) with a one-pixel outline in pen;
    // penWidth 0 draws no outline.
    void polygon(const QPoint* points, int count, Colour pen, Colour brush, int penWidth = 1);
    void polygon(const std::vector<QPoint>& points, Colour pen, Colour brush, int penWidth = 1) {
        polygon(points.data(), int(points.size()), pen, brush, penWidth);
    }
    // Filled ellipse inscribed in the box [left, right) x [top, bottom), outline penWidth
    // pixels wide in pen (0: none).
    void ellipse(int left, int top, int right, int bottom, Colour pen, Colour brush,
                 int penWidth = 1);

    // Filled ellipses inscribed in their boxes, drawn one over the other in order: the
    // same pixels as ellipse(box, colour, colour) for each, but a pixel that a later one
    // covers is painted only by that one (a frame's nested rings paint their inside once).
    struct EllipseFill {
        int left, top, right, bottom;
        Colour colour;
    };
    void filledEllipses(const std::vector<EllipseFill>& ellipses);

    // Copies srcRect of src onto dst with op. Rectangles of different sizes stretch by
    // dropping or repeating pixels (nearest neighbour).
    void copyRect(const QRect& dst, const QImage& src, const QRect& srcRect,
                  RasterOp op = RasterOp::Copy);
    void copyRect(const QRect& dst, const Canvas& src, const QRect& srcRect,
                  RasterOp op = RasterOp::Copy) {
        copyRect(dst, src.image(), srcRect, op);
    }

    // Fills the 4-connected area of the colour found at (x, y) with c.
    void floodFill(int x, int y, Colour c);

    // Raw row access for tight loops (32-bit 0xFFRRGGBB pixels).
    std::uint32_t* row(int y) { return reinterpret_cast<std::uint32_t*>(image_.scanLine(y)); }
    const std::uint32_t* row(int y) const {
        return reinterpret_cast<const std::uint32_t*>(image_.constScanLine(y));
    }

private:
    // The pixels of one drawing call, taken once: QImage::scanLine() checks for sharing on
    // every call, which shows in the cost of the many small polygons of a picture band.
    struct Surface {
        std::uint32_t* bits;
        qsizetype stride; // pixels per row
        int w, h;
        void span(int y, int x0, int x1, std::uint32_t argb) const; // [x0, x1] clipped
    };
    Surface surface();
    void hspan(int y, int x0, int x1, std::uint32_t argb); // [x0, x1] clipped
    static void lineOn(const Surface& s, QPoint a, QPoint b, std::uint32_t argb, int penWidth);

    QImage image_;
    bool highColour_ = true;
};

} // namespace kelvane
