#include "pdfstamp/page_choice.h"
#include "pdfstamp/page_geometry.h"
#include "platform/errors.h"
#include "test_helpers.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

constexpr double kTol = 1e-9;

struct CornerCase {
    int rotate;
    QPointF viewMm;   // from the visible top-left corner
    QPointF expected; // user space
};

// A 100 x 200 point box whose lower-left corner is at (10, 20).
const PageGeometry kPage{QRectF(10, 20, 100, 200), 0, 1.0};

TEST(PageGeometry, TheUsersTopLeftCornerIsWhereTheTurnedPageShowsIt) {
    const CornerCase cases[] = {
        {0, {0, 0}, {10, 220}},
        {90, {0, 0}, {10, 20}},
        {180, {0, 0}, {110, 20}},
        {270, {0, 0}, {110, 220}},
        {-90, {0, 0}, {110, 220}},
        {450, {0, 0}, {10, 20}},
        // Between the quarter turns: modulo a full turn, then unturned as Poppler shows it.
        {45, {0, 0}, {10, 220}},
        {2147483647, {0, 0}, {10, 220}}, // 127 after the full turns
        {-2147483647 - 1, {0, 0}, {10, 220}},
        {-270, {0, 0}, {10, 20}},
        // One millimetre right and two down, as seen.
        {0, {1, 2}, {10 + kPointsPerMm, 220 - 2 * kPointsPerMm}},
        {90, {1, 2}, {10 + 2 * kPointsPerMm, 20 + kPointsPerMm}},
        {180, {1, 2}, {110 - kPointsPerMm, 20 + 2 * kPointsPerMm}},
        {270, {1, 2}, {110 - 2 * kPointsPerMm, 220 - kPointsPerMm}},
    };
    for (const CornerCase& c : cases) {
        PageGeometry page = kPage;
        page.rotate = c.rotate;
        const QPointF p = userSpacePoint(page, c.viewMm);
        SCOPED_TRACE(c.rotate);
        EXPECT_NEAR_POINT(p.x(), p.y(), c.expected.x(), c.expected.y(), kTol);
    }
}

TEST(PageGeometry, VisibleSizeSwapsSidesForAQuarterTurnAndFollowsTheUserUnit) {
    PageGeometry page = kPage;
    const QSizeF upright = visiblePageSizeMm(page);
    EXPECT_NEAR(upright.width(), 100 / kPointsPerMm, kTol);
    EXPECT_NEAR(upright.height(), 200 / kPointsPerMm, kTol);
    page.rotate = 270;
    EXPECT_NEAR(visiblePageSizeMm(page).width(), 200 / kPointsPerMm, kTol);
    page.userUnit = 2;
    EXPECT_NEAR(visiblePageSizeMm(page).width(), 400 / kPointsPerMm, kTol);
    EXPECT_NEAR(userSpacePoint(page, {0, 1}).x(), 110 - kPointsPerMm / 2, kTol);
}

// The seal's "up" (0, 1) must point to the top of the page as the user sees it.
TEST(PageGeometry, SealStandsUprightAsSeenAndTurnsClockwise) {
    struct Case {
        int rotate;
        double angle;
        QPointF up; // in user space
    };
    const Case cases[] = {{0, 0, {0, 1}},   {90, 0, {-1, 0}}, {180, 0, {0, -1}},
                          {270, 0, {1, 0}}, {0, 90, {1, 0}},  {90, 90, {0, 1}}};
    for (const Case& c : cases) {
        PageGeometry page = kPage;
        page.rotate = c.rotate;
        const PdfMatrix m = sealMatrix(page, {1, 2, c.angle});
        SCOPED_TRACE(testing::Message() << c.rotate << " " << c.angle);
        EXPECT_NEAR_POINT(m.c / kPointsPerMm, m.d / kPointsPerMm, c.up.x(), c.up.y(), kTol);
        const QPointF centre = userSpacePoint(page, {10, 20});
        EXPECT_NEAR_POINT(m.e, m.f, centre.x(), centre.y(), kTol);
    }
}

TEST(PageChoice, ListsRangesAndAll) {
    struct Case {
        const char* text;
        std::vector<int> pages;
    };
    const Case cases[] = {{"all", {1, 2, 3, 4, 5, 6}}, {" ALL ", {1, 2, 3, 4, 5, 6}}, {"3", {3}},
                          {"1,3-5", {1, 3, 4, 5}},     {"5, 1 ,3-4,4", {1, 3, 4, 5}}, {"2-2", {2}}};
    for (const Case& c : cases)
        EXPECT_EQ(parsePageChoice(QString::fromLatin1(c.text), 6), c.pages) << c.text;
}

TEST(PageChoice, RefusesWhatNamesNoPageOfTheDocument) {
    for (const char* bad : {"", "0", "7", "1,,2", "x", "5-3", "2-9", "-3", "1-"})
        EXPECT_THROW(parsePageChoice(QString::fromLatin1(bad), 6), KelvaneError) << bad;
}

} // namespace
} // namespace kelvane
