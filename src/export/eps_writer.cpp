#include "export/art_numbers.h"
#include "export/vector_writers.h"

#include <cmath>

namespace kelvane {

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr int kMmDecimals = 3;
constexpr int kPointDecimals = 4;
constexpr int kColourDecimals = 4;

void appendPoint(QByteArray& d, const ArtPoint& p) {
    appendNumbers(d, kMmDecimals, p.x, p.y);
}

} // namespace

QByteArray epsDocument(const VectorArt& art) {
    const double wPt = art.widthMm * kPointsPerMm, hPt = art.heightMm * kPointsPerMm;
    QByteArray d;
    d.reserve(1 << 20);
    d.append("%!PS-Adobe-3.0 EPSF-3.0\n%%Creator: Kelvane\n%%Title: Seal artwork\n");
    d.append("%%BoundingBox: 0 0 " + QByteArray::number(int(std::ceil(wPt))) + ' ' +
             QByteArray::number(int(std::ceil(hPt))) + '\n');
    d.append("%%HiResBoundingBox: 0 0 ");
    appendNumbers(d, kPointDecimals, wPt, hPt);
    d.append("\n%%LanguageLevel: 2\n%%Pages: 1\n%%EndComments\n");
    // Short names keep the file small; the matrix turns millimetres with y down into
    // points with y up, so the curves are written as they are.
    d.append("%%BeginProlog\n/m /moveto load def /l /lineto load def /c /curveto load def\n"
             "/h /closepath load def\n%%EndProlog\n%%Page: 1 1\ngsave\n0 ");
    appendNumber(d, hPt, kPointDecimals);
    d.append(" translate ");
    appendNumbers(d, kPointDecimals, kPointsPerMm, -kPointsPerMm);
    d.append("scale\n");
    for (const InkShape& ink : art.inks) {
        if (ink.curves.empty())
            continue;
        appendNumbers(d, kColourDecimals, redOf(ink.colour) / 255.0, greenOf(ink.colour) / 255.0,
                      blueOf(ink.colour) / 255.0);
        d.append("setrgbcolor\nnewpath\n");
        for (const ArtCurve& c : ink.curves) {
            appendPoint(d, c.start);
            d.append("m\n");
            for (const ArtSegment& s : c.segments) {
                if (s.curved) {
                    appendPoint(d, s.c1);
                    appendPoint(d, s.c2);
                    appendPoint(d, s.end);
                    d.append("c\n");
                } else {
                    appendPoint(d, s.end);
                    d.append("l\n");
                }
            }
            d.append("h\n");
        }
        d.append("eofill\n");
    }
    d.append("grestore\nshowpage\n%%Trailer\n%%EOF\n");
    return d;
}

} // namespace kelvane
