/*
 * Converts between Qt character formats and the flat attribute record the RTF reader and writer
 * share, and picks the code page for 8-bit RTF text in a given font charset.
 */
#include "platform/rtf_attributes.h"

#include "platform/code_page.h"
#include "platform/text_charset.h"

#include <QBrush>
#include <QStringList>

namespace kelvane {

RtfCharAttributes attributesOf(const QTextCharFormat& format, const QFont& defaultFont) {
    RtfCharAttributes a;
    // The face is taken from the first entry of the family list, then the single family property,
    // then the default font.
    a.face = format.fontFamilies().toStringList().value(0);
    if (a.face.isEmpty())
        a.face = format.property(QTextFormat::FontFamily).toString();
    if (a.face.isEmpty())
        a.face = defaultFont.family();
    a.pointSize = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                                 : defaultFont.pointSizeF();
    // A zero or negative size, such as the -1 a pixel-sized default font reports, becomes 12
    // points.
    if (a.pointSize <= 0)
        a.pointSize = 12;
    // The Windows control calls anything from semi-bold up "bold".
    a.bold = format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() >= QFont::DemiBold
                                                         : defaultFont.weight() >= QFont::DemiBold;
    a.italic =
        format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic() : defaultFont.italic();
    // Either underline property means the format decides, and fontUnderline is read from it.
    a.underline = format.hasProperty(QTextFormat::TextUnderlineStyle) ||
                          format.hasProperty(QTextFormat::FontUnderline)
                      ? format.fontUnderline()
                      : defaultFont.underline();
    a.strikeOut = format.hasProperty(QTextFormat::FontStrikeOut) ? format.fontStrikeOut()
                                                                 : defaultFont.strikeOut();
    const QBrush brush = format.foreground();
    a.hasColour = brush.style() != Qt::NoBrush;
    // Alpha is forced opaque so a stored colour is always 0xffRRGGBB, and 0 stands for no colour.
    a.colour = a.hasColour ? (brush.color().rgb() | 0xFF000000u) : 0;
    a.charset = charsetOf(format);
    return a;
}

QTextCharFormat formatOf(const RtfCharAttributes& a) {
    QTextCharFormat f;
    if (!a.face.isEmpty())
        f.setFontFamilies(QStringList{a.face});
    f.setFontPointSize(a.pointSize);
    // Only Bold or Normal is written, so a DemiBold weight that was read as bold comes back as
    // Bold.
    f.setFontWeight(a.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(a.italic);
    f.setFontUnderline(a.underline);
    f.setFontStrikeOut(a.strikeOut);
    if (a.hasColour)
        f.setForeground(QColor::fromRgb(a.colour));
    setCharset(f, a.charset);
    return f;
}

// ANSI is always read as 1252. A negative charset (not given) or DEFAULT takes the document's code
// page, and any other charset goes through the charset table.
int rtfCodePage(int charset, int documentCodePage) {
    if (charset == kAnsiCharset)
        return 1252;
    if (charset < 0 || charset == kDefaultCharset)
        return documentCodePage;
    return codePageForCharset(charset);
}

} // namespace kelvane
