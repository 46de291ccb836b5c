#pragma once
// Production artwork of a design, for `kelvane export` and "Export for production...":
// the seal traced into curves at true size (SVG, PDF, EPS, DXF) or a one-bit picture at
// a chosen resolution (TIFF Group 4, PNG), by the output file's extension.
#include "document/seal_document.h"
#include "export/ink_layers.h"
#include "platform/canvas.h"

#include <QString>

namespace kelvane {

// Resolutions a one-bit file may be asked for.
constexpr int kMinArtDpi = 72;
constexpr int kMaxArtDpi = 4800;
constexpr int kDefaultArtDpi = 1200;

struct ProductionRequest {
    QString output;
    int dpi = kDefaultArtDpi; // one-bit files only
    InkColouring colouring = InkColouring::AsDesigned;
    bool sheetPage = false; // PDF: an A4 sheet with the seal at the sheet place
    // The created seal with its effects, or null for the design drawn afresh (at the
    // one-bit file's own size up to 2800 px, at 2800 px for tracing).
    const Canvas* created = nullptr;
};

// Writes the file (replacing it only when complete) and returns what was written, e.g.
// "Wrote seal.tif (1890 x 1890 px, 1 bit, 1200 dpi)". Throws KelvaneError for an
// unknown extension, a resolution out of range or a file that cannot be written.
QString exportForProduction(SealDocument& doc, const ProductionRequest& request);

} // namespace kelvane
