#include "export/art_numbers.h"
#include "export/path_operators.h"
#include "export/vector_writers.h"

#include <cmath>

namespace kelvane {

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr int kPointDecimals = 4;

// Short names keep the file small. The custom colour operators are Adobe's; where the
// interpreter lacks them (Ghostscript, a plain printer) they fall back to their CMYK
// stand-in, as Adobe's own prologs do.
constexpr const char* kProlog =
    "%%BeginProlog\n/m /moveto load def /l /lineto load def /c /curveto load def\n"
    "/h /closepath load def\n"
    "/findcmykcustomcolor where { pop } { /findcmykcustomcolor { 5 array astore } bind def }"
    " ifelse\n"
    "/setcustomcolor where { pop } {\n"
    "  /setcustomcolor { exch aload pop pop 4 { 4 index mul 4 1 roll } repeat setcmykcolor pop }"
    " bind def\n"
    "} ifelse\n%%EndProlog\n";

struct CustomColour {
    QByteArray name;
    Cmyk cmyk;
};

// The custom colours the page uses, in the order they are defined.
std::vector<CustomColour> customColours(const VectorArt& art) {
    std::vector<CustomColour> colours;
    if (art.spotInks)
        for (const InkShape& ink : art.inks)
            colours.push_back({inkName(ink.colour), cmykOf(ink.colour)});
    if (!art.cutLine.empty())
        colours.push_back({kCutContourName, kCutContourCmyk});
    if (!art.marks.lines.empty() || !art.marks.circles.empty())
        colours.push_back({kRegistrationName, kRegistrationCmyk});
    return colours;
}

void customColourComments(QByteArray& d, const std::vector<CustomColour>& colours) {
    if (colours.empty())
        return;
    d.append("%%DocumentCustomColors:");
    for (const CustomColour& c : colours)
        d.append(" (" + c.name + ")");
    d.append('\n');
    for (std::size_t i = 0; i < colours.size(); ++i) {
        d.append(i == 0 ? "%%CMYKCustomColor: " : "%%+ ");
        appendCmyk(d, colours[i].cmyk);
        d.append("(" + colours[i].name + ")\n");
    }
}

// "/NAME c m y k (NAME) findcmykcustomcolor def" for each, so the page sets them by name.
void customColourDefinitions(QByteArray& d, const std::vector<CustomColour>& colours) {
    for (const CustomColour& c : colours) {
        d.append("/" + c.name + ' ');
        appendCmyk(d, c.cmyk);
        d.append("(" + c.name + ") findcmykcustomcolor def\n");
    }
}

void strokeIn(QByteArray& d, const char* name, double widthMm) {
    d.append(name).append(" 1 setcustomcolor ");
    appendNumber(d, widthMm, kPointDecimals);
    d.append(" setlinewidth 1 setlinejoin newpath\n");
}

} // namespace

QByteArray epsDocument(const VectorArt& art) {
    const double wPt = art.widthMm * kPointsPerMm, hPt = art.heightMm * kPointsPerMm;
    const std::vector<CustomColour> colours = customColours(art);
    QByteArray d;
    d.reserve(1 << 20);
    d.append("%!PS-Adobe-3.0 EPSF-3.0\n%%Creator: Kelvane\n%%Title: Seal artwork\n");
    d.append("%%BoundingBox: 0 0 " + QByteArray::number(int(std::ceil(wPt))) + ' ' +
             QByteArray::number(int(std::ceil(hPt))) + '\n');
    d.append("%%HiResBoundingBox: 0 0 ");
    appendNumbers(d, kPointDecimals, wPt, hPt);
    d.append("\n");
    customColourComments(d, colours);
    d.append("%%LanguageLevel: 2\n%%Pages: 1\n%%EndComments\n");
    d.append(kProlog);
    d.append("%%Page: 1 1\ngsave\n");
    customColourDefinitions(d, colours);
    // The matrix turns millimetres with y down into points with y up, so the curves are
    // written as they are.
    d.append("0 ");
    appendNumber(d, hPt, kPointDecimals);
    d.append(" translate ");
    appendNumbers(d, kPointDecimals, kPointsPerMm, -kPointsPerMm);
    d.append("scale\n");
    for (const InkShape& ink : art.inks) {
        if (ink.empty())
            continue;
        if (art.spotInks) {
            d.append(inkName(ink.colour) + " 1 setcustomcolor\nnewpath\n");
        } else {
            appendRgb(d, ink.colour);
            d.append("setrgbcolor\nnewpath\n");
        }
        if (!ink.curves.empty()) {
            appendCurvePath(d, ink.curves);
            d.append("eofill\n");
        }
        for (const ArtFill& f : ink.fills) {
            d.append("newpath\n");
            appendCurvePath(d, f.curves);
            d.append(f.evenOdd ? "eofill\n" : "fill\n");
        }
    }
    if (!art.cutLine.empty()) {
        strokeIn(d, kCutContourName, kHairlineMm);
        appendCurvePath(d, art.cutLine);
        d.append("stroke\n");
    }
    if (!art.marks.lines.empty() || !art.marks.circles.empty()) {
        strokeIn(d, kRegistrationName, kMarkLineMm);
        appendLinePath(d, art.marks.lines);
        appendCurvePath(d, art.marks.circles);
        d.append("stroke\n");
    }
    d.append("grestore\nshowpage\n%%Trailer\n%%EOF\n");
    return d;
}

} // namespace kelvane
