#pragma once
// The options of "kelvane render" (and of the pictures "kelvane batch" makes) that say
// how a seal is drawn: its size, the ink and the effects in the order given.
#include "app/seal_rendering.h"

#include <QString>
#include <QStringList>

namespace kelvane {

struct RenderOptions {
    SealRenderRequest request; // with smooth, request.size is the picture's size
    bool transparent = false;  // white paper left transparent (PNG)
    bool smooth = false;       // anti-aliased, drawn from the traced curves
};

// Reads the drawing options out of a command's arguments, one at a time.
class RenderOptionParser {
public:
    // Takes the option at args[i] (and its value) when it is one of the drawing options,
    // advancing i past its value; false for any other argument. Throws KelvaneError for a
    // bad value.
    bool take(const QStringList& args, int& i);

    // The options, once every argument was read: stroke options without a --from after
    // them take the last --from given (auto when there is none). Throws for a size out of
    // range.
    RenderOptions finish();

private:
    RenderOptions options_;
    std::vector<std::size_t> undirected_; // stroke effects waiting for a --from
    std::optional<Direction> lastFrom_;   // none: auto
};

// Draws the seal as options ask and writes it to path: the created raster, or with smooth
// its anti-aliased picture (the raster drawn at the picture's size as far as the drawing
// goes, 250..2800 px). Throws KelvaneError.
void writeSealPicture(SealDocument& doc, const RenderOptions& options, const QString& path,
                      bool fastCompression = false);

// The usage lines of these options for the help text.
extern const char* const kRenderOptionsHelp;

} // namespace kelvane
