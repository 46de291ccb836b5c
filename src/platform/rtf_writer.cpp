/*
 * Builds the RTF bytes of a QTextDocument in the Windows rich-text control's form. paragraphsOf
 * flattens each block into runs of text with their character attributes. writeRtf walks those
 * runs, and writeStateChange writes only the control words that differ from the previous run,
 * while Tables collects font and colour entries in first-use order. The header is written after
 * the body, so both tables are complete, and is then placed in front of it. RtfOut remembers
 * whether a control word was written last, so that text following it is kept apart by a space.
 */
#include "platform/rtf_writer.h"

#include "platform/code_page.h"
#include "platform/rtf_attributes.h"
#include "platform/text_charset.h"

#include <QList>
#include <QTextBlock>
#include <QTextFragment>
#include <cmath>
#include <utility>

namespace kelvane {
namespace {

struct Run {
    QString text;
    RtfCharAttributes attributes;
};
using Paragraph = QList<Run>;

// Every block gives one paragraph, even an empty one, so empty lines still get their \par. A run
// whose charset is DEFAULT takes systemCharset here, so the font-table key and the code page use
// the resolved value.
QList<Paragraph> paragraphsOf(const QTextDocument& document, int systemCharset) {
    QList<Paragraph> paragraphs;
    const QFont defaultFont = document.defaultFont();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        Paragraph p;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            RtfCharAttributes a = attributesOf(fragment.charFormat(), defaultFont);
            if (a.charset == kDefaultCharset)
                a.charset = systemCharset;
            p.append({fragment.text(), a});
        }
        paragraphs.append(p);
    }
    return paragraphs;
}

// Appends text to the RTF body, knowing whether the last thing written was a control
// word that a letter, digit or space would run into.
class RtfOut {
public:
    QByteArray bytes;

    // For example, word("fs", 30) writes "\fs30" and leaves afterWord_ set.
    void word(const char* w, int value) { word(w + QByteArray::number(value)); }
    void word(const QByteArray& w) {
        bytes += '\\';
        bytes += w;
        afterWord_ = true;
    }
    void raw(const QByteArray& b) {
        bytes += b;
        afterWord_ = false;
    }
    // A character of the text in the given code page.
    void character(char32_t c, int codePage) {
        if (c == '\\' || c == '{' || c == '}') {
            raw(QByteArray(1, '\\') + char(c));
        } else if (c == '\t') {
            word("tab");
        } else if (c == QChar::LineSeparator) {
            word("line");
        } else if (c >= 0x20 && c < 0x7F) {
            // Without the space, "x" after "\b" would read as the word "\bx", and a digit after
            // "\fs30" would change the number; readers swallow this one space as the word's
            // delimiter.
            if (afterWord_)
                bytes += ' ';
            raw(QByteArray(1, char(c)));
        } else if (c < 0x20 || c == QChar::ObjectReplacementCharacter) {
            // Control characters and embedded objects have no place in a seal's text.
        } else if (const QByteArray b = encodeCharacter(c, codePage); !b.isEmpty()) {
            // Each byte of the code page goes as two lowercase hex digits, so byte 0x5 becomes
            // "\'05".
            for (char byte : b)
                raw("\\'" + QByteArray::number(uchar(byte), 16).rightJustified(2, '0'));
        } else {
            // \uN takes a signed 16-bit N; characters beyond the BMP go as two
            // surrogates. The "?" after each is what a reader without \u shows.
            const QString units = QString::fromUcs4(&c, 1);
            for (QChar u : units) {
                const int n = u.unicode() > 0x7FFF ? int(u.unicode()) - 0x10000 : u.unicode();
                raw("\\u" + QByteArray::number(n) + '?');
            }
        }
    }
    // Face names pass through the same escaping, so a non-ASCII face is written in the code page
    // of its font's charset.
    void name(const QString& text, int codePage) {
        for (char32_t c : text.toUcs4())
            character(c, codePage);
    }

private:
    bool afterWord_ = false;
};

struct Tables {
    QList<std::pair<QString, int>> fonts; // face, charset
    QList<QRgb> colours;                  // entry i + 1 of the colour table

    // The key is face plus charset, so one face used with two charsets takes two entries. Indexes
    // follow first use, and writeRtf inserts the defaults first so they become \f0.
    int fontIndex(const RtfCharAttributes& a) {
        const std::pair<QString, int> key{a.face, a.charset};
        int i = int(fonts.indexOf(key));
        if (i < 0) {
            i = int(fonts.size());
            fonts.append(key);
        }
        return i;
    }
    // Index 0 is the table's empty "automatic" entry, so the first colour used gets 1 (\cf1), the
    // next new one 2.
    int colourIndex(const RtfCharAttributes& a) {
        if (!a.hasColour)
            return 0;
        int i = int(colours.indexOf(a.colour));
        if (i < 0) {
            i = int(colours.size());
            colours.append(a.colour);
        }
        return i + 1;
    }
};

