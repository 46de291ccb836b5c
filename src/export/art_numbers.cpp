/*
 * Uses std::to_chars, which ignores the locale, writing into a stack buffer.
 */
#include "export/art_numbers.h"

#include <charconv>
#include <cmath>

namespace kelvane {

void appendNumber(QByteArray& out, double v, int decimals) {
    char buf[40];
    const double scale = std::pow(10.0, decimals);
    double r = std::round(v * scale) / scale;
    if (r == 0)
        r = 0; // no "-0"
    auto res = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::fixed, decimals);
    if (res.ec != std::errc()) { // beyond any drawing's size
        out.append('0');
        return;
    }
    char* end = res.ptr;
    if (decimals > 0) {
        // Trailing zeros, then a bare dot, are cut: 3.50 becomes "3.5" and 3.00 becomes "3".
        while (end[-1] == '0')
            --end;
        if (end[-1] == '.')
            --end;
    }
    out.append(buf, end - buf);
}

} // namespace kelvane
