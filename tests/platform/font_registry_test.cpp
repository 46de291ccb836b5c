/*
 * Checks that familiesWithoutFoundries drops a trailing bracketed foundry and keeps one entry per
 * family, first spelling first, even when names differ only in case, while brackets inside a name
 * stay.
 */
#include "platform/font_registry.h"
#include "test_helpers.h"

namespace kelvane {
namespace {

TEST(FontFamilies, EachFamilyOnceWithoutItsFoundry) {
    const QStringList fromDatabase{"C059 [urw]",  "C059 [UKWN]",        "DejaVu Sans",
                                   "dejavu sans", "Nimbus Sans [UKWN]", "Symbol"};
    EXPECT_EQ(familiesWithoutFoundries(fromDatabase),
              (QStringList{"C059", "DejaVu Sans", "Nimbus Sans", "Symbol"}));
    // Brackets inside a name are part of it.
    EXPECT_EQ(familiesWithoutFoundries({"Font [old] Sans"}), QStringList{"Font [old] Sans"});
}

} // namespace
} // namespace kelvane
