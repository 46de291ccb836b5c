#pragma once
// Numbers as the vector formats want them: fixed point with a dot, whatever the locale,
// without trailing zeros. Written straight into the output buffer: a traced seal has
// some hundred thousand of them.
#include <QByteArray>

namespace kelvane {

// Appends v rounded to decimals places ("12.5", "-0.125", "3").
void appendNumber(QByteArray& out, double v, int decimals);

// Appends the numbers separated by spaces, then a space.
template <typename... T> void appendNumbers(QByteArray& out, int decimals, T... values) {
    ((appendNumber(out, double(values), decimals), out.append(' ')), ...);
}

} // namespace kelvane
