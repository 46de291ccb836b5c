/*
 * Opens a PDF with Poppler once and draws its pages on request as antialiased images, numbered
 * from 1 as the user counts them.
 */
#include "pdfstamp/pdf_page_images.h"

#include "platform/errors.h"

#include <poppler-qt6.h>

#include <QCoreApplication>

namespace kelvane {

// A locked document is refused like one that failed to load, so the other members can rely on
// doc_.
PdfPageImages::PdfPageImages(const QString& path) : doc_(Poppler::Document::load(path)) {
    if (!doc_ || doc_->isLocked())
        throw FileError(
            QCoreApplication::translate("kelvane::PdfPageImages", "Cannot show the pages of %1")
                .arg(path));
    doc_->setRenderHint(Poppler::Document::Antialiasing);
    doc_->setRenderHint(Poppler::Document::TextAntialiasing);
}

PdfPageImages::~PdfPageImages() = default;

int PdfPageImages::pageCount() const {
    return doc_->numPages();
}

QImage PdfPageImages::pageImage(int page, double dpi) const {
    // Poppler counts pages from 0. When it returns no page, a null QImage comes back.
    const std::unique_ptr<Poppler::Page> p = doc_->page(page - 1);
    return p ? p->renderToImage(dpi, dpi) : QImage();
}

} // namespace kelvane
