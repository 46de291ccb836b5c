#pragma once
// The drawing surface of the seal: a raster with the handful of operations the drawing
// steps use (fills, aliased polygons and ellipses, pixel access, lines without their end
// point, rectangle copies with copy/AND/OR, stretched copies, flood fill).
//
// A high-colour canvas keeps its pixels as the 16-bit 5-6-5 words of the surface the
// drawing was made for (QImage::Format_RGB16): every colour written is cut to 5-6-5, so
// RGB(253, 253, 253) reads back as pure white, and a 2800 px seal takes 15.7 MB where a
// 32-bit copy took twice that. A full-colour canvas keeps 32-bit pixels (Format_RGB32).
// QPainter draws into image() in either form; on the 5-6-5 one it cuts colours the same
// way (the top bits of each channel).
#include "platform/colour.h"
#include "platform/pixel_codec.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <optional>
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

    // For painting with a QPainter and for reading as a picture; the size and format
    // stay the canvas's own (setImage takes in a picture of another form).
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    // The canvas becomes picture's size, each pixel the stored form of its colour.
    void setImage(const QImage& picture);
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
    // blank: the canvas holds only this colour, nothing having been drawn on it since it
    // was filled (a drawing's frame goes down first). A pixel that an ellipse would paint
    // in that very colour, and that no ellipse before it painted, already is what it would
    // become and is not written: a frame's white inside is not painted over the white
    // paper again (at 2800 px, most of the raster).
    void filledEllipses(const std::vector<EllipseFill>& ellipses,
                        std::optional<Colour> blank = std::nullopt);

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

    // The pixels for tight loops, taken once: QImage::scanLine() checks for sharing on
    // every call. Pixel is std::uint16_t (5-6-5) on a high-colour canvas, std::uint32_t
    // (0xFFRRGGBB) otherwise; visit() calls f with the Rows of the canvas's own kind, so a
    // loop written as a template on Pixel serves both.
    template <typename Pixel> struct Rows {
        Pixel* bits;
        qsizetype stride; // pixels per row
        int width, height;
        Pixel* row(int y) const { return bits + y * stride; }
    };
    template <typename F> decltype(auto) visit(F&& f) {
        if (highColour_)
            return f(rows<std::uint16_t>());
        return f(rows<std::uint32_t>());
    }
    template <typename F> decltype(auto) visit(F&& f) const {
        if (highColour_)
            return f(rows<const std::uint16_t>());
        return f(rows<const std::uint32_t>());
    }
    // One row of a canvas whose kind the caller knows.
    std::uint16_t* row565(int y) { return rows<std::uint16_t>().row(y); }
    const std::uint16_t* row565(int y) const { return rows<const std::uint16_t>().row(y); }
    std::uint32_t* row32(int y) { return rows<std::uint32_t>().row(y); }
    const std::uint32_t* row32(int y) const { return rows<const std::uint32_t>().row(y); }

private:
    template <typename Pixel> Rows<Pixel> rows() {
        if (image_.isNull())
            return {nullptr, 0, 0, 0};
        return {reinterpret_cast<Pixel*>(image_.bits()),
                image_.bytesPerLine() / qsizetype(sizeof(Pixel)), width(), height()};
    }
    template <typename Pixel> Rows<Pixel> rows() const {
        if (image_.isNull())
            return {nullptr, 0, 0, 0};
        return {reinterpret_cast<Pixel*>(image_.constBits()),
                image_.bytesPerLine() / qsizetype(sizeof(Pixel)), width(), height()};
    }
    QImage::Format format() const {
        return highColour_ ? QImage::Format_RGB16 : QImage::Format_RGB32;
    }

    QImage image_;
    bool highColour_ = true;
};

} // namespace kelvane
