#include "pdfstamp/seal_artwork.h"

namespace kelvane {

namespace {
// Enough for a thousandth of a micrometre in millimetre units and for matrix entries.
constexpr int kPdfNumberDecimals = 6;
constexpr QRgb kPaper = 0xFFFFFF;
} // namespace

QByteArray pdfNumber(double value) {
    QByteArray s = QByteArray::number(value, 'f', kPdfNumberDecimals);
    while (s.endsWith('0'))
        s.chop(1);
    if (s.endsWith('.'))
        s.chop(1);
    if (s == "-0")
        s = "0";
    return s;
}

SealArtwork rasterSealArtwork(const QImage& raster, double sideMm) {
    QImage image = raster.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* p = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((p[x] & RGB_MASK) == kPaper)
                p[x] = 0;
    }
    SealArtwork art;
    art.sideMm = sideMm;
    const QByteArray s = pdfNumber(sideMm), h = pdfNumber(-sideMm / 2);
    // An image fills the unit square; stretch it over the seal's square.
    art.content = "q " + s + " 0 0 " + s + " " + h + " " + h + " cm /Im0 Do Q\n";
    art.images.push_back({"Im0", image});
    return art;
}

} // namespace kelvane
