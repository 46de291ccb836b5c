// TEMPORARY: replaced by the contour stroking.
#include "frame/lineit.h"
namespace kelvane {
void lineit(SealDocument&, RenderState&, const QImage&, int, double, double, double, double,
            Canvas&, Colour, bool, PictureBand, bool) {}
} // namespace kelvane
