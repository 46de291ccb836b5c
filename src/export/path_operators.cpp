/*
 * Writes path geometry and colours as the text operands and operators that PDF content and
 * PostScript share. Every number goes through appendNumbers, millimetres with three decimals and
 * colour fractions with four, so each value ends in a space before its operator. appendFilledInk
 * chains appendRgb, the caller's colour operator, appendCurvePath and the caller's fill operator,
 * while cmykOf and appendCmyk supply the alternatives of the separations.
 */
#include "export/path_operators.h"

#include "export/art_numbers.h"

#include <algorithm>

namespace kelvane {

namespace {

constexpr int kMmDecimals = 3;
constexpr int kColourDecimals = 4;
constexpr double kChannelMax = 255.0;

void appendPoint(QByteArray& d, const ArtPoint& p) {
    appendNumbers(d, kMmDecimals, p.x, p.y);
}

} // namespace

void appendCurvePath(QByteArray& d, const std::vector<ArtCurve>& curves) {
    for (const ArtCurve& c : curves) {
        appendPoint(d, c.start);
        d.append("m\n");
        for (const ArtSegment& s : c.segments) {
            if (s.curved) {
                appendPoint(d, s.c1);
                appendPoint(d, s.c2);
                appendPoint(d, s.end);
                d.append("c\n");
            } else {
                appendPoint(d, s.end);
                d.append("l\n");
            }
        }
        d.append("h\n");
    }
}

void appendLinePath(QByteArray& d, const std::vector<ArtLine>& lines) {
    for (const ArtLine& l : lines) {
        appendPoint(d, l.from);
        d.append("m ");
        appendPoint(d, l.to);
        d.append("l\n");
    }
}

void appendFilledInk(QByteArray& d, const InkShape& ink, const FillOperators& ops) {
    if (ink.curves.empty())
        return;
    appendRgb(d, ink.colour);
    d.append(ops.colour).append('\n');
    appendCurvePath(d, ink.curves);
    d.append(ops.fill).append('\n');
}

void appendRgb(QByteArray& d, Colour colour) {
    appendNumbers(d, kColourDecimals, redOf(colour) / kChannelMax, greenOf(colour) / kChannelMax,
                  blueOf(colour) / kChannelMax);
}

Cmyk cmykOf(Colour colour) {
    const double r = redOf(colour) / kChannelMax, g = greenOf(colour) / kChannelMax,
                 b = blueOf(colour) / kChannelMax;
    // k is one minus the brightest channel: pure red (255, 0, 0) gives k 0 and cyan, magenta and
    // yellow of 0, 1 and 1.
    const double k = 1 - std::max({r, g, b});
    // Black gives k 1, where the formula below would divide by zero.
    if (k >= 1)
        return {0, 0, 0, 1};
    return {(1 - r - k) / (1 - k), (1 - g - k) / (1 - k), (1 - b - k) / (1 - k), k};
}

void appendCmyk(QByteArray& d, const Cmyk& cmyk) {
    appendNumbers(d, kColourDecimals, cmyk.c, cmyk.m, cmyk.y, cmyk.k);
}

} // namespace kelvane
