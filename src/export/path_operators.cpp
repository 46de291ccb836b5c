#include "export/path_operators.h"

#include "export/art_numbers.h"

namespace kelvane {

namespace {

constexpr int kMmDecimals = 3;
constexpr int kColourDecimals = 4;
constexpr double kChannelMax = 255.0;

void appendPoint(QByteArray& d, const ArtPoint& p) {
    appendNumbers(d, kMmDecimals, p.x, p.y);
}

} // namespace

void appendFilledInk(QByteArray& d, const InkShape& ink, const FillOperators& ops) {
    if (ink.curves.empty())
        return;
    appendNumbers(d, kColourDecimals, redOf(ink.colour) / kChannelMax,
                  greenOf(ink.colour) / kChannelMax, blueOf(ink.colour) / kChannelMax);
    d.append(ops.colour).append('\n');
    for (const ArtCurve& c : ink.curves) {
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
    d.append(ops.fill).append('\n');
}

} // namespace kelvane
