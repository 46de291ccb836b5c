#include "platform/number_text.h"

#include "platform/errors.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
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

namespace {

// The one place that reads a decimal separator: "." and "," both are one.
QString withPointSeparator(QString s) {
    s.replace(QChar(','), QChar('.'));
    return s;
}

ConversionError notAFloat(const QString& text) {
    return ConversionError(QCoreApplication::translate("kelvane::NumberText",
                                                       "'%1' is not a valid floating point value")
                               .arg(text),
                           text);
}

} // namespace

double textToFloat(const QString& text) {
    const QString s = text.trimmed();
    if (s.isEmpty() || s.count(QChar('.')) + s.count(QChar(',')) > 1)
        throw notAFloat(text);
    bool ok = false;
    const double v = QLocale::c().toDouble(withPointSeparator(s), &ok);
    if (!ok || !std::isfinite(v))
        throw notAFloat(text);
    return v;
}

NumberTextKind classifyNumberText(const QString& text) {
    const QString s = text.trimmed();
    bool ok = false;
    if (s.count(QChar('.')) + s.count(QChar(',')) <= 1) {
        const double v = QLocale::c().toDouble(withPointSeparator(s), &ok);
        if (ok && std::isfinite(v))
            return NumberTextKind::Number;
    }
    // Sign, digits, one separator, digits, then an exponent that needs a digit before it.
    static const QRegularExpression start(QStringLiteral("^[+-]?(\\d*[.,]?\\d*)([eE][+-]?\\d*)?$"));
    const QRegularExpressionMatch m = start.match(s);
    if (!m.hasMatch())
        return NumberTextKind::NotANumber;
    const bool exponent = m.capturedLength(2) > 0;
    const bool mantissaDigit = m.captured(1).contains(QRegularExpression(QStringLiteral("\\d")));
    if (exponent && !mantissaDigit)
        return NumberTextKind::NotANumber;
    // A complete exponent that still fails is out of range: more digits will not help.
    if (exponent && m.captured(2).back().isDigit())
        return NumberTextKind::NotANumber;
    return NumberTextKind::Unfinished;
}

int textToInt(const QString& text) {
    bool ok = false;
    const QString s = text.trimmed();
    int v = QLocale::c().toInt(s.startsWith(QChar('+')) ? s.mid(1) : s, &ok);
    if (!ok || s.isEmpty())
        throw ConversionError(
            QCoreApplication::translate("kelvane::NumberText", "'%1' is not a valid integer value")
                .arg(text),
            text);
    return v;
}

} // namespace kelvane
