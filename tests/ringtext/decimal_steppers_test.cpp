// The 0.1 steppers of signed decimal fields.
#include "platform/errors.h"
#include "ringtext/decimal_steppers.h"
#include "test_helpers.h"

namespace kelvane {
namespace {

TEST(DecimalSteppers, StepByATenthAndSnapResiduesToZero) {
    test::ScopedLocale locale{QLocale::c()};
    EXPECT_EQ(incr3Text("0.2", 1), "0.3");
    EXPECT_EQ(incr3Text("0", -1), "-0.1");
    EXPECT_EQ(incr3Text("-1.5", 1), "-1.4");
    // 0.3 - 0.1 - 0.1 leaves 0.1000000000000000055...; one more step down is a residue.
    const double residue = 0.3 - 0.1 - 0.1;
    const QString nearZero = QString::number(residue, 'g', 17);
    EXPECT_EQ(incr3Text(nearZero, -1), "0");
    EXPECT_NE(incr4Text(nearZero, -1), "0");
    EXPECT_THROW(incr3Text("abc", 1), ConversionError);
}

} // namespace
} // namespace kelvane
