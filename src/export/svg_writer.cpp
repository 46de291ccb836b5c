/*
 * Writes the vector art as SVG text, with one Inkscape layer group per non-empty ink, then one for
 * the cut line and one for the registration marks. Coordinates stay in millimetres with y down.
 * The viewBox spans the art's width and height in the same millimetres as the width and height
 * attributes, so one user unit is one millimetre and no flip is needed. appendCurve builds the d
 * data of each layer's paths.
 */
#include "export/art_numbers.h"
#include "export/vector_writers.h"

#include <cstdio>

namespace kelvane {

namespace {

// 0.001 mm is far below what any engraver resolves.
constexpr int kMmDecimals = 3;

QByteArray hexColour(Colour c) {
    // Eight bytes: the hash, six hex digits and the terminating null.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", redOf(c), greenOf(c), blueOf(c));
    return QByteArray(buf);
}

void appendPoint(QByteArray& d, const ArtPoint& p) {
    appendNumber(d, p.x, kMmDecimals);
    d.append(' ');
    appendNumber(d, p.y, kMmDecimals);
}

void appendCurve(QByteArray& d, const ArtCurve& curve) {
    // Command letters need no spaces around them, so the numbers follow them directly.
    d.append('M');
    appendPoint(d, curve.start);
    for (const ArtSegment& s : curve.segments) {
        if (s.curved) {
            d.append('C');
            appendPoint(d, s.c1);
            d.append(' ');
            appendPoint(d, s.c2);
            d.append(' ');
        } else {
            d.append('L');
        }
        appendPoint(d, s.end);
    }
    // Z closes each curve, so the curves in one path form separate subpaths for the fill rule.
    d.append('Z');
}

} // namespace

namespace {

// The colours cutting software and Inkscape show the cut line and the marks in.
constexpr const char* kCutLineRgb = "#ec008c";
constexpr const char* kMarksRgb = "#000000";
constexpr const char* kMarksLayer = "Registration";

void openLayer(QByteArray& out, const QByteArray& name) {
    out.append("<g id=\"" + name + "\" inkscape:groupmode=\"layer\" inkscape:label=\"" + name +
               "\">\n");
}

void appendFill(QByteArray& out, Colour colour, const std::vector<ArtCurve>& curves, bool evenOdd) {
    out.append("<path fill=\"" + hexColour(colour) + "\" fill-rule=\"" +
               (evenOdd ? "evenodd" : "nonzero") + "\" d=\"");
    for (const ArtCurve& c : curves)
        appendCurve(out, c);
    out.append("\"/>\n");
}

void appendStroke(QByteArray& out, const char* colour, double widthMm) {
    out.append("<path fill=\"none\" stroke=\"");
    out.append(colour);
    out.append("\" stroke-width=\"");
    appendNumber(out, widthMm, kMmDecimals);
    // The d attribute is left open; the caller appends the path data, the closing quote and the
    // end of the tag.
    out.append("\" d=\"");
}

} // namespace

QByteArray svgDocument(const VectorArt& art) {
    QByteArray out;
    out.reserve(1 << 20);
    out.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" "
               "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" "
               "version=\"1.1\" width=\"");
    appendNumber(out, art.widthMm, kMmDecimals);
    out.append("mm\" height=\"");
    appendNumber(out, art.heightMm, kMmDecimals);
    out.append("mm\" viewBox=\"0 0 ");
    appendNumber(out, art.widthMm, kMmDecimals);
    out.append(' ');
    appendNumber(out, art.heightMm, kMmDecimals);
    out.append("\">\n");
    for (const InkShape& ink : art.inks) {
        if (ink.empty())
            continue;
        // The layer's id and label are both the ink's name.
        openLayer(out, inkName(ink.colour));
        if (!ink.curves.empty())
            appendFill(out, ink.colour, ink.curves, true);
        for (const ArtFill& f : ink.fills)
            appendFill(out, ink.colour, f.curves, f.evenOdd);
        out.append("</g>\n");
    }
    if (!art.cutLine.empty()) {
        openLayer(out, kCutContourName);
        appendStroke(out, kCutLineRgb, kHairlineMm);
        for (const ArtCurve& c : art.cutLine)
            appendCurve(out, c);
        out.append("\"/>\n</g>\n");
    }
    if (!art.marks.lines.empty() || !art.marks.circles.empty()) {
        openLayer(out, kMarksLayer);
        appendStroke(out, kMarksRgb, kMarkLineMm);
        for (const ArtLine& l : art.marks.lines) {
            // Each mark line is a subpath of its own within the one stroked path.
            out.append('M');
            appendPoint(out, l.from);
            out.append('L');
            appendPoint(out, l.to);
        }
        for (const ArtCurve& c : art.marks.circles)
            appendCurve(out, c);
        out.append("\"/>\n</g>\n");
    }
    out.append("</svg>\n");
    return out;
}

} // namespace kelvane
