#include "ringtext/side_division.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace kelvane {

namespace {

// Stand-in for a length of 0 in a division, so that no density is infinite.
constexpr double kTinyLength = 0.000001;

double nonZeroLength(double length) {
    return length > 0 ? length : kTinyLength;
}

} // namespace

std::vector<TextUnit> cutUnits(const std::vector<bool>& isSpace) {
    // Walks positions 1..n as the row's glyph numbers are counted, then stores 0-based.
    const int n = int(isSpace.size());
    auto space = [&](int i) { return bool(isSpace[std::size_t(i - 1)]); };
    std::vector<TextUnit> units;
    int s = 1;
    for (int i = 1; i <= n; ++i) {
        const bool endsUnit = i == n || (space(i) && !space(i + 1));
        if (!endsUnit)
            continue;
        int e = i;
        if (i != n && s <= i) {
            int r = i;
            while (r >= s && space(r))
                --r;
            // Only spaces since the last break: an empty unit; the last of them breaks.
            e = r < s ? s - 1 : (r + i) / 2;
        }
        units.push_back({s - 1, e - 1});
        s = e + 2;
    }
    return units;
}

double unitAdvance(const std::vector<double>& advances, const TextUnit& unit) {
    double sum = 0;
    for (int i = unit.first; i <= unit.last; ++i)
        sum += advances[std::size_t(i)];
    return sum;
}

double textDensity(double totalAdvance, double totalLength) {
    return totalAdvance / nonZeroLength(totalLength);
}

double sideDeviation(double density, double advance, double length) {
    return std::abs(density - advance / nonZeroLength(length));
}

namespace {

// Doubles in their numeric order as integers, so that "the next larger double" is +1.
std::int64_t orderKey(double x) {
    const auto bits = std::bit_cast<std::int64_t>(x);
    return bits < 0 ? -(bits & std::numeric_limits<std::int64_t>::max()) : bits;
}
double fromOrderKey(std::int64_t k) {
    return k >= 0 ? std::bit_cast<double>(k)
                  : std::bit_cast<double>(std::uint64_t(-k) | (std::uint64_t(1) << 63));
}

// The largest prefix p for which p + term (rounded as the machine adds) is still <= limit.
// Rounding is monotone, so the p that qualify form a down-set of the doubles; the answer
// lies within a few units of the last place of limit - term, found by widening steps and
// then halving them over the doubles' integer order.
double largestPrefixWithin(double term, double limit) {
    auto fits = [&](std::int64_t k) { return fromOrderKey(k) + term <= limit; };
    const std::int64_t top = orderKey(std::numeric_limits<double>::infinity());
    const std::int64_t k0 = orderKey(limit - term);
    std::int64_t good, bad;
    if (fits(k0)) {
        good = k0;
        for (std::int64_t step = 1;; step *= 2) {
            const std::int64_t k = std::min(top, good + step);
            if (!fits(k)) {
                bad = k;
                break;
            }
            good = k;
            if (k == top)
                return fromOrderKey(top);
        }
    } else {
        bad = k0;
        for (std::int64_t step = 1;; step *= 2) {
            const std::int64_t k = std::max(-top, bad - step);
            if (fits(k)) {
                good = k;
                break;
            }
            bad = k;
            if (k == -top)
                return -std::numeric_limits<double>::infinity();
        }
    }
    while (bad - good > 1) {
        const std::int64_t mid = good + (bad - good) / 2;
        (fits(mid) ? good : bad) = mid;
    }
    return fromOrderKey(good);
}

} // namespace

