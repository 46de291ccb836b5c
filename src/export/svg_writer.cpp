#include "export/art_numbers.h"
#include "export/vector_writers.h"

#include <cstdio>

namespace kelvane {

namespace {

// 0.001 mm is far below what any engraver resolves.
constexpr int kMmDecimals = 3;

QByteArray hexColour(Colour c) {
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
    d.append('Z');
}

} // namespace

QByteArray svgDocument(const VectorArt& art) {
    QByteArray out;
    out.reserve(1 << 20);
    out.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"");
    appendNumber(out, art.widthMm, kMmDecimals);
    out.append("mm\" height=\"");
    appendNumber(out, art.heightMm, kMmDecimals);
    out.append("mm\" viewBox=\"0 0 ");
    appendNumber(out, art.widthMm, kMmDecimals);
    out.append(' ');
    appendNumber(out, art.heightMm, kMmDecimals);
    out.append("\">\n");
    for (const InkShape& ink : art.inks) {
        if (ink.curves.empty())
            continue;
        out.append("<path fill=\"" + hexColour(ink.colour) + "\" fill-rule=\"evenodd\" d=\"");
        for (const ArtCurve& c : ink.curves)
            appendCurve(out, c);
        out.append("\"/>\n");
    }
    out.append("</svg>\n");
    return out;
}

} // namespace kelvane
