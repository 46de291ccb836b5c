#include "platform/number_text.h"

#include "platform/errors.h"

#include <QLocale>
#include <cmath>

namespace kelvane {

QChar decimalSeparator() {
    const QString d = QLocale().decimalPoint();
    return d.isEmpty() ? QChar('.') : d.at(0);
}

QString floatToText(double v) {
    if (std::isnan(v))
        return QStringLiteral("NAN");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // %.15g gives the shortest general form at 15 significant digits; exponents
    // follow the C style ("1e-05"), which the parser reads back.
    QString s = QString::asprintf("%.15g", v == 0.0 ? 0.0 : v);
    const QChar sep = decimalSeparator();
    if (sep != QChar('.'))
        s.replace(QChar('.'), sep);
    return s;
}

QString intToText(long long v) {
    return QString::number(v);
}

double textToFloat(const QString& text) {
    QString s = text.trimmed();
    const QChar sep = decimalSeparator();
    bool ok = !s.isEmpty() && s == text.trimmed();
    double v = 0;
    if (ok) {
        // Only the locale's separator is a decimal point; the other one is an error,
        // as on the platform the program was written for.
        if (sep != QChar('.')) {
            if (s.contains(QChar('.')))
                ok = false;
            s.replace(sep, QChar('.'));
        } else if (s.contains(QChar(','))) {
            ok = false;
        }
    }
    if (ok)
        v = QLocale::c().toDouble(s, &ok);
    if (!ok || !std::isfinite(v))
        throw ConversionError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return v;
}

int textToInt(const QString& text) {
    bool ok = false;
    const QString s = text.trimmed();
    int v = QLocale::c().toInt(s.startsWith(QChar('+')) ? s.mid(1) : s, &ok);
    if (!ok || s.isEmpty())
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return v;
}

} // namespace kelvane
