#pragma once
// The character attributes that rich text in a design carries, and their mapping to and
// from Qt's character formats. Both the RTF writer and reader work in these terms.
#include <QFont>
#include <QRgb>
#include <QString>
#include <QTextCharFormat>

namespace kelvane {

struct RtfCharAttributes {
    QString face;          // empty: the document's default face
    double pointSize = 12; // RTF keeps half points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool hasColour = false; // false: the "automatic" colour (the editor's text colour)
    QRgb colour = 0;        // 0xffRRGGBB when hasColour
    int charset = 1;        // Windows font charset byte (text_charset.h)

    bool operator==(const RtfCharAttributes&) const = default;
};

// The attributes of a character of that format; what the format leaves open comes from
// the document's default font.
RtfCharAttributes attributesOf(const QTextCharFormat& format, const QFont& defaultFont);

// A character format that says every attribute explicitly.
QTextCharFormat formatOf(const RtfCharAttributes& attributes);

// The code page of 8-bit RTF text in a font of that charset. RTF readers (the Windows
// control, WordPad, word processors) read \fcharset0 as Windows-1252 whatever the
// system, and a font without a charset (or DEFAULT, 1) in the document's \ansicpg.
int rtfCodePage(int charset, int documentCodePage);

} // namespace kelvane
