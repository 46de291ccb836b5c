#pragma once
// Numbers as the controls show and read them: the general format with 15 significant
// digits and the locale's decimal separator (0.1 + 0.2 shows "0.3"), and a parser that
// reads "." and "," alike as the decimal separator (whatever the keyboard or the locale
// offers) and raises ConversionError quoting the text.
#include <QString>

namespace kelvane {

QChar decimalSeparator();
QString floatToText(double v);
QString intToText(long long v);
double textToFloat(const QString& text); // throws ConversionError
int textToInt(const QString& text);      // throws ConversionError

// How far a text is from a number, for a field being typed in.
enum class NumberTextKind {
    Number,     // reads as a number
    Unfinished, // the start of one that typing on completes: "", "-", "+", "0.", "1e", ","
    NotANumber, // no typing at its end makes it a number ("abc", "1.2.3", "e5")
};
NumberTextKind classifyNumberText(const QString& text);

} // namespace kelvane
