#pragma once
// Pictures of a PDF's pages as a reader shows them (crop box, page rotation applied), for
// choosing where the seal goes. Drawn by Poppler.
#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

namespace Poppler {
class Document;
}

namespace kelvane {

class PdfPageImages {
public:
    // Throws FileError when Poppler cannot open path (qpdf's reading gives the reasons).
    explicit PdfPageImages(const QString& path);
    ~PdfPageImages();

    int pageCount() const;
    // Page n (from 1) drawn at dpi, white paper.
    QImage pageImage(int page, double dpi) const;

private:
    std::unique_ptr<Poppler::Document> doc_;
};

} // namespace kelvane
