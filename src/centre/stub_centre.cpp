// TEMPORARY: replaced by the centre text.
#include "centre/centre_text.h"
namespace kelvane {
void putcenlines(SealDocument&, RenderState&, Canvas&) {}
} // namespace kelvane
