#pragma once
// The options of "kelvane render" (and of the pictures "kelvane batch" makes) that say
// how a seal is drawn: its size, the ink and the effects in the order given.
#include "app/seal_rendering.h"

#include <QString>
#include <QStringList>

namespace kelvane {

struct RenderOptions {
    SealRenderRequest request;
    bool transparent = false; // white paper left transparent (PNG)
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

// The usage lines of these options for the help text.
extern const char* const kRenderOptionsHelp;

} // namespace kelvane
