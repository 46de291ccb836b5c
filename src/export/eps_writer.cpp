#include "export/art_numbers.h"
#include "export/path_operators.h"
#include "export/vector_writers.h"

#include <cmath>

namespace kelvane {

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr int kPointDecimals = 4;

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
    for (const InkShape& ink : art.inks)
        appendFilledInk(d, ink, {"setrgbcolor\nnewpath", "eofill"});
    d.append("grestore\nshowpage\n%%Trailer\n%%EOF\n");
    return d;
}

} // namespace kelvane
