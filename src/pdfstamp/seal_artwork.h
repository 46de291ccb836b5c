#pragma once
// The seal as PDF content, ready to become a form XObject on any page: the traced outlines
// (the export library's curves) or the created raster. The stamper only places it.
//
//        +side/2  +-------------+
//                 |      y      |    content draws in millimetres with the origin at
//                 |      |      |    the seal's centre and y upward, inside the square
//                 |      +-- x  |    of side sideMm
//                 |             |
//        -side/2  +-------------+
#include "export/vector_art.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <vector>

namespace kelvane {

// An image the content draws by name ("/Im0 Do"). Fully transparent pixels are left out
// (a soft mask), so the page shows through the paper around the ink.
struct ArtworkImage {
    QByteArray name; // without the slash: "Im0"
    QImage image;
};

struct SealArtwork {
    double sideMm = 0;
    QByteArray content;
    std::vector<ArtworkImage> images;
    // Where the ink lies, in millimetres from the seal's centre with y downward (as the
    // upright seal is seen); empty: the whole square. A seal cut into slices across
    // pages shares out this width, not the paper around it.
    QRectF inkMm{};

    // Traced outlines only: no picture the page could lose sharpness to.
    bool isVector() const { return images.empty(); }
};

// The traced seal: each ink filled in its colour with the even-odd rule (holes stay holes
// on the page), at true size, centred on the origin. No image at all.
SealArtwork vectorSealArtwork(const VectorArt& art);

// The ink box, or the seal's square when the ink box is not known.
QRectF sealInkBoxMm(const SealArtwork& seal);

// The created raster drawn across the seal's square. Paper (pure white) becomes
// transparent, so the page's text stays readable under and around the seal.
SealArtwork rasterSealArtwork(const QImage& raster, double sideMm);

// The picture with its paper (pure white) fully transparent.
QImage withClearPaper(const QImage& picture);

// A number as PDF content writes it: fixed point, no exponent, no trailing zeros,
// never a locale's decimal comma.
QByteArray pdfNumber(double value);

} // namespace kelvane
