// TEMPORARY: replaced by the contour geometry.
#include "contour/contour_path.h"
namespace kelvane {
void getradius(SealDocument& doc) {
    doc.ContourInnerRadius = doc.ContourRadius;
}
} // namespace kelvane
