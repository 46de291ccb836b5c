#pragma once
// Production artwork of a design, for `kelvane export` and "Export for production...":
// the seal traced into curves at true size (SVG, PDF, EPS, DXF) or a one-bit picture at
// a chosen resolution (TIFF Group 4, PNG), by the output file's extension, on a page
// fitted to the seal's outline.
#include "document/seal_document.h"
#include "export/art_page.h"
#include "export/ink_layers.h"
#include "platform/canvas.h"

#include <QString>
#include <optional>

namespace kelvane {

// Resolutions a one-bit file may be asked for.
constexpr int kMinArtDpi = 72;
constexpr int kMaxArtDpi = 4800;
constexpr int kDefaultArtDpi = 1200;

enum class ArtPageChoice {
    Fitted, // the outline's box plus the margin
    Square, // the shape size's square
    A4,     // PDF: an A4 sheet with the seal at the sheet place (others: fitted)
};

struct ProductionRequest {
    QString output;
    int dpi = kDefaultArtDpi; // one-bit files only
    InkColouring colouring = InkColouring::AsDesigned;
    bool spotInks = false; // PDF and EPS: each ink a separation named by its colour
    ArtPageChoice page = ArtPageChoice::Fitted;
    double marginMm = kDefaultMarginMm;
    bool mirror = false;
    bool negative = false;
    std::optional<double> cutLineMm; // vector formats only
    bool marks = false;              // vector formats only
    // The created seal with its effects, or null for the design drawn afresh (at the
    // one-bit file's own size up to 2800 px, at 50 px per mm for tracing).
    const Canvas* created = nullptr;
};

// Writes the file (replacing it only when complete) and returns what was written, e.g.
// "Wrote seal.tif (1984 x 1984 px, 1 bit, 1200 dpi)". A design whose outline reaches
// beyond its shape size is drawn on a larger square, whole; a created seal, which is cut
// at the shape size, is refused then. Throws KelvaneError for an unknown extension, a
// value out of range or a file that cannot be written.
QString exportForProduction(SealDocument& doc, const ProductionRequest& request);

} // namespace kelvane
