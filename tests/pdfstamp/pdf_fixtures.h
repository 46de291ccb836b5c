#pragma once
// Small PDFs made with qpdf for the stamping tests, and the poppler tools that look at
// the results as a reader would.
#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace kelvane::test {

constexpr QRectF kA4Points(0, 0, 595.2756, 841.8898);

struct TestPage {
    QRectF media = kA4Points;
    std::optional<QRectF> crop;
    int rotate = 0;
};

struct TestPdf {
    std::vector<TestPage> pages{TestPage{}};
    // Encrypted when ownerPassword is set; userPassword empty opens without asking.
    std::string userPassword, ownerPassword;
    bool withSignature = false;
    // Pages painted green under their text, to see what shows through the seal.
    bool greenPages = false;
};

inline TestPdf withPages(std::vector<TestPage> pages) {
    TestPdf pdf;
    pdf.pages = std::move(pages);
    return pdf;
}

// Writes the PDF; every page carries the line "Kelvane test page N" in Helvetica.
void writeTestPdf(const QString& path, const TestPdf& plan);

// The seal used to measure placement: a blue square of the given side with a red bar
// across its top quarter, so that "upright" can be seen.
// As vector content and as a raster of rasterPx pixels.
QByteArray measuredSealContent(double sideMm);
QImage measuredSealRaster(int rasterPx);

// Runs a poppler tool; returns its standard output, fails the test when it fails.
QByteArray runTool(const QString& program, const QStringList& args);

// pdftoppm's picture of page n (from 1) at dpi, of the visible (crop) box as shown;
// only the part region (pixels of the whole picture) when that is given.
QImage renderPage(const QString& pdf, int page, int dpi, const QRect& region = QRect());

// Where the blue and red of the measured seal are in a rendered page, in pixels.
struct SealSighting {
    QRectF blue;         // bounding box of the seal's square
    QPointF redCentroid; // centre of the bar across its top
};
SealSighting findSeal(const QImage& page);

QByteArray fileBytes(const QString& path);

} // namespace kelvane::test
