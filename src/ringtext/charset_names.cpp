/*
 * Pairs each item index of the encoding boxes with a Windows character-set code, both tables
 * sharing one index. charsetIndexOf turns a code into an item, and charsetDisplayName gives an
 * item's name translated in the context that QT_TRANSLATE_NOOP marks.
 */
#include "ringtext/charset_names.h"

#include <QCoreApplication>

namespace kelvane {

// The English names are the items of the boxes; the Russian interface shows their
// translations (charsetDisplayName), the table itself never changes.
const std::array<const char*, kCharsetNameCount> CharsetNames = {
    QT_TRANSLATE_NOOP("kelvane::CharsetNames", "Default"),
    QT_TRANSLATE_NOOP("kelvane::CharsetNames", "ANSI"),
    QT_TRANSLATE_NOOP("kelvane::CharsetNames", "Symbol"),
    QT_TRANSLATE_NOOP("kelvane::CharsetNames", "Macintosh"),
    QT_TRANSLATE_NOOP("kelvane::CharsetNames", "Japanese"),
    QT_TRANSLATE_NOOP("kelvane::CharsetNames", "Korean(Wansung)"),
    QT_TRANSLATE_NOOP("kelvane::CharsetNames", "Korean(Johab)"),
    QT_TRANSLATE_NOOP("kelvane::CharsetNames", "Simplified Chinese"),
    QT_TRANSLATE_NOOP("kelvane::CharsetNames", "Traditional Chinese"),
    QT_TRANSLATE_NOOP("kelvane::CharsetNames", "Greek"),
    QT_TRANSLATE_NOOP("kelvane::CharsetNames", "Turkish"),
    QT_TRANSLATE_NOOP("kelvane::CharsetNames", "Vietnamese"),
    QT_TRANSLATE_NOOP("kelvane::CharsetNames", "Hebrew"),
    QT_TRANSLATE_NOOP("kelvane::CharsetNames", "Arabic"),
    QT_TRANSLATE_NOOP("kelvane::CharsetNames", "Baltic"),
    QT_TRANSLATE_NOOP("kelvane::CharsetNames", "Cyrillic(Russian)"),
    QT_TRANSLATE_NOOP("kelvane::CharsetNames", "Thai"),
    QT_TRANSLATE_NOOP("kelvane::CharsetNames", "Eruropean"),
    QT_TRANSLATE_NOOP("kelvane::CharsetNames", "OEM"),
    QT_TRANSLATE_NOOP("kelvane::CharsetNames", "Other"),
};

// Entry i is the code of name i: for example, index 0 "Default" has code 1, index 1 "ANSI" has
// code 0, and index 15 "Cyrillic(Russian)" has code 204. The final -1 is never compared, because
// charsetIndexOf stops before kOtherCharsetIndex.
const std::array<int, kCharsetNameCount> CharsetCodes = {
    1, 0, 2, 77, 128, 129, 130, 134, 136, 161, 162, 163, 177, 178, 186, 204, 222, 238, 255, -1};

// A linear search where the first match wins: code 204 gives 15, and a code missing from the
// table, such as 999, gives 19.
int charsetIndexOf(int code) {
    for (int i = 0; i < kOtherCharsetIndex; ++i)
        if (CharsetCodes[std::size_t(i)] == code)
            return i;
    return kOtherCharsetIndex;
}

QString charsetDisplayName(int index) {
    // index must lie in 0..19 and is not checked here.
    return QCoreApplication::translate("kelvane::CharsetNames", CharsetNames[std::size_t(index)]);
}

} // namespace kelvane
