// The division of a text over polygon sides: units, the top/bottom share of the sides,
// and the dynamic programme checked against trying every division.
#include "ringtext/side_division.h"

#include <gtest/gtest.h>
#include <random>

namespace kelvane {
namespace {

std::vector<bool> spacesOf(const char* text) {
    std::vector<bool> v;
    for (const char* p = text; *p; ++p)
        v.push_back(*p == ' ');
    return v;
}

std::string unitsText(const char* text) {
    std::string out;
    for (const TextUnit& u : cutUnits(spacesOf(text))) {
        out += '[';
        for (int i = u.first; i <= u.last; ++i)
            out += text[i];
        out += ']';
    }
    return out;
}

TEST(CutUnits, WordsKeepTheFirstHalfOfTheirSpaces) {
    EXPECT_EQ(unitsText("AB CD"), "[AB][CD]");       // a single space is the break
    EXPECT_EQ(unitsText("AB  CD"), "[AB ][CD]");     // one kept, one is the break
    EXPECT_EQ(unitsText("AB   CD"), "[AB ][ CD]");   // one kept, break, one leads
    EXPECT_EQ(unitsText("AB    CD"), "[AB  ][ CD]"); // two kept, break, one leads
    EXPECT_EQ(unitsText(" AB"), "[][AB]");           // leading space: an empty unit
    EXPECT_EQ(unitsText("AB "), "[AB ]");            // trailing spaces stay
    EXPECT_EQ(unitsText("A B C"), "[A][B][C]");
    EXPECT_EQ(unitsText("X"), "[X]");
    EXPECT_TRUE(cutUnits({}).empty());
}

TEST(CutUnits, BreakGlyphsLieBetweenUnits) {
    const auto units = cutUnits(spacesOf("AB  CD EF"));
    ASSERT_EQ(units.size(), 3u);
    for (std::size_t i = 1; i < units.size(); ++i)
        EXPECT_EQ(units[i].first, units[i - 1].last + 2);
}

// The search as written first: every way of cutting units in order into non-empty groups
// over the sides, scored side by side, a strictly smaller score replacing the best.
struct Exhaustive {
    const std::vector<double>& A;
    const std::vector<double>& L;
    int M = int(A.size()), K = int(L.size());
    std::vector<int> current = std::vector<int>(std::size_t(K + 2), 0);
    std::vector<int> best = {};
    double bestScore = -1;

    void search(int d, int c) {
        if (d - 1 > K)
            return;
        if (c == M && (d - 1 == K || (d - 1 == M && K > M))) {
            double TA = 0, TL = 0;
            for (double a : A)
                TA += a;
            for (int j = 1; j <= d - 1; ++j)
                TL += L[std::size_t(j - 1)];
            const double density = textDensity(TA, TL);
            double score = 0;
            for (int j = 1; j <= d - 1; ++j) {
                double G = 0;
                for (int u = current[std::size_t(j - 1)] + 1; u <= current[std::size_t(j)]; ++u)
                    G += A[std::size_t(u - 1)];
                score += sideDeviation(density, G, L[std::size_t(j - 1)]);
            }
            if (bestScore == -1 || score < bestScore) {
                bestScore = score;
                best.assign(current.begin() + 1, current.begin() + d);
            }
            return;
        }
        for (int u = c + 1; u <= M; ++u) {
            current[std::size_t(d)] = u;
            search(d + 1, u);
        }
    }
    std::vector<int> run() {
        search(1, 0);
        for (int& u : best)
            --u; // to 0-based unit indices
        return best;
    }
};

std::vector<int> exhaustive(const std::vector<double>& A, const std::vector<double>& L) {
    Exhaustive search{A, L};
    return search.run();
}

TEST(BestDivision, EqualsTheExhaustiveSearchOnRandomInputs) {
    std::mt19937 rng(20261213);
    // Small whole numbers make many exact and near ties; fractions make rounding
    // differences between sums that are mathematically equal.
    for (int round = 0; round < 6000; ++round) {
        const int M = 1 + int(rng() % 9);
        const int K = 1 + int(rng() % 6);
        const int kind = round % 3;
        auto value = [&](int hi) -> double {
            if (kind == 0)
                return double(rng() % unsigned(hi));
            if (kind == 1)
                return double(rng() % unsigned(hi)) / 10.0 + 0.1;
            return std::uniform_real_distribution<double>(0.0, hi)(rng);
        };
        std::vector<double> A(static_cast<std::size_t>(M)), L(static_cast<std::size_t>(K));
        for (double& a : A)
            a = value(4);
        for (double& l : L)
            l = value(5);
        const auto expected = exhaustive(A, L);
        const auto got = bestDivision(A, L).lastUnit;
        ASSERT_EQ(got, expected) << "round " << round << " M " << M << " K " << K;
    }
}

TEST(BestDivision, ExamplesOfTheRectangleAndOfTwoSides) {
    // Three words on four sides: one word per side, the fourth side empty.
    EXPECT_EQ(bestDivision({5, 7, 3}, {40, 30, 40, 30}).lastUnit, (std::vector<int>{0, 1, 2}));
    // AB and CD on two equal sides: one unit on each.
    EXPECT_EQ(bestDivision({2, 2}, {10, 10}).lastUnit, (std::vector<int>{0, 1}));
    // Everything on one side.
    EXPECT_EQ(bestDivision({1, 2, 3}, {10}).lastUnit, (std::vector<int>{2}));
    // Equal scores: the smallest last unit of side 1 wins.
    EXPECT_EQ(bestDivision({1, 1, 1, 1, 1, 1}, {10, 10, 10}).lastUnit, (std::vector<int>{1, 3, 5}));
    EXPECT_TRUE(bestDivision({}, {10}).lastUnit.empty());
}

TEST(BestDivision, ZeroLengthSidesKeepAFiniteScore) {
    const std::vector<double> A{1, 0, 2, 1};
    const std::vector<double> L{0, 5, 0};
    EXPECT_EQ(bestDivision(A, L).lastUnit, exhaustive(A, L));
    EXPECT_EQ(bestDivision(A, {0, 0}).lastUnit, exhaustive(A, {0, 0}));
}

TEST(TopTextLastSide, SplitsTheSidesAtEqualDensity) {
    // A 40 x 30 rectangle, texts of equal advance: the prefix 40 + 30 is half the
    // perimeter, so the top text takes sides 1 and 2.
    const std::vector<double> rect{40, 30, 40, 30};
    EXPECT_EQ(topTextLastSide(rect, 10, 10, true, true), 2);
    // A top text twice as long takes three sides.
    EXPECT_EQ(topTextLastSide(rect, 20, 7, true, true), 3);
    // No bottom text: the top text has every side.
    EXPECT_EQ(topTextLastSide(rect, 10, 0, true, false), 4);
    // One side and two texts: the top text gets none.
    EXPECT_EQ(topTextLastSide({50}, 10, 10, true, true), 0);
    EXPECT_EQ(topTextLastSide({50}, 10, 0, true, false), 1);
    // Zero-length prefixes count as 0.000001 mm: sides 1 and 2 score alike, 1 comes first.
    EXPECT_EQ(topTextLastSide({0, 0, 10}, 1, 1, true, true), 1);
}

} // namespace
} // namespace kelvane
