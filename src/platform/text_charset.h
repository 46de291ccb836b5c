#pragma once
// The Windows font character set of a piece of editor text. The rich-text editors of the
// design keep, per character, the charset byte that the font was chosen with (0 ANSI,
// 204 Cyrillic, 161 Greek...), because the RTF stored in a design file writes 8-bit text
// in the code page of that charset. QTextCharFormat has no such field, so it rides along
// as a user property.
#include <QTextCharFormat>
#include <QTextFormat>

namespace kelvane {

constexpr int kCharsetProperty = QTextFormat::UserProperty + 1;

// Windows font charset bytes.
constexpr int kAnsiCharset = 0;
constexpr int kDefaultCharset = 1; // "whatever the system code page is"
constexpr int kSymbolCharset = 2;
constexpr int kMacCharset = 77;
constexpr int kShiftJisCharset = 128;
constexpr int kHangulCharset = 129;
constexpr int kJohabCharset = 130;
constexpr int kGb2312Charset = 134;
constexpr int kChineseBig5Charset = 136;
constexpr int kGreekCharset = 161;
constexpr int kTurkishCharset = 162;
constexpr int kVietnameseCharset = 163;
constexpr int kHebrewCharset = 177;
constexpr int kArabicCharset = 178;
constexpr int kBalticCharset = 186;
constexpr int kRussianCharset = 204;
constexpr int kThaiCharset = 222;
constexpr int kEastEuropeCharset = 238;
constexpr int kOemCharset = 255;

// The charset byte stored in the format; kDefaultCharset (1) when none was chosen, which
// the code-page functions resolve to the system code page (0 ANSI on a Latin system,
// 204 on a Cyrillic one), the value the Windows control reports for such text.
inline int charsetOf(const QTextCharFormat& format) {
    return format.hasProperty(kCharsetProperty) ? format.intProperty(kCharsetProperty)
                                                : kDefaultCharset;
}

inline void setCharset(QTextCharFormat& format, int charset) {
    format.setProperty(kCharsetProperty, charset & 0xFF);
}

} // namespace kelvane
