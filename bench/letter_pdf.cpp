/*
 * Builds a letter PDF with qpdf from raw objects: one Helvetica font object is made once and
 * shared by the resources of every page, each page gets its own content stream of text lines, and
 * the pages are appended in order before a single write to path.
 */
#include "letter_pdf.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace kelvane {

namespace {
constexpr int kLinesPerPage = 40;
} // namespace

void writeLetterPdf(const QString& path, int pages) {
    QPDF pdf;
    pdf.emptyPDF();
    QPDFObjectHandle font = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"));
    QPDFPageDocumentHelper helper(pdf);
    for (int n = 1; n <= pages; ++n) {
        // F1 is set at 11 pt with a 14 pt leading, starting from 60,780; each ' operator steps
        // down one line before it shows text, so the 40 lines fall from y 766 to y 220.
        std::string text = "BT /F1 11 Tf 14 TL 60 780 Td\n";
        for (int line = 0; line < kLinesPerPage; ++line)
            text += "(Page " + std::to_string(n) + ", line " + std::to_string(line) +
                    ": the quick brown fox jumps over the lazy dog) '\n";
        text += "ET\n";
        QPDFObjectHandle page = pdf.makeIndirectObject(QPDFObjectHandle::parse(
            "<< /Type /Page /MediaBox [0 0 595.28 841.89] /Resources << >> >>"));
        page.getKey("/Resources").replaceKey("/Font", QPDFObjectHandle::newDictionary());
        page.getKey("/Resources").getKey("/Font").replaceKey("/F1", font);
        page.replaceKey("/Contents", pdf.newStream(text));
        helper.addPage(QPDFPageObjectHelper(page), false);
    }
    QPDFWriter(pdf, path.toLocal8Bit().constData()).write();
}

} // namespace kelvane
