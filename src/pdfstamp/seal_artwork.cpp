#include "pdfstamp/seal_artwork.h"

#include "export/path_operators.h"

#include <algorithm>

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

SealArtwork vectorSealArtwork(const VectorArt& art) {
    SealArtwork seal;
    seal.sideMm = std::max(art.widthMm, art.heightMm);
    // The curves run from the artwork's top-left corner with y down; the form draws from
    // the seal's centre with y up.
    seal.content =
        "1 0 0 -1 " + pdfNumber(-art.widthMm / 2) + ' ' + pdfNumber(art.heightMm / 2) + " cm\n";
    for (const InkShape& ink : art.inks)
        appendFilledInk(seal.content, ink, {"rg", "f*"});
    return seal;
}

QImage withClearPaper(const QImage& picture) {
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* p = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((p[x] & RGB_MASK) == kPaper)
                p[x] = 0;
    }
    return image;
}

SealArtwork rasterSealArtwork(const QImage& raster, double sideMm) {
    const QImage image = withClearPaper(raster);
    SealArtwork art;
    art.sideMm = sideMm;
    const QByteArray s = pdfNumber(sideMm), h = pdfNumber(-sideMm / 2);
    // An image fills the unit square; stretch it over the seal's square.
    art.content = "q " + s + " 0 0 " + s + " " + h + " " + h + " cm /Im0 Do Q\n";
    art.images.push_back({"Im0", image});
    return art;
}

} // namespace kelvane
