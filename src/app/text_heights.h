#pragma once
// The cap heights of the design's text rows, in millimetres, for the engraving check:
// each line of "Top lines", "Bottom lines" and the centre text with the cap height of
// its smallest glyph as drawn (cell height, height percentage and the face's own
// proportion of capitals to cell).
#include "document/seal_document.h"
#include "export/engraving_check.h"

#include <vector>

namespace kelvane {

std::vector<TextRowHeight> textRowHeights(const SealDocument& doc);

} // namespace kelvane
