#pragma once
// Numbers as the controls show and read them: the general format with 15 significant
// digits and the locale's decimal separator (0.1 + 0.2 shows "0.3"), and a parser that
// accepts the locale's separator and raises ConversionError quoting the text.
#include <QString>

namespace kelvane {

QChar decimalSeparator();
QString floatToText(double v);
QString intToText(long long v);
double textToFloat(const QString& text); // throws ConversionError
int textToInt(const QString& text);      // throws ConversionError

} // namespace kelvane