// Why two passes and thresholds rather than a plain "keep the best prefix" table:
// the score is summed side after side in floating point, and two prefixes a < b can
// reach the same rounded total after the next addition. The lexicographically first
// division among the best must then win even if it came through the larger prefix. So:
//   1. forward: best[j][c] = the smallest rounded sum over sides 1..j holding units 1..c;
//      best[D][M] is the best score S exactly (rounding is monotone);
//   2. backward: limit[j][c] = the largest prefix at (j sides, c units) from which some
//      completion still ends at S;
//   3. forward again: at each side take the smallest last unit whose rounded prefix
//      stays within the limit of the state it leads to.
SideDivision bestDivision(const std::vector<double>& unitAdvances,
                          const std::vector<double>& sideLengths) {
    const int M = int(unitAdvances.size());
    const int K = int(sideLengths.size());
    SideDivision result;
    if (M == 0 || K == 0)
        return result;
    if (M <= K) { // one unit per side: the only division there is
        for (int u = 0; u < M; ++u)
            result.lastUnit.push_back(u);
        return result;
    }
    const int D = K;
    if (D == 1) {
        result.lastUnit.push_back(M - 1);
        return result;
    }

    double totalAdvance = 0, totalLength = 0;
    for (double a : unitAdvances)
        totalAdvance += a;
    for (int j = 0; j < D; ++j)
        totalLength += sideLengths[std::size_t(j)];
    const double density = textDensity(totalAdvance, totalLength);

    // After j sides, c units are placed with j <= c <= j + W - 1 (every later side still
    // needs one). States are stored at [j][c - j].
    const int W = M - D + 1;
    auto at = [W](int j, int c) { return std::size_t(j) * std::size_t(W) + std::size_t(c - j); };
    // The deviation of side j (1-based) holding units c+1..u, for u = c+1.. upwards,
    // with the side's advance summed unit by unit as the score does.
    auto forEachSide = [&](int j, int c, auto&& visit) {
        const int lastU = std::min(M - D + j, M);
        double advance = 0;
        for (int u = c + 1; u <= lastU; ++u) {
            advance += unitAdvances[std::size_t(u - 1)];
            visit(u, sideDeviation(density, advance, sideLengths[std::size_t(j - 1)]));
        }
    };

    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> best(std::size_t(D + 1) * std::size_t(W), inf);
    best[at(0, 0)] = 0;
    for (int j = 1; j <= D; ++j) {
        const int cFrom = j - 1, cTo = (j == 1) ? 0 : j - 1 + W - 1;
        for (int c = cFrom; c <= cTo; ++c) {
            const double prefix = best[at(j - 1, c)];
            forEachSide(j, c, [&](int u, double term) {
                double& slot = best[at(j, u)];
                slot = std::min(slot, prefix + term);
            });
        }
    }
    const double bestScore = best[at(D, M)];

    std::vector<double> limit(std::size_t(D + 1) * std::size_t(W), -inf);
    limit[at(D, M)] = bestScore;
    for (int j = D - 1; j >= 0; --j) {
        const int cFrom = j, cTo = (j == 0) ? 0 : j + W - 1;
        for (int c = cFrom; c <= cTo; ++c) {
            double& slot = limit[at(j, c)];
            forEachSide(j + 1, c, [&](int u, double term) {
                slot = std::max(slot, largestPrefixWithin(term, limit[at(j + 1, u)]));
            });
        }
    }

    double prefix = 0;
    int c = 0;
    for (int j = 1; j <= D; ++j) {
        int chosen = -1;
        double chosenPrefix = 0;
        forEachSide(j, c, [&](int u, double term) {
            if (chosen < 0 && prefix + term <= limit[at(j, u)]) {
                chosen = u;
                chosenPrefix = prefix + term;
            }
        });
        // The limits guarantee a continuation; a missing one would be a fault here.
        if (chosen < 0)
            chosen = M - D + j;
        prefix = chosenPrefix;
        c = chosen;
        result.lastUnit.push_back(c - 1);
    }
    return result;
}

int topTextLastSide(const std::vector<double>& sideLengths, double topAdvance, double bottomAdvance,
                    bool hasTop, bool hasBottom) {
    const int N = int(sideLengths.size());
    double perimeter = 0;
    for (double l : sideLengths)
        perimeter += l;
    int k = N;
    if (N - 1 >= 1) {
        double bestScore = 0, pre = 0;
        for (int j = 1; j <= N - 1; ++j) {
            pre += sideLengths[std::size_t(j - 1)];
            double head = pre == 0 ? kTinyLength : pre;
            if (perimeter - head == 0)
                head -= kTinyLength;
            const double score = std::abs(topAdvance / head - bottomAdvance / (perimeter - head));
            if (j == 1 || score < bestScore) {
                bestScore = score;
                k = j;
            }
        }
    }
    if (k == N && hasTop && hasBottom)
        k = N - 1;
    if (!hasBottom && hasTop)
        k = N;
    return k;
}

} // namespace kelvane
