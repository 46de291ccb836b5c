// TEMPORARY: replaced by the ring layout.
#include "ringtext/ring_layout.h"
namespace kelvane {
void putalllines(SealDocument&, RenderState&, Canvas&) {}
} // namespace kelvane
