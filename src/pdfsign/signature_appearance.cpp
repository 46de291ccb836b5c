#include "pdfsign/signature_appearance.h"

#include "pdfstamp/seal_form.h"

#include <QFont>
#include <QPainterPath>
#include <algorithm>

namespace kelvane {

namespace {

// The label's letters are 2.5 mm high, as a small print line; lines 1.3 times apart.
constexpr double kLabelEmMm = 3.0;
constexpr double kLineSpacing = 1.3;
constexpr double kLabelGapMm = 2.0;
// Outlines are taken from a font this many pixels high and scaled to the label's size.
constexpr int kOutlinePixels = 100;
constexpr const char* kLabelFont = "DejaVu Sans";

QByteArray matrixText(const PdfMatrix& m) {
    return pdfNumber(m.a) + ' ' + pdfNumber(m.b) + ' ' + pdfNumber(m.c) + ' ' + pdfNumber(m.d) +
           ' ' + pdfNumber(m.e) + ' ' + pdfNumber(m.f) + " cm\n";
}

QPointF mapped(const PdfMatrix& m, QPointF p) {
    return {m.a * p.x() + m.c * p.y() + m.e, m.b * p.x() + m.d * p.y() + m.f};
}

// The bounding box in user space of a rectangle drawn in millimetres through m.
QRectF mappedBounds(const PdfMatrix& m, const QRectF& mm) {
    const QPointF corners[] = {mapped(m, mm.topLeft()), mapped(m, mm.topRight()),
                               mapped(m, mm.bottomLeft()), mapped(m, mm.bottomRight())};
    double x0 = corners[0].x(), x1 = x0, y0 = corners[0].y(), y1 = y0;
    for (const QPointF& c : corners) {
        x0 = std::min(x0, c.x());
        x1 = std::max(x1, c.x());
        y0 = std::min(y0, c.y());
        y1 = std::max(y1, c.y());
    }
    return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

void appendPath(QByteArray& d, const QPainterPath& path, double scale, QPointF shift) {
    auto point = [&](QPointF p) {
        return pdfNumber(p.x() * scale + shift.x()) + ' ' + pdfNumber(-p.y() * scale + shift.y());
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            d += point(e) + " m\n";
        } else if (e.isLineTo()) {
            d += point(e) + " l\n";
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            d += point(e) + ' ' + point(path.elementAt(i + 1)) + ' ' +
                 point(path.elementAt(i + 2)) + " c\n";
            i += 2;
        }
    }
}

} // namespace

LabelDrawing labelDrawing(const QStringList& lines) {
    LabelDrawing out;
    if (lines.isEmpty())
        return out;
    QFont font(QString::fromLatin1(kLabelFont));
    font.setPixelSize(kOutlinePixels);
    const double scale = kLabelEmMm / kOutlinePixels;
    out.content = "0 0 0 rg\n";
    for (int i = 0; i < lines.size(); ++i) {
        QPainterPath path;
        path.addText(QPointF(0, 0), font, lines[i]);
        const QPointF shift(0, -i * kLabelEmMm * kLineSpacing);
        appendPath(out.content, path, scale, shift);
        const QRectF b = path.boundingRect();
        out.boundsMm |= QRectF(b.left() * scale + shift.x(), -b.bottom() * scale + shift.y(),
                               b.width() * scale, b.height() * scale);
    }
    // Letters overlap where a glyph's strokes cross; the nonzero rule keeps them solid.
    out.content += "f\n";
    return out;
}

SignatureAppearance makeSignatureAppearance(QPDF& pdf, const AppearanceRequest& request) {
    const SealArtwork& seal = *request.seal;
    const PdfMatrix onPage = sealMatrix(request.page, request.place);
    const double h = seal.sideMm / 2;
    QRectF drawnMm(-h, -h, seal.sideMm, seal.sideMm);
    QByteArray content = "q " + matrixText(onPage) + "/Seal Do\n";
    if (!request.label.isEmpty()) {
        const LabelDrawing label = labelDrawing(request.label);
        // The label's block is centred on the seal's middle, beside its right edge.
        const QPointF at(h + kLabelGapMm, -label.boundsMm.center().y());
        content +=
            "1 0 0 1 " + pdfNumber(at.x()) + ' ' + pdfNumber(at.y()) + " cm\n" + label.content;
        drawnMm |= label.boundsMm.translated(at);
    }
    content += "Q\n";
    SignatureAppearance out;
    out.rect = mappedBounds(onPage, drawnMm);

    // The form draws in the page's user space moved so that the rectangle's corner is
    // its origin: the appearance lands on the page unscaled.
    PdfMatrix local = onPage;
    local.e -= out.rect.left();
    local.f -= out.rect.top();
    content.replace(matrixText(onPage), matrixText(local));

    QPDFObjectHandle xobjects = QPDFObjectHandle::newDictionary();
    xobjects.replaceKey("/Seal", makeSealForm(pdf, seal));
    QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
    resources.replaceKey("/XObject", xobjects);
    QPDFObjectHandle dict = QPDFObjectHandle::newDictionary();
    dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
    dict.replaceKey(
        "/BBox", QPDFObjectHandle::newFromRectangle({0, 0, out.rect.width(), out.rect.height()}));
    dict.replaceKey("/Resources", resources);
    out.form = newFlateStream(pdf, content, dict);
    return out;
}

} // namespace kelvane
