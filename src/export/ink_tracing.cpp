#include "export/ink_tracing.h"

#include "platform/errors.h"

#include <potracelib.h>

#include <QCoreApplication>
#include <climits>
#include <memory>

namespace kelvane {

namespace {

constexpr int kWordBits = int(sizeof(potrace_word) * CHAR_BIT);
// Ink areas of at most this many pixels are noise of the effects, not artwork.
constexpr int kSpeckPixels = 2;

// potrace's own bitmap of the mask: bits packed into words, leftmost pixel in the most
// significant bit. Row y of the mask is potrace's row y, so its curves keep the raster's
// y-down orientation.
class PotraceBitmap {
public:
    explicit PotraceBitmap(const InkMask& mask) {
        bm_.w = mask.width;
        bm_.h = mask.height;
        bm_.dy = (mask.width + kWordBits - 1) / kWordBits;
        words_.assign(std::size_t(bm_.dy) * std::size_t(mask.height), 0);
        bm_.map = words_.data();
        for (int y = 0; y < mask.height; ++y) {
            const std::uint8_t* src = mask.row(y);
            potrace_word* dst = words_.data() + std::size_t(y) * bm_.dy;
            for (int x = 0; x < mask.width; ++x)
                if (src[x])
                    dst[x / kWordBits] |= potrace_word(1) << (kWordBits - 1 - x % kWordBits);
        }
    }
    const potrace_bitmap_t* get() const { return &bm_; }

private:
    potrace_bitmap_t bm_{};
    std::vector<potrace_word> words_;
};

struct ParamDeleter {
    void operator()(potrace_param_t* p) const { potrace_param_free(p); }
};
struct StateDeleter {
    void operator()(potrace_state_t* s) const { potrace_state_free(s); }
};

ArtPoint scaled(const potrace_dpoint_t& p, double s) {
    return {p.x * s, p.y * s};
}

ArtCurve curveOf(const potrace_curve_t& c, double s) {
    ArtCurve out;
    if (c.n <= 0)
        return out;
    out.start = scaled(c.c[c.n - 1][2], s);
    out.segments.reserve(std::size_t(c.n) * 2);
    for (int i = 0; i < c.n; ++i) {
        if (c.tag[i] == POTRACE_CORNER) {
            out.segments.push_back({false, {}, {}, scaled(c.c[i][1], s)});
            out.segments.push_back({false, {}, {}, scaled(c.c[i][2], s)});
        } else {
            out.segments.push_back(
                {true, scaled(c.c[i][0], s), scaled(c.c[i][1], s), scaled(c.c[i][2], s)});
        }
    }
    return out;
}

} // namespace

std::vector<ArtCurve> traceMask(const InkMask& mask, double mmPerPixel, TraceDetail detail) {
    std::vector<ArtCurve> curves;
    if (mask.width <= 0 || mask.height <= 0)
        return curves;
    std::unique_ptr<potrace_param_t, ParamDeleter> param(potrace_param_default());
    if (!param)
        throw KelvaneError(QCoreApplication::translate("kelvane::InkTracing",
                                                       "Out of memory while tracing the seal"));
    param->turdsize = detail == TraceDetail::DropSpecks ? kSpeckPixels : 0;
    const PotraceBitmap bitmap(mask);
    std::unique_ptr<potrace_state_t, StateDeleter> state(potrace_trace(param.get(), bitmap.get()));
    if (!state || state->status != POTRACE_STATUS_OK)
        throw KelvaneError(QCoreApplication::translate(
            "kelvane::InkTracing", "The seal could not be traced (out of memory)"));
    for (const potrace_path_t* p = state->plist; p; p = p->next)
        curves.push_back(curveOf(p->curve, mmPerPixel));
    return curves;
}

VectorArt traceSeal(const QImage& raster, const TraceRequest& request) {
    VectorArt art;
    if (raster.isNull() || raster.width() <= 0)
        return art;
    const double mmPerPixel = request.shapeSizeMm / raster.width();
    art.widthMm = request.shapeSizeMm;
    art.heightMm = raster.height() * mmPerPixel;
    for (const InkLayer& layer : splitByInk(raster, request.colouring))
        art.inks.push_back(InkShape{layer.colour, traceMask(layer.mask, mmPerPixel)});
    return art;
}

} // namespace kelvane