// The words that take the written state from `was` to `now`; `first` writes font and
// size whatever they were.
struct WrittenState {
    // -1 matches no real index or size, so the first run always writes \f and \fs.
    int font = -1;
    int halfPoints = -1;
    bool bold = false, italic = false, underline = false, strikeOut = false;
    int colour = 0;
};

void writeStateChange(RtfOut& out, WrittenState& was, const WrittenState& now) {
    if (now.colour != was.colour)
        out.word("cf", now.colour);
    if (now.bold != was.bold)
        out.word(now.bold ? "b" : "b0");
    if (now.italic != was.italic)
        out.word(now.italic ? "i" : "i0");
    if (now.underline != was.underline)
        out.word(now.underline ? "ul" : "ulnone");
    if (now.strikeOut != was.strikeOut)
        out.word(now.strikeOut ? "strike" : "strike0");
    if (now.font != was.font)
        out.word("f", now.font);
    if (now.halfPoints != was.halfPoints)
        out.word("fs", now.halfPoints);
    // The state carries across \par, so a following paragraph with the same formatting repeats no
    // words.
    was = now;
}

} // namespace

QByteArray writeRtf(const QTextDocument& document) {
    const int docCodePage = systemCodePage();
    // When the system code page has no charset of its own, ANSI (0) is used.
    const int systemCharset = charsetForCodePage(docCodePage) == kDefaultCharset
                                  ? kAnsiCharset
                                  : charsetForCodePage(docCodePage);
    const QList<Paragraph> paragraphs = paragraphsOf(document, systemCharset);

    Tables tables;
    // An empty format over the document's default font gives the attributes \deff0 names.
    RtfCharAttributes defaults = attributesOf(QTextCharFormat(), document.defaultFont());
    defaults.charset = systemCharset;
    tables.fontIndex(defaults); // \f0, the \deff0 font
    RtfOut body;
    body.word("viewkind4");
    body.word("uc1");
    body.word("pard");
    WrittenState written;
    for (const Paragraph& p : paragraphs) {
        for (const Run& run : p) {
            const RtfCharAttributes& a = run.attributes;
            // Size goes as half-points, rounded: 15 pt gives 30, 10.25 pt gives lround(20.5) = 21,
            // and 0 or less gives 1.
            WrittenState now{tables.fontIndex(a),
                             std::max(1, int(std::lround(a.pointSize * 2))),
                             a.bold,
                             a.italic,
                             a.underline,
                             a.strikeOut,
                             tables.colourIndex(a)};
            writeStateChange(body, written, now);
            const int codePage = rtfCodePage(a.charset, docCodePage);
            for (char32_t c : run.text.toUcs4())
                body.character(c, codePage);
        }
        // This is reached only while no run has yet been written, for example with a 12 pt default
        // font giving "\f0\fs24".
        if (written.font < 0) { // an empty first paragraph still names its font
            WrittenState now = written;
            now.font = 0;
            now.halfPoints = std::max(1, int(std::lround(defaults.pointSize * 2)));
            writeStateChange(body, written, now);
        }
        body.word("par");
        // RTF readers ignore CR and LF; raw also clears afterWord_, since the line break already
        // ends the word.
        body.raw("\r\n");
    }

    // The head is built after the body because the body's runs fill the tables.
    RtfOut head;
    head.raw("{");
    head.word("rtf1");
    head.word("ansi");
    head.word("ansicpg", docCodePage);
    head.word("deff0");
    // \deflang takes a Windows language ID: 1049 with code page 1251, 1033 otherwise.
    head.word("deflang", docCodePage == 1251 ? 1049 : 1033);
    head.raw("{");
    head.word("fonttbl");
    for (int i = 0; i < tables.fonts.size(); ++i) {
        const auto& [face, charset] = tables.fonts[i];
        head.raw("{");
        head.word("f", i);
        head.word("fnil");
        head.word("fcharset", charset);
        head.name(face, rtfCodePage(charset, docCodePage));
        head.raw(";}");
    }
    head.raw("}\r\n");
    // With no colour used, every run keeps colour 0 and no \cf is written, so the table can be
    // left out.
    if (!tables.colours.isEmpty()) {
        head.raw("{");
        head.word("colortbl");
        head.raw(" ;");
        for (QRgb c : tables.colours) {
            head.word("red", qRed(c));
            head.word("green", qGreen(c));
            head.word("blue", qBlue(c));
            head.raw(";");
        }
        head.raw("}\r\n");
    }
    return head.bytes + body.bytes + "}\r\n";
}

} // namespace kelvane
