/*
 * Steps a coordinate's decimal text by one tenth in either direction and checks the resulting
 * text: a negative sign is kept, a result of zero is written as plain "0", and an empty text
 * throws ConversionError.
 */
#include "contour/decimal_step.h"
#include "platform/errors.h"
#include "test_helpers.h"

namespace kelvane {
namespace {

TEST(DecimalStep, CoordinatesKeepTheirSignAndSnapToZero) {
    // Pins the C locale so that the decimal separator is '.' whatever the machine's locale is.
    test::ScopedLocale c(QLocale::c());
    // -0.2 + 0.1 gives -0.1, so the sign survives the step.
    EXPECT_EQ(steppedCoordinateText(QStringLiteral("-0.2"), 1), QStringLiteral("-0.1"));
    EXPECT_EQ(steppedCoordinateText(QStringLiteral("0.1"), -1), QStringLiteral("0"));
    EXPECT_EQ(steppedCoordinateText(QStringLiteral("0.3"), -1), QStringLiteral("0.2"));
    // A whole number gains one decimal: 19 + 0.1.
    EXPECT_EQ(steppedCoordinateText(QStringLiteral("19"), 1), QStringLiteral("19.1"));
    EXPECT_THROW(steppedCoordinateText(QString(), 1), ConversionError);
}

} // namespace
} // namespace kelvane
