#pragma once
// Pictures opened from an SVG or a PDF, in production files: their own curves take the
// place of their bitmaps, exactly where the bitmaps are drawn.
#include "document/render_state.h"
#include "document/seal_document.h"
#include "export/ink_layers.h"
#include "export/vector_art.h"
#include "logo/logo_ink.h"

#include <optional>

namespace kelvane {

class VectorPictures {
public:
    // The shown pictures (centre pictures, the sub-picture in use) that keep an SVG or PDF
    // whose curves carry the whole picture. One that cannot be read or holds an embedded
    // bitmap stays a bitmap and is traced with the rest.
    explicit VectorPictures(const SealDocument& doc);
    VectorPictures() = default; // none: every picture is traced

    bool empty() const;
    // Marks them placed-only, so that a drawing with state leaves their bitmaps out.
    void leaveOutOf(RenderState& state) const;
    // Adds their curves to art, each in its colour, at the places the drawing found for
    // them (state after the drawing, mmPerPixel of its raster).
    void addTo(VectorArt& art, const RenderState& state, double mmPerPixel,
               InkColouring colouring) const;

private:
    struct Picture {
        int place = 0; // index of RenderState::PicturePlaces
        Colour colour = kBlack;
        LogoInk ink;
    };
    std::vector<Picture> pictures_;
};

} // namespace kelvane
