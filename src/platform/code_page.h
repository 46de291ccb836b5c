#pragma once
// Windows code pages. Texts in design files and the 8-bit text of RTF are stored in a
// Windows code page: the system's one for plain texts, the one of the font's character
// set for rich text. The conversions go through the C library's iconv.
#include <QByteArray>
#include <QString>

namespace kelvane {

// Code page number 0: no code page (the Symbol charset). Bytes stand for themselves:
// byte b is the character U+00bb, and U+F0bb (where symbol fonts put their glyphs)
// is written as b as well.
constexpr int kNoCodePage = 0;

// Windows-1251 where the user's language is Russian, Ukrainian, Belarusian,
// Bulgarian, Serbian written in Cyrillic or Kazakh, Windows-1252 elsewhere. The
// environment variable KELVANE_CODEPAGE ("1251", "cp1251", "windows-1251") overrides
// the locale when it names a supported code page.
int systemCodePage();

// True for the code pages this module can convert (kNoCodePage included).
bool isSupportedCodePage(int codePage);

// The code page of a Windows font charset byte: 0 ANSI and 1 DEFAULT are the system
// code page, 2 Symbol has none (kNoCodePage), unknown charsets fall back to the system
// code page as Windows does.
int codePageForCharset(int charset);

// The charset byte a font of that code page reports (1252 -> 0, 1251 -> 204 ...);
// 1 (DEFAULT) for a code page without a charset of its own.
int charsetForCodePage(int codePage);

// Text to bytes of the code page; a character the code page cannot hold becomes "?".
QByteArray encodeCodePage(const QString& text, int codePage);

// Bytes of the code page to text; a byte (or byte sequence) the code page does not
// define becomes U+FFFD, so that nothing that follows is lost.
QString decodeCodePage(const QByteArray& bytes, int codePage);

// The bytes of one character (a full code point) in the code page, or an empty array
// when the code page cannot hold it. Used where "?" would lose the character and
// something else (an RTF \u word) can carry it instead.
QByteArray encodeCharacter(char32_t character, int codePage);

} // namespace kelvane
