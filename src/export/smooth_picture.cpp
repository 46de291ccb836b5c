#include "export/smooth_picture.h"

#include "export/area_coverage.h"
#include "export/ink_layers.h"
#include "export/ink_tracing.h"
#include "platform/errors.h"

#include <QCoreApplication>
#include <algorithm>

namespace kelvane {

namespace {

// Curves are drawn as polygons this close to them, in pixels of the picture.
constexpr double kFlatteningPixels = 0.05;
// Rows whose coverage is worked out at once: a 10000 px picture needs no coverage grid
// of 400 MB.
constexpr int kBandRows = 256;
constexpr int kFull = 255;

std::vector<std::vector<ArtPoint>> polygonsOf(const std::vector<ArtCurve>& curves) {
    std::vector<std::vector<ArtPoint>> polygons;
    polygons.reserve(curves.size());
    for (const ArtCurve& c : curves)
        polygons.push_back(flattenCurve(c, kFlatteningPixels));
    return polygons;
}

// Calls take(band, coverage) for each band of rows of the picture.
template <typename Take>
void forEachBand(const std::vector<std::vector<ArtPoint>>& polygons, int size, Take take) {
    std::vector<float> cover;
    for (int top = 0; top < size; top += kBandRows) {
        const CoverageBand band{size, top, std::min(kBandRows, size - top)};
        polygonCoverage(polygons, band, cover);
        take(band, cover);
    }
}

// A seal of one ink: the share of each pixel the ink covers, as a byte, is the index into
// a palette of the ink blended into the paper (or over clear paper, the ink with that
// much opacity): a quarter of the memory and no colour search when written.
QImage oneInkPicture(const InkShape& ink, const SmoothPictureRequest& r) {
    QImage picture(r.size, r.size, QImage::Format_Indexed8);
    QList<QRgb> palette;
    const int red = redOf(ink.colour), green = greenOf(ink.colour), blue = blueOf(ink.colour);
    for (int a = 0; a <= kFull; ++a) {
        auto blend = [&](int c) { return (c * a + kFull * (kFull - a) + kFull / 2) / kFull; };
        palette.append(r.transparentPaper ? qRgba(red, green, blue, a)
                                          : qRgb(blend(red), blend(green), blend(blue)));
    }
    picture.setColorTable(palette);
    forEachBand(polygonsOf(ink.curves), r.size,
                [&](const CoverageBand& band, const std::vector<float>& cover) {
                    for (int y = 0; y < band.rows; ++y) {
                        const float* c = cover.data() + std::size_t(y) * r.size;
                        uchar* out = picture.scanLine(band.top + y);
                        for (int x = 0; x < r.size; ++x)
                            out[x] = uchar(c[x] * kFull + 0.5f);
                    }
                });
    return picture;
}

// Several inks, each laid over what is under it in the order of the drawing's layers.
QImage manyInkPicture(const std::vector<InkShape>& inks, const SmoothPictureRequest& r) {
    QImage out(r.size, r.size, QImage::Format_ARGB32_Premultiplied);
    out.fill(r.transparentPaper ? Qt::transparent : Qt::white);
    for (const InkShape& ink : inks) {
        const float red = float(redOf(ink.colour)), green = float(greenOf(ink.colour)),
                    blue = float(blueOf(ink.colour));
        forEachBand(polygonsOf(ink.curves), r.size,
                    [&](const CoverageBand& band, const std::vector<float>& cover) {
                        for (int y = 0; y < band.rows; ++y) {
                            const float* c = cover.data() + std::size_t(y) * r.size;
                            auto* p = reinterpret_cast<QRgb*>(out.scanLine(band.top + y));
                            for (int x = 0; x < r.size; ++x) {
                                const float a = c[x], keep = 1 - a;
                                if (a <= 0)
                                    continue;
                                p[x] = qRgba(int(red * a + qRed(p[x]) * keep + 0.5f),
                                             int(green * a + qGreen(p[x]) * keep + 0.5f),
                                             int(blue * a + qBlue(p[x]) * keep + 0.5f),
                                             int(kFull * a + qAlpha(p[x]) * keep + 0.5f));
                            }
                        }
                    });
    }
    return out.convertToFormat(r.transparentPaper ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

} // namespace

QImage smoothSealImage(const QImage& raster, const SmoothPictureRequest& request) {
    if (request.size < kMinSmoothSize || request.size > kMaxSmoothSize)
        throw KelvaneError(
            QCoreApplication::translate("kelvane::SmoothPicture",
                                        "A smooth picture is from %1 to %2 pixels wide, not %3")
                .arg(kMinSmoothSize)
                .arg(kMaxSmoothSize)
                .arg(request.size));
    std::vector<InkShape> inks;
    if (!raster.isNull() && raster.width() > 0) {
        // Traced straight into the picture's pixels; every speck of ink is kept, since a
        // picture shows what the raster holds.
        const double scale = double(request.size) / raster.width();
        for (const InkLayer& layer : splitByInk(raster, InkColouring::AsDesigned))
            inks.push_back(
                InkShape{layer.colour, traceMask(layer.mask, scale, TraceDetail::EverySpeck)});
    }
    QImage picture =
        inks.size() == 1 ? oneInkPicture(inks.front(), request) : manyInkPicture(inks, request);
    if (request.shapeSizeMm > 0) {
        const int dotsPerMetre = qRound(request.size * 1000.0 / request.shapeSizeMm);
        picture.setDotsPerMeterX(dotsPerMetre);
        picture.setDotsPerMeterY(dotsPerMetre);
    }
    return picture;
}

} // namespace kelvane
