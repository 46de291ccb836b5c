/*
 * Builds a one-page PDF of the vector art as bytes. contentStream draws the inks, cut line and
 * marks in millimetres under a matrix that turns them into points. colourSpaces declares the
 * separations that drawing selects by resource name, so both must name the same resources under
 * the same conditions. pdfDocument compresses the drawing and hands five objects to PdfFile in a
 * fixed order, because the objects refer to each other by the numbers that order gives them.
 */
#include "export/art_numbers.h"
#include "export/path_operators.h"
#include "export/vector_writers.h"

#include <cstdio>
#include <vector>

namespace kelvane {

namespace {

// 72 points to the inch over 25.4 mm to the inch: 10 mm is about 28.35 points.
constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr int kPointDecimals = 4;

// A separation's tint transform: paper at tint 0, the alternative colour at tint 1.
QByteArray separation(const QByteArray& name, bool cmyk, const QByteArray& full) {
    // Tint 0 is the paper: no ink in CMYK, white in RGB.
    const QByteArray none = cmyk ? "[0 0 0 0]" : "[1 1 1]";
    // full comes from appendRgb or appendCmyk, which end in a space, and trimmed drops it before
    // the closing bracket.
    return "[/Separation /" + name + (cmyk ? " /DeviceCMYK" : " /DeviceRGB") +
           " << /FunctionType 2 /Domain [0 1] /C0 " + none + " /C1 [" + full.trimmed() +
           "] /N 1 >>]";
}

QByteArray cmykSeparation(const QByteArray& name, const Cmyk& cmyk) {
    QByteArray full;
    appendCmyk(full, cmyk);
    return separation(name, true, full);
}

// Resource names of the page's colour spaces.
QByteArray inkResource(std::size_t i) {
    return "Ink" + QByteArray::number(qsizetype(i + 1));
}
constexpr const char* kCutResource = "Cut";
constexpr const char* kMarksResource = "Reg";

QByteArray colourSpaces(const VectorArt& art) {
    QByteArray spaces;
    // Ink separations are declared only with spotInks; otherwise contentStream sets each ink's RGB
    // colour directly.
    if (art.spotInks)
        for (std::size_t i = 0; i < art.inks.size(); ++i) {
            QByteArray rgbFull;
            appendRgb(rgbFull, art.inks[i].colour);
            spaces += "/" + inkResource(i) + " " +
                      separation(inkName(art.inks[i].colour), false, rgbFull) + "\n";
        }
    if (!art.cutLine.empty())
        spaces += QByteArray("/") + kCutResource + " " +
                  cmykSeparation(kCutContourName, kCutContourCmyk) + "\n";
    if (!art.marks.lines.empty() || !art.marks.circles.empty())
        spaces += QByteArray("/") + kMarksResource + " " +
                  cmykSeparation(kRegistrationName, kRegistrationCmyk) + "\n";
    // A page with no spot inks, cut line or marks still gets an empty resource dictionary.
    return spaces.isEmpty() ? QByteArray("<< >>") : "<< /ColorSpace << " + spaces + ">> >>";
}

void strokeIn(QByteArray& d, const char* resource, double widthMm) {
    // Selects the separation as the stroke colour at full tint, then sets the width in points and
    // round line joins.
    d.append('/').append(resource).append(" CS 1 SCN ");
    appendNumber(d, widthMm, kPointDecimals);
    d.append(" w 1 j\n");
}

// The page's drawing: a matrix that turns millimetres with y down into points with y up,
// each ink filled with the even-odd rule, then the cut line and the marks stroked.
QByteArray contentStream(const VectorArt& art) {
    QByteArray d;
    d.reserve(1 << 20);
    // The matrix [k 0 0 -k 0 hk] sends x mm to x·k points and y mm to (h − y)·k points, so y 0
    // lands at the top of the page.
    appendNumbers(d, kPointDecimals, kPointsPerMm, 0, 0, -kPointsPerMm, 0,
                  art.heightMm * kPointsPerMm);
    d.append("cm\n");
    for (std::size_t i = 0; i < art.inks.size(); ++i) {
        const InkShape& ink = art.inks[i];
        if (ink.empty())
            continue;
        if (art.spotInks) {
            d.append("/" + inkResource(i) + " cs 1 scn\n");
        } else {
            appendRgb(d, ink.colour);
            d.append("rg\n");
        }
        if (!ink.curves.empty()) {
            appendCurvePath(d, ink.curves);
            d.append("f*\n");
        }
        for (const ArtFill& f : ink.fills) {
            appendCurvePath(d, f.curves);
            d.append(f.evenOdd ? "f*\n" : "f\n");
        }
    }
    if (!art.cutLine.empty()) {
        strokeIn(d, kCutResource, kHairlineMm);
        appendCurvePath(d, art.cutLine);
        d.append("S\n");
    }
    if (!art.marks.lines.empty() || !art.marks.circles.empty()) {
        strokeIn(d, kMarksResource, kMarkLineMm);
        appendLinePath(d, art.marks.lines);
        appendCurvePath(d, art.marks.circles);
        d.append("S\n");
    }
    return d;
}

// A box of the page in PDF's points, y up.
QByteArray pdfBox(const ArtBox& b, double pageHeightMm) {
    QByteArray box = "[";
    appendNumbers(box, kPointDecimals, b.left * kPointsPerMm,
                  (pageHeightMm - b.bottom) * kPointsPerMm, b.right * kPointsPerMm,
                  (pageHeightMm - b.top) * kPointsPerMm);
    // appendNumbers leaves a space after the last number, and the bracket takes its place. The y
    // values swap top and bottom: a bottom of 10 on a 100 mm page becomes 90 mm, about 255.12
    // points.
    box.back() = ']';
    return box;
}

// A PDF file: objects numbered from 1 in the order added, then the cross-reference
// table that points at each.
class PdfFile {
public:
    PdfFile() { out_.append("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"); }
    void addObject(const QByteArray& body) {
        // The offset is taken before the object header, because the cross-reference table points
        // at the byte where the object starts.
        offsets_.push_back(out_.size());
        out_.append(QByteArray::number(qsizetype(offsets_.size())) + " 0 obj\n");
        out_.append(body);
        out_.append("\nendobj\n");
    }
    QByteArray finish() {
        const qsizetype xref = out_.size();
        out_.append("xref\n0 " + QByteArray::number(qsizetype(offsets_.size() + 1)) + "\n");
        out_.append("0000000000 65535 f \n");
        char entry[24];
        for (qsizetype off : offsets_) {
            // Each entry is exactly 20 bytes: a ten-digit offset, a space, a five-digit
            // generation, a space, n, a space and a newline.
            std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", static_cast<long long>(off));
            out_.append(entry);
        }
        // The catalog is taken to be object 1 and the info object to be the last one added, so
        // pdfDocument must add them first and last.
        out_.append("trailer\n<< /Size " + QByteArray::number(qsizetype(offsets_.size() + 1)) +
                    " /Root 1 0 R /Info " + QByteArray::number(qsizetype(offsets_.size())) +
                    " 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n");
        return out_;
    }

private:
    QByteArray out_;
    std::vector<qsizetype> offsets_;
};

} // namespace

QByteArray pdfDocument(const VectorArt& art) {
    // zlib's stream without the four length bytes qCompress puts in front.
    const QByteArray packed = qCompress(contentStream(art), 6).mid(4);
    QByteArray boxes = "/MediaBox " + pdfBox({0, 0, art.widthMm, art.heightMm}, art.heightMm);
    if (!art.marks.trimBox.isEmpty())
        boxes += " /BleedBox " + pdfBox(art.marks.bleedBox, art.heightMm) + " /TrimBox " +
                 pdfBox(art.marks.trimBox, art.heightMm);

    PdfFile pdf;
    // Object numbers follow the order of these calls: 1 catalog, 2 pages, 3 page, 4 content, 5
    // info, matching the references written inside them.
    pdf.addObject("<< /Type /Catalog /Pages 2 0 R >>");
    pdf.addObject("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    pdf.addObject("<< /Type /Page /Parent 2 0 R " + boxes + " /Contents 4 0 R /Resources " +
                  colourSpaces(art) + " >>");
    pdf.addObject("<< /Length " + QByteArray::number(packed.size()) +
                  " /Filter /FlateDecode >>\nstream\n" + packed + "\nendstream");
    pdf.addObject("<< /Producer (Kelvane) /Title (Seal artwork) >>");
    return pdf.finish();
}

} // namespace kelvane
