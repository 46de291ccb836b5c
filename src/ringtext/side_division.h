#pragma once
// How a ring row is shared out over the sides of a polygon when "Splitting to sides" is
// on. Pure arithmetic over advances and side lengths; ring_split.cpp does the drawing.
//
//        side 1            side 2           side 3
//   +-----------------+----------------+---------------+
//   | WORD1 WORD2     | WORD3          | WORD4 WORD5   |     units never cross a corner
//   +-----------------+----------------+---------------+
//
// A text is cut into units (a word with the first half of the spaces after it); every
// side gets one or more whole units, and of all such divisions the one is taken whose
// sides deviate least from the text's overall density (advance per mm of side).
#include <vector>

namespace kelvane {

// One unit of a text: glyphs first..last (indices from 0; last = first - 1 for an empty
// unit). The glyph at last + 1, when it is not the end, is the break between two units.
struct TextUnit {
    int first = 0;
    int last = -1;
};

// Cuts a run of glyphs into units. isSpace[i] tells whether glyph i is a space. Of n
// spaces between two words the first n / 2 (rounded down) stay with the word before,
// the next one is the break, the rest start the next unit; a single space is the break
// itself. A run that starts with spaces begins with an empty unit.
std::vector<TextUnit> cutUnits(const std::vector<bool>& isSpace);

// The sum of advances[first..last] in order (the empty sum is 0).
double unitAdvance(const std::vector<double>& advances, const TextUnit& unit);

// A division of units 0..M-1 over the first sides: lastUnit[j] is the last unit on side j.
struct SideDivision {
    std::vector<int> lastUnit; // one entry per side used; empty when there are no units
};

// The text's density TA / TL; a total length of 0 counts as 0.000001 mm.
double textDensity(double totalAdvance, double totalLength);

// The deviation of one side from the text's density: |density - advance / length|.
// A side of zero length counts as 0.000001 mm long, so the score stays finite.
double sideDeviation(double density, double advance, double length);

// The best division of units with these advances over sides of these lengths: every side
// gets at least one unit; with fewer units than sides each unit takes one side of its
// own. The score of a division over D sides is the sum, side by side in order, of
// sideDeviation(TA / TL, G_j, L_j), with TA the sum of all unit advances, TL the sum of
// the first D side lengths and G_j the advance on side j. The smallest score wins; of
// equal scores, the division whose last unit of side 1 is smallest, then of side 2, ...
//
// Computed by dynamic programming in O(D * (M - D + 1)^2) additions, and exact in
// floating point: it returns the very division that trying every division in that order
// and keeping a strictly smaller score would return.
SideDivision bestDivision(const std::vector<double>& unitAdvances,
                          const std::vector<double>& sideLengths);

// The last side (1..N) of the top text, of N sides of these lengths, for texts of total
// advances topAdvance and bottomAdvance: the j in 1..N-1 whose prefix splits the two
// texts at the most equal density, the first on ties; N when N < 2. Then N - 1 when that
// is N and both texts have glyphs (hasTop, hasBottom), and N when only the top text has.
int topTextLastSide(const std::vector<double>& sideLengths, double topAdvance, double bottomAdvance,
                    bool hasTop, bool hasBottom);

} // namespace kelvane
