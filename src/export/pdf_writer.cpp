#include "export/art_numbers.h"
#include "export/path_operators.h"
#include "export/vector_writers.h"

#include <cstdio>
#include <vector>

namespace kelvane {

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr int kPointDecimals = 4;

// The page's drawing: a matrix that turns millimetres with y down into points with y up,
// then each ink filled with the even-odd rule.
QByteArray contentStream(const VectorArt& art, double pageHeightMm, double leftMm, double topMm) {
    QByteArray d;
    d.reserve(1 << 20);
    appendNumbers(d, kPointDecimals, kPointsPerMm, 0, 0, -kPointsPerMm, leftMm * kPointsPerMm,
                  (pageHeightMm - topMm) * kPointsPerMm);
    d.append("cm\n");
    for (const InkShape& ink : art.inks)
        appendFilledInk(d, ink, {"rg", "f*"});
    return d;
}

// A PDF file: objects numbered from 1 in the order added, then the cross-reference
// table that points at each.
class PdfFile {
public:
    PdfFile() { out_.append("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"); }
    void addObject(const QByteArray& body) {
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
            std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", static_cast<long long>(off));
            out_.append(entry);
        }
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

QByteArray pdfDocument(const VectorArt& art, const PdfPlacement& placement) {
    const bool ownSize = placement.pageWidthMm <= 0 || placement.pageHeightMm <= 0;
    const double pageW = ownSize ? art.widthMm : placement.pageWidthMm;
    const double pageH = ownSize ? art.heightMm : placement.pageHeightMm;
    const double left = ownSize ? 0 : placement.centreXMm - art.widthMm / 2;
    const double top = ownSize ? 0 : placement.centreYMm - art.heightMm / 2;

    // zlib's stream without the four length bytes qCompress puts in front.
    const QByteArray packed = qCompress(contentStream(art, pageH, left, top), 6).mid(4);

    QByteArray mediaBox = "[0 0 ";
    appendNumbers(mediaBox, kPointDecimals, pageW * kPointsPerMm, pageH * kPointsPerMm);
    mediaBox.back() = ']';

    PdfFile pdf;
    pdf.addObject("<< /Type /Catalog /Pages 2 0 R >>");
    pdf.addObject("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    pdf.addObject("<< /Type /Page /Parent 2 0 R /MediaBox " + mediaBox +
                  " /Contents 4 0 R /Resources << >> >>");
    pdf.addObject("<< /Length " + QByteArray::number(packed.size()) +
                  " /Filter /FlateDecode >>\nstream\n" + packed + "\nendstream");
    pdf.addObject("<< /Producer (Kelvane) /Title (Seal artwork) >>");
    return pdf.finish();
}

} // namespace kelvane
