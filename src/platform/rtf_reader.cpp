#include "platform/rtf_reader.h"

#include "platform/code_page.h"
#include "platform/rtf_attributes.h"
#include "platform/text_charset.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QTextCursor>
#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace kelvane {
namespace {

// What the text of a group is for.
enum class Destination {
    Text,        // the document's text
    Skip,        // a destination whose content is not text (info, pictures, \* ...)
    FontTable,   // \fonttbl and its entries
    FontName,    // {\*\fname real face;} inside a font entry
    ColourTable, // \colortbl
};

struct CharState {
    int font = -1; // -1: the \deff font
    int halfPoints = 24;
    bool bold = false, italic = false, underline = false, strikeOut = false;
    int colour = 0;
};

struct Group {
    CharState chars;
    Destination destination = Destination::Text;
    int unicodeSkip = 1; // \ucN: characters that stand for each \uN
};

struct FontEntry {
    QByteArray name;
    QByteArray realName; // from \*\fname
    int charset = -1;    // -1: not given
    int codePage = -1;   // \cpgN, rarely given
    QString face;        // resolved when the entry ends
};

struct Run {
    QString text;
    RtfCharAttributes attributes;
};
using Paragraph = QList<Run>;

// Names the Windows font mapper gives a face for one charset ("Arial CYR" is Arial with
// the Cyrillic charset). A file may name the font only that way.
QString withoutCharsetSuffix(const QString& name) {
    static const char* const suffixes[] = {" CYR", " Greek", " Tur", " Baltic", " CE"};
    for (const char* s : suffixes) {
        const QLatin1String suffix(s);
        if (name.size() > suffix.size() && name.endsWith(suffix, Qt::CaseInsensitive))
            return name.left(name.size() - suffix.size());
    }
    return name;
}

// Characters a text document cannot hold as text: control characters (tab apart),
// paragraph separators, object marks, and surrogates without their partner.
QString cleaned(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
        } else if (c.isSurrogate()) {
            out += QChar(QChar::ReplacementCharacter);
        } else if ((c.unicode() < 0x20 && c != '\t') || c == QChar::ParagraphSeparator ||
                   c == QChar::ObjectReplacementCharacter || c.unicode() == 0x7F) {
            continue;
        } else {
            out += c;
        }
    }
    return out;
}

// Control words are compared by their first letters only; no word is longer.
constexpr qint64 kMaxControlWordLength = 32;
// A parameter stops growing here: more digits than any value could mean.
constexpr long long kParamCeiling = 1'000'000'000'000LL;

class RtfParser {
public:
    explicit RtfParser(const QByteArray& data)
        : d_(reinterpret_cast<const uchar*>(data.constData())), size_(data.size()),
          docCodePage_(systemCodePage()) {}

    // Parses the whole input; returns an error text, empty on success.
    QString parse();
    QList<Paragraph> takeParagraphs() { return std::move(paragraphs_); }

private:
    struct ControlWord {
        std::string_view word;
        bool hasParam = false;
        long long param = 0;
    };

    bool atEnd() const { return pos_ >= size_; }
    Group& top() { return stack_.back(); }

    // The reading steps. Each starts at the current byte and moves past what it reads.
    bool skipToSignature(); // leading white space; true when "{\rtf" follows
    bool openBrace();       // false when the group would nest too deep
    bool closeBrace();      // true when it closes the document's own group
    void plainByte(uchar c);
    bool backslash(); // false when the input ends after it
    void controlSymbolAt(uchar symbol);
    ControlWord readControlWord();
    void controlWordAt();

    void openGroup();
    void closeGroup();
    void controlWord(std::string_view word, bool hasParam, long long param);
    void controlSymbol(uchar c);
    void textByte(uchar b);
    bool destinationWord(std::string_view word, bool ignorable);
    void charWord(std::string_view word, bool hasParam, long long param);

    void flush();
    void appendText(const QString& text);
    void endParagraph();
    int fontCodePage(int fontIndex) const;
    RtfCharAttributes currentAttributes() const;
    void endFontEntry();

    const uchar* d_;
    qint64 size_;
    qint64 pos_ = 0;
    std::vector<Group> stack_;
    bool groupJustOpened_ = false;
    bool ignorableNext_ = false; // after \*
    int skipCount_ = 0;          // characters still to skip after \uN
    int docCodePage_;
    int defaultFont_ = 0;

    QMap<int, FontEntry> fonts_;
    int fontEntry_ = -1; // entry being read in the font table
    FontEntry pendingFont_;
    QList<QRgb> colours_; // index 0 is "automatic"
    QList<bool> colourSet_;
    int red_ = -1, green_ = -1, blue_ = -1;

