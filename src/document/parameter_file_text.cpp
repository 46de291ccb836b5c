/*
 * Converts parameter-file texts to and from system code-page bytes, turning every "." and "," into
 * the locale's decimal separator both before encoding and after decoding.
 */
#include "document/parameter_file_text.h"

#include "platform/code_page.h"
#include "platform/number_text.h"

namespace kelvane {

namespace {

QString withLocaleSeparator(QString text) {
    const QChar sep = decimalSeparator();
    for (QChar& c : text)
        if (c == QLatin1Char('.') || c == QLatin1Char(','))
            c = sep;
    return text;
}

} // namespace

QByteArray fileTextBytes(const QString& text) {
    return encodeCodePage(withLocaleSeparator(text), systemCodePage());
}

QString textFromFileBytes(const QByteArray& bytes) {
    return withLocaleSeparator(decodeCodePage(bytes, systemCodePage()));
}

} // namespace kelvane
