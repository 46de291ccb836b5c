#pragma once
// Lengths in messages: millimetres with at most two decimals and no trailing zeros
// ("0.3", "0.19", "40").
#include <QRegularExpression>
#include <QString>

namespace kelvane {

inline QString millimetreText(double mm) {
    static const QRegularExpression trailingZeros(QStringLiteral("\\.?0+$"));
    QString s = QString::number(mm, 'f', 2);
    if (s.contains(QLatin1Char('.')))
        s.remove(trailingZeros);
    return s;
}

} // namespace kelvane