    QByteArray pendingBytes_; // text bytes in the current font's code page
    Paragraph paragraph_;
    QList<Paragraph> paragraphs_;
    qint64 pieces_ = 0; // paragraphs ended and runs begun so far
};

bool isAsciiLetter(uchar c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

QString RtfParser::parse() {
    if (!skipToSignature())
        return QCoreApplication::translate(
            "kelvane::RtfReader", "The text is not RTF: it does not start with \"{\\rtf\".");
    while (!atEnd()) {
        if (pieces_ > kMaxRtfPieces)
            return QCoreApplication::translate(
                       "kelvane::RtfReader",
                       "The RTF text has more than %1 paragraphs and formatting "
                       "changes; a seal's text has far fewer.")
                .arg(kMaxRtfPieces);
        const uchar c = d_[pos_];
        if (c == '{') {
            if (!openBrace())
                return QCoreApplication::translate("kelvane::RtfReader",
                                                   "The RTF nests groups deeper than %1 levels.")
                    .arg(kMaxRtfDepth);
        } else if (c == '}') {
            if (closeBrace()) // the document's own group has ended
                return {};
        } else if (c == '\r' || c == '\n') { // line breaks of the file are not text
            ++pos_;
        } else if (stack_.empty()) { // "{\rtf" guarantees a group; nothing is read outside it
            return QCoreApplication::translate("kelvane::RtfReader",
                                               "The RTF has text outside its group.");
        } else if (c != '\\') {
            ++pos_;
            plainByte(c);
        } else if (!backslash()) {
            break;
        }
    }
    return QCoreApplication::translate("kelvane::RtfReader",
                                       "The RTF ends before its last closing brace.");
}

bool RtfParser::skipToSignature() {
    while (pos_ < size_ &&
           (d_[pos_] == ' ' || d_[pos_] == '\t' || d_[pos_] == '\r' || d_[pos_] == '\n'))
        ++pos_;
    constexpr std::string_view signature("{\\rtf");
    return size_ - pos_ >= qint64(signature.size()) &&
           std::string_view(reinterpret_cast<const char*>(d_ + pos_), signature.size()) ==
               signature;
}

bool RtfParser::openBrace() {
    ++pos_;
    skipCount_ = 0; // a group boundary ends the characters standing for \uN
    if (int(stack_.size()) >= kMaxRtfDepth)
        return false;
    openGroup();
    return true;
}

bool RtfParser::closeBrace() {
    ++pos_;
    skipCount_ = 0;
    closeGroup();
    if (!stack_.empty())
        return false;
    if (!paragraph_.isEmpty())
        paragraphs_.append(paragraph_);
    return true;
}

void RtfParser::plainByte(uchar c) {
    if (skipCount_ > 0)
        --skipCount_;
    else
        textByte(c);
    groupJustOpened_ = false;
}

bool RtfParser::backslash() {
    ++pos_;
    if (atEnd())
        return false;
    const uchar next = d_[pos_];
    if (isAsciiLetter(next))
        controlWordAt();
    else
        controlSymbolAt(next);
    return true;
}

// A backslash and one character that is not a letter: an escaped byte \'hh or a symbol.
void RtfParser::controlSymbolAt(uchar symbol) {
    ++pos_;
    if (symbol == '\'') {
        // Two hex digits; a cut or bad pair stands for nothing.
        int value = 0, digits = 0;
        while (digits < 2 && !atEnd() && std::isxdigit(d_[pos_])) {
            const uchar h = d_[pos_++];
            value = value * 16 + (h <= '9' ? h - '0' : (h | 0x20) - 'a' + 10);
            ++digits;
        }
        if (skipCount_ > 0)
            --skipCount_;
        else if (digits == 2)
            textByte(uchar(value));
    } else if (skipCount_ > 0) {
        --skipCount_;
    } else {
        controlSymbol(symbol);
    }
    if (symbol != '*')
        groupJustOpened_ = false;
}

// A control word: letters, an optional signed number, an optional space.
RtfParser::ControlWord RtfParser::readControlWord() {
    ControlWord cw;
    const qint64 start = pos_;
    while (!atEnd() && isAsciiLetter(d_[pos_]))
        ++pos_;
    cw.word = std::string_view(reinterpret_cast<const char*>(d_ + start),
                               size_t(std::min<qint64>(pos_ - start, kMaxControlWordLength)));
    bool negative = false;
    if (!atEnd() && d_[pos_] == '-' && pos_ + 1 < size_ && std::isdigit(d_[pos_ + 1])) {
        negative = true;
        ++pos_;
    }
    while (!atEnd() && std::isdigit(d_[pos_])) {
        cw.hasParam = true;
        if (cw.param < kParamCeiling) // more digits than any value: keep it bounded
            cw.param = cw.param * 10 + (d_[pos_] - '0');
        ++pos_;
    }
    if (negative)
        cw.param = -cw.param;
    if (!atEnd() && d_[pos_] == ' ')
        ++pos_;
    return cw;
}

void RtfParser::controlWordAt() {
    const ControlWord cw = readControlWord();
    if (cw.word == "bin") { // binary data: skipped whatever the destination
        pos_ += std::clamp<long long>(cw.param, 0, size_ - pos_);
        groupJustOpened_ = false;
        return;
    }
    if (skipCount_ > 0) {
        --skipCount_;
        return;
    }
    controlWord(cw.word, cw.hasParam, cw.param);
    groupJustOpened_ = false;
    ignorableNext_ = false;
}

void RtfParser::openGroup() {
    flush();
    stack_.push_back(stack_.empty() ? Group{} : stack_.back());
    groupJustOpened_ = true;
    ignorableNext_ = false;
}

void RtfParser::closeGroup() {
    flush();
    const Destination leaving = top().destination;
    stack_.pop_back();
    // "{\f0 ... Name;}": an entry also ends with its group, ";" or not.
    if (leaving == Destination::FontTable)
        endFontEntry();
    groupJustOpened_ = false;
    ignorableNext_ = false;
}

void RtfParser::controlSymbol(uchar c) {
    switch (c) {
    case '\\':
    case '{':
    case '}':
        textByte(c);
        break;
    case '~':
        flush();
        appendText(QString(QChar(0x00A0)));
        break;
    case '_':
        flush();
        appendText(QString(QChar(0x2011)));
        break;
    case '*':
        ignorableNext_ = true;
        return;
    case '\r':
    case '\n':
        if (top().destination == Destination::Text)
            endParagraph();
        break;
    default: // \- (optional hyphen), \: (index entry) and the rest show nothing
        break;
    }
    ignorableNext_ = false;
}

// Words that open a destination; they come first in their group.
bool RtfParser::destinationWord(std::string_view w, bool ignorable) {
    Group& g = top();
    if (w == "fonttbl") {
        g.destination = Destination::FontTable;
        return true;
    }
    if (w == "colortbl") {
        g.destination = Destination::ColourTable;
        colours_.clear();
        colourSet_.clear();
        red_ = green_ = blue_ = -1;
        return true;
    }
    if (w == "fname" && g.destination == Destination::FontTable) {
        g.destination = Destination::FontName;
        return true;
    }
    // Destinations that hold no text of the document.
    static const char* const skipped[] = {"stylesheet",   "info",
                                          "pict",         "object",
                                          "header",       "headerl",
                                          "headerr",      "headerf",
                                          "footer",       "footerl",
                                          "footerr",      "footerf",
                                          "footnote",     "annotation",
                                          "listtable",    "listoverridetable",
                                          "revtbl",       "fldinst",
                                          "themedata",    "xmlnstbl",
                                          "rsidtbl",      "generator",
                                          "pntext",       "pntxta",
                                          "pntxtb",       "nonshppict",
                                          "shp",          "shpinst",
                                          "userprops",    "template",
                                          "filetbl",      "comment",
                                          "author",       "title",
                                          "subject",      "doccomm",
                                          "operator",     "keywords",
                                          "company",      "panose",
                                          "falt",         "colorschememapping",
                                          "latentstyles", "datastore",
                                          "mmathPr",      "pgdsctbl",
                                          "bkmkstart",    "bkmkend",
                                          "atnid",        "atnauthor"};
    for (const char* s : skipped)
        if (w == s) {
            g.destination = Destination::Skip;
            return true;
        }
    if (ignorable) { // \*\unknown: a destination this reader does not know
        g.destination = Destination::Skip;
        return true;
    }
    return false;
}

void RtfParser::controlWord(std::string_view w, bool hasParam, long long param) {
    const bool first = groupJustOpened_;
    if ((first || ignorableNext_) && destinationWord(w, ignorableNext_)) {
        flush();
        return;
    }
    Group& g = top();
    const int value = int(std::clamp<long long>(param, -1'000'000'000LL, 1'000'000'000LL));
    switch (g.destination) {
    case Destination::Skip:
    case Destination::FontName:
        return;
    case Destination::FontTable:
        if (w == "f" && hasParam) {
            endFontEntry();
            fontEntry_ = value;
            pendingFont_ = FontEntry{};
        } else if (w == "fcharset" && hasParam) {
            pendingFont_.charset = value & 0xFF;
        } else if (w == "cpg" && hasParam && isSupportedCodePage(value) && value != 0) {
            pendingFont_.codePage = value;
        }
        return;
    case Destination::ColourTable:
        if (w == "red")
            red_ = std::clamp(value, 0, 255);
        else if (w == "green")
            green_ = std::clamp(value, 0, 255);
        else if (w == "blue")
            blue_ = std::clamp(value, 0, 255);
        return;
    case Destination::Text:
        break;
    }
    // Document-wide words.
    if (w == "ansicpg") {
        if (hasParam && value != 0 && isSupportedCodePage(value))
            docCodePage_ = value;
        return;
    }
    if (w == "mac" || w == "pc" || w == "pca") {
        docCodePage_ = w == "mac" ? 10000 : (w == "pc" ? 437 : 850);
        return;
    }
    if (w == "deff") {
        defaultFont_ = value;
        return;
    }
    if (w == "uc") {
        g.unicodeSkip = std::clamp(value, 0, 10);
        return;
    }
    if (w == "u" && hasParam) {
        flush();
        const int unit = value < 0 ? value + 65536 : value;
        appendText(QString(QChar(char16_t(std::clamp(unit, 0, 0xFFFF)))));
        skipCount_ = g.unicodeSkip;
        return;
    }
    charWord(w, hasParam, value);
}

void RtfParser::charWord(std::string_view w, bool hasParam, long long value) {
    Group& g = top();
    CharState& s = g.chars;
    const bool on = !hasParam || value != 0;
    // Words that change the text's attributes end the bytes read so far.
    auto change = [&](auto apply) {
        flush();
        apply();
    };
    if (w == "par") {
        endParagraph();
    } else if (w == "line") {
        change([&] { appendText(QString(QChar(QChar::LineSeparator))); });
    } else if (w == "tab" || w == "cell") {
        change([&] { appendText(QStringLiteral("\t")); });
    } else if (w == "row") {
        endParagraph();
    } else if (w == "plain") {
        change([&] { s = CharState{}; });
    } else if (w == "f" && hasParam) {
        change([&] { s.font = int(value); });
    } else if (w == "fs" && hasParam) {
        // 1 to 1638 points, the sizes the Windows control takes.
        change([&] { s.halfPoints = value > 0 ? int(std::min<long long>(value, 3276)) : 24; });
    } else if (w == "b") {
        change([&] { s.bold = on; });
    } else if (w == "i") {
        change([&] { s.italic = on; });
    } else if (w == "ul" || w == "uld" || w == "uldb" || w == "uldash" || w == "uldashd" ||
               w == "uldashdd" || w == "ulhwave" || w == "ulth" || w == "ulw" || w == "ulwave" ||
               w == "ulthd" || w == "ulthdash" || w == "ulldash" || w == "ulthldash" ||
               w == "ululdbwave" || w == "ulthdashd" || w == "ulthdashdd") {
        change([&] { s.underline = on; });
    } else if (w == "ulnone") {
        change([&] { s.underline = false; });
    } else if (w == "strike" || w == "striked") {
        change([&] { s.strikeOut = on; });
    } else if (w == "cf" && hasParam) {
        change([&] { s.colour = int(value); });
    } else if (w == "emdash" || w == "endash" || w == "bullet" || w == "lquote" || w == "rquote" ||
               w == "ldblquote" || w == "rdblquote" || w == "emspace" || w == "enspace" ||
               w == "qmspace") {
        const char16_t c = w == "emdash"      ? 0x2014
                           : w == "endash"    ? 0x2013
                           : w == "bullet"    ? 0x2022
                           : w == "lquote"    ? 0x2018
                           : w == "rquote"    ? 0x2019
                           : w == "ldblquote" ? 0x201C
                           : w == "rdblquote" ? 0x201D
                           : w == "emspace"   ? 0x2003
                           : w == "enspace"   ? 0x2002
                                              : 0x2005;
        change([&] { appendText(QString(QChar(c))); });
    }
    // Every other word (paragraph layout, languages, document settings) changes
    // nothing a seal's text keeps.
}

void RtfParser::textByte(uchar b) {
    switch (top().destination) {
    case Destination::Text:
        pendingBytes_ += char(b);
        break;
    case Destination::FontTable:
        if (b == ';')
            endFontEntry();
        else
            pendingFont_.name += char(b);
        break;
    case Destination::FontName:
        if (b != ';')
            pendingFont_.realName += char(b);
        break;
    case Destination::ColourTable:
        if (b == ';') {
            const bool set = red_ >= 0 || green_ >= 0 || blue_ >= 0;
            colours_.append(qRgb(std::max(red_, 0), std::max(green_, 0), std::max(blue_, 0)));
            colourSet_.append(set);
            red_ = green_ = blue_ = -1;
        }
        break;
    case Destination::Skip:
        break;
    }
}

void RtfParser::endFontEntry() {
    if (fontEntry_ < 0)
        return;
    FontEntry& e = pendingFont_;
    const int cp = e.codePage > 0 ? e.codePage : rtfCodePage(e.charset, docCodePage_);
    if (!e.realName.isEmpty())
        e.face = decodeCodePage(e.realName, cp).trimmed();
    else
        e.face = withoutCharsetSuffix(decodeCodePage(e.name, cp).trimmed());
    e.face = cleaned(e.face);
    fonts_.insert(fontEntry_, e);
    fontEntry_ = -1;
    pendingFont_ = FontEntry{};
}

// The code page of text in that font: its own (\cpg), its charset's, or for a font
// without one the document's (\ansicpg: the code page of the system that wrote it).
int RtfParser::fontCodePage(int fontIndex) const {
    const auto it = fonts_.find(fontIndex);
    if (it == fonts_.end())
        return docCodePage_;
    return it->codePage > 0 ? it->codePage : rtfCodePage(it->charset, docCodePage_);
}

RtfCharAttributes RtfParser::currentAttributes() const {
    const CharState& s = stack_.back().chars;
    const int font = s.font < 0 ? defaultFont_ : s.font;
    RtfCharAttributes a;
    const auto it = fonts_.find(font);
    a.face = it != fonts_.end() ? it->face : QString();
    a.charset =
        it != fonts_.end() && it->charset >= 0 ? it->charset : charsetForCodePage(docCodePage_);
    if (a.charset == kDefaultCharset)
        a.charset = charsetForCodePage(docCodePage_) == kDefaultCharset
                        ? kAnsiCharset
                        : charsetForCodePage(docCodePage_);
    a.pointSize = s.halfPoints / 2.0;
    a.bold = s.bold;
    a.italic = s.italic;
    a.underline = s.underline;
    a.strikeOut = s.strikeOut;
    if (s.colour > 0 && s.colour < colours_.size() && colourSet_[s.colour]) {
        a.hasColour = true;
        a.colour = colours_[s.colour];
    }
    return a;
}

void RtfParser::flush() {
    if (pendingBytes_.isEmpty() || stack_.empty())
        return;
    const CharState& s = top().chars;
    const QByteArray bytes = std::exchange(pendingBytes_, QByteArray());
    appendText(decodeCodePage(bytes, fontCodePage(s.font < 0 ? defaultFont_ : s.font)));
}

void RtfParser::appendText(const QString& text) {
    if (text.isEmpty() || stack_.empty() || top().destination != Destination::Text)
        return;
    const RtfCharAttributes a = currentAttributes();
    if (!paragraph_.isEmpty() && paragraph_.back().attributes == a)
        paragraph_.back().text += text;
    else {
        paragraph_.append({text, a});
        ++pieces_;
    }
}

void RtfParser::endParagraph() {
    flush();
    paragraphs_.append(std::exchange(paragraph_, Paragraph()));
    ++pieces_;
}

// One edit block for the whole text: outside one the document lays its paragraph out
// again after every insert, which made reading quadratic in the number of runs. Undo is
// off meanwhile, so the load keeps no undo record per run (the document is new or
// cleared: there is nothing to undo to).
void fillDocument(const QList<Paragraph>& paragraphs, QTextDocument& document) {
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (int i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        for (const Run& run : paragraphs[i]) {
            const QString text = cleaned(run.text);
            if (!text.isEmpty())
                cursor.insertText(text, formatOf(run.attributes));
        }
    }
    cursor.endEditBlock();
    document.setUndoRedoEnabled(undo);
}

} // namespace

RtfReadResult readRtf(const QByteArray& rtf) {
    RtfParser parser(rtf);
    RtfReadResult result;
    result.error = parser.parse();
    if (result.error.isEmpty()) {
        result.document = std::make_unique<QTextDocument>();
        fillDocument(parser.takeParagraphs(), *result.document);
    }
    return result;
}

QString loadRtf(const QByteArray& rtf, QTextDocument& target) {
    RtfParser parser(rtf);
    const QString error = parser.parse();
    if (error.isEmpty())
        fillDocument(parser.takeParagraphs(), target);
    return error;
}

} // namespace kelvane
