#include "app/vector_pictures.h"

#include "app/module_entries.h"

namespace kelvane {

namespace {

// A picture's ink within this squared RGB distance of a traced ink is that ink (the
// raster stores colours at 5-6-5 precision).
constexpr int kSameInkDistance = 3 * 8 * 8;

std::optional<LogoInk> inkOf(const QByteArray& original, int threshold) {
    if (original.isEmpty())
        return std::nullopt; // no need to load the logo module for a plain bitmap
    LogoInk ink;
    if (!readLogoInk(original, threshold, ink))
        return std::nullopt; // the bitmap drawn from it still stands
    return ink;
}

// The colour the raster holds for a picture printed in c: ANDed onto the near-white
// background, then stored at 5-6-5.
Colour rasterColour(Colour c) {
    return quantise565(c & kNearWhite);
}

int distance(Colour a, Colour b) {
    const int dr = redOf(a) - redOf(b), dg = greenOf(a) - greenOf(b), db = blueOf(a) - blueOf(b);
    return dr * dr + dg * dg + db * db;
}

InkShape& inkFor(VectorArt& art, Colour colour) {
    for (InkShape& ink : art.inks)
        if (distance(ink.colour, colour) <= kSameInkDistance)
            return ink;
    art.inks.push_back(InkShape{colour, {}, {}});
    return art.inks.back();
}

// The path's subpaths as closed curves, each point moved by map.
template <typename Map> std::vector<ArtCurve> curvesOf(const QPainterPath& path, Map map) {
    std::vector<ArtCurve> curves;
    auto close = [&] {
        if (curves.empty())
            return;
        ArtCurve& c = curves.back();
        const ArtPoint last = c.segments.empty() ? c.start : c.segments.back().end;
        if (last.x != c.start.x || last.y != c.start.y)
            c.segments.push_back({false, {}, {}, c.start});
        if (c.segments.empty())
            curves.pop_back();
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            close();
            curves.push_back(ArtCurve{map(e), {}});
        } else if (curves.empty()) {
            continue;
        } else if (e.isLineTo()) {
            curves.back().segments.push_back({false, {}, {}, map(e)});
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            curves.back().segments.push_back(
                {true, map(e), map(path.elementAt(i + 1)), map(path.elementAt(i + 2))});
            i += 2;
        }
    }
    close();
    return curves;
}

} // namespace

VectorPictures::VectorPictures(const SealDocument& doc) {
    const int threshold = 255 - doc.Controls.Brightness;
    for (int i = 1; i <= kCentrePictureCount; ++i) {
        const CentrePicture& pic = doc.CentrePictures[i];
        if (!pic.Shown)
            continue;
        // Black follows the ink colour, as the drawing has it.
        const Colour c = (pic.Colour == 0 && doc.InkColour != 0) ? doc.InkColour : pic.Colour;
        if (std::optional<LogoInk> ink = inkOf(pic.Vector, threshold))
            pictures_.push_back({i, c, std::move(*ink)});
    }
    if (doc.Controls.UseSubPicture && !doc.Controls.SubPicture.isNull())
        if (std::optional<LogoInk> ink = inkOf(doc.Controls.SubPictureVector, threshold))
            pictures_.push_back({RenderState::kSubPicturePlace, doc.InkColour, std::move(*ink)});
}

bool VectorPictures::empty() const {
    return pictures_.empty();
}

void VectorPictures::leaveOutOf(RenderState& state) const {
    for (const Picture& p : pictures_)
        state.PicturePlaces[std::size_t(p.place)].placeOnly = true;
}

void VectorPictures::addTo(VectorArt& art, const RenderState& state, double mmPerPixel,
                           InkColouring colouring) const {
    for (const Picture& p : pictures_) {
        const RenderState::PicturePlace& at = state.PicturePlaces[std::size_t(p.place)];
        if (!at.placed || at.width <= 0 || at.height <= 0)
            continue;
        // The bitmap is stretched over the whole box, so the logo's frame is too.
        const double left = at.left * mmPerPixel, top = at.top * mmPerPixel;
        const double sx = at.width * mmPerPixel / p.ink.size.width();
        const double sy = at.height * mmPerPixel / p.ink.size.height();
        auto map = [&](const QPointF& q) { return ArtPoint{left + q.x() * sx, top + q.y() * sy}; };
        const Colour colour = colouring == InkColouring::Black ? kBlack : rasterColour(p.colour);
        InkShape& ink = inkFor(art, colour);
        for (const QPainterPath& f : p.ink.fills)
            ink.fills.push_back({curvesOf(f, map), f.fillRule() == Qt::OddEvenFill});
    }
}

} // namespace kelvane
