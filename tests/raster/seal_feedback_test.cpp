/*
 * Checks the text reported after the seal is copied: its width in millimetres, with at most one
 * decimal, and the raster's size in pixels.
 */
#include "raster/seal_feedback.h"
#include "test_helpers.h"

namespace kelvane {
namespace {

TEST(SealFeedback, ClipboardSaysWhatWasCopied) {
    // The C locale fixes the decimal point, so 38.5 reads the same on any machine.
    test::ScopedLocale c{QLocale::c()};
    EXPECT_EQ(clipboardFeedback(40, 1000, 1000),
              QString::fromUtf8("Seal copied: 40 mm wide, 1000 × 1000 px — paste it into your "
                                "document"));
    EXPECT_EQ(clipboardFeedback(38.46, 250, 250),
              QString::fromUtf8("Seal copied: 38.5 mm wide, 250 × 250 px — paste it into your "
                                "document"));
}

} // namespace
} // namespace kelvane
