/*
 * Maps stored bitmap files and RTF documents to and from JSON fields, with one function per kind
 * serving both directions: j.reading() decides whether fields are written from the bytes or the
 * bytes rebuilt from the fields. A picture is kept as its bit depth and a base64 PNG. An editor
 * text is kept as paragraphs of runs with character attributes. When rebuilding from that form
 * would not give back the same bytes, the original is written too, under "bmp" or "rtf", and
 * reading prefers it.
 */
#include "document/rich_text_json.h"

#include "platform/bitmap_file.h"
#include "platform/rtf_attributes.h"
#include "platform/rtf_reader.h"
#include "platform/rtf_writer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QTextBlock>
#include <QTextCursor>

namespace kelvane {

namespace {

constexpr double kEditorFontPoints = 15;

QByteArray pngOf(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// An undecodable PNG gives an empty array, which pictureFields refuses.
QByteArray bitmapFromPng(const QByteArray& png, int bitCount) {
    const QImage image = QImage::fromData(png, "PNG");
    return image.isNull() ? QByteArray() : writeBitmapFile(image, bitCount);
}

// Any invalid character aborts decoding and leaves out unchanged; characters outside Latin-1
// become "?", which is not base64.
bool base64(const QString& text, QByteArray& out) {
    auto decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return false;
    out = *decoded;
    return true;
}

struct Run {
    QString text;
    RtfCharAttributes a;
};
using Paragraph = std::vector<Run>;

// One Paragraph per text block and one Run per fragment, a span of equal character format; an
// empty block gives an empty paragraph.
std::vector<Paragraph> paragraphsOf(const QTextDocument& doc) {
    std::vector<Paragraph> out;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        Paragraph p;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().isValid())
                p.push_back({it.fragment().text(),
                             attributesOf(it.fragment().charFormat(), doc.defaultFont())});
        out.push_back(std::move(p));
    }
    return out;
}

QByteArray rtfOf(const std::vector<Paragraph>& paragraphs) {
    auto doc = newEditorTextDocument();
    QTextCursor c(doc.get());
    // One edit: otherwise each insertion lays out its whole paragraph again to place the
    // cursor, and a paragraph of n runs takes n * n.
    c.beginEditBlock();
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        // Breaks go only between paragraphs, so n paragraphs need n - 1 new blocks after the
        // document's first.
        if (i > 0)
            c.insertBlock();
        for (const Run& r : paragraphs[i])
            c.insertText(r.text, formatOf(r.a));
    }
    c.endEditBlock();
    return writeRtf(*doc);
}

QString colourText(const RtfCharAttributes& a) {
    return a.hasColour ? QColor::fromRgb(a.colour).name() : QStringLiteral("auto");
}

// Writing emits the run's attributes; reading fills them and refuses a size outside (0, 1638] or a
// malformed colour.
void run(JsonFields& j, Run& r) {
    j.text("text", r.text);
    j.text("font", r.a.face);
    j.number("size", r.a.pointSize);
    if (j.reading() && !(r.a.pointSize > 0 && r.a.pointSize <= 1638))
        j.refuse("size", QCoreApplication::translate("kelvane::RichTextJson",
                                                     "must be above 0 and at most 1638 points"));
    j.flag("bold", r.a.bold);
    j.flag("italic", r.a.italic);
    j.flag("underline", r.a.underline);
    j.flag("strikeOut", r.a.strikeOut);
    // Writing gives QColor's "#rrggbb" or "auto". When reading, "#ff8000" becomes 0xFFFF8000 with
    // full alpha, and "auto" clears hasColour and sets colour to 0. The length-7 check also
    // rejects forms QColor accepts, such as "#f80" or "red".
    QString colour = colourText(r.a);
    j.text("colour", colour);
    if (j.reading()) {
        const QColor c(colour);
        r.a.hasColour = colour != QLatin1String("auto");
        if (r.a.hasColour && !(colour.size() == 7 && colour.startsWith('#') && c.isValid()))
            j.refuse("colour", QCoreApplication::translate("kelvane::RichTextJson",
                                                           "expected \"auto\" or \"#rrggbb\""));
        r.a.colour = r.a.hasColour ? c.rgb() | 0xFF000000u : 0;
    }
    j.whole("charset", r.a.charset, {0, 255});
}

} // namespace

std::unique_ptr<QTextDocument> newEditorTextDocument() {
    auto doc = std::make_unique<QTextDocument>();
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(kEditorFontPoints);
    doc->setDefaultFont(f);
    doc->setUndoRedoEnabled(false);
    return doc;
}

void pictureFields(JsonFields& j, QByteArray& bmp) {
    // When writing, an unreadable bitmap reports 24 bits and always gets an exact copy, since its
    // PNG cannot rebuild it.
    int bits = 0;
    QString png, exact;
    if (!j.reading()) {
        const BitmapReadResult b = readBitmapFile(bmp);
        bits = b.ok() ? b.bitCount : 24;
        png = QString::fromLatin1(pngOf(b.image).toBase64());
        // The exact copy is kept whenever converting the PNG back at the same depth changes any
        // byte of the bitmap.
        if (!b.ok() || bitmapFromPng(pngOf(b.image), bits) != bmp)
            exact = QString::fromLatin1(bmp.toBase64());
    }
    j.whole("bitsPerPixel", bits, {1, 32});
    // The range 1..32 alone would let through depths such as 2 or 7, so only the six bitmap depths
    // are accepted.
    if (j.reading() && bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 &&
        bits != 32)
        j.refuse("bitsPerPixel", QCoreApplication::translate("kelvane::RichTextJson",
                                                             "must be 1, 4, 8, 16, 24 or 32"));
    j.text("png", png);
    if (j.optional("bmp", !exact.isEmpty()))
        j.text("bmp", exact);
    if (!j.reading())
        return;
    // An exact copy wins over the PNG, which is then not decoded at all.
    if (!exact.isEmpty()) {
        if (!base64(exact, bmp))
            j.refuse("bmp", QCoreApplication::translate("kelvane::RichTextJson", "is not base64"));
        return;
    }
    QByteArray pngBytes;
    if (!base64(png, pngBytes))
        j.refuse("png", QCoreApplication::translate("kelvane::RichTextJson", "is not base64"));
    bmp = bitmapFromPng(pngBytes, bits);
    if (bmp.isEmpty())
        j.refuse("png", QCoreApplication::translate("kelvane::RichTextJson",
                                                    "is not a readable PNG picture"));
}

void richTextFields(JsonFields& j, QByteArray& rtf) {
    std::vector<Paragraph> paragraphs;
    QString exact;
    if (!j.reading()) {
        RtfReadResult read = readRtf(rtf);
        if (read.ok())
            paragraphs = paragraphsOf(*read.document);
        // An unreadable RTF leaves the paragraph list empty and keeps only the exact copy.
        if (!read.ok() || rtfOf(paragraphs) != rtf)
            exact = QString::fromLatin1(rtf);
    }
    int count = int(paragraphs.size());
    // When reading, each index grows the list to i + 1 entries before the entry is filled;
    // paragraph and run counts are limited to 0..1,000,000.
    j.array("paragraphs", count, {0, 1'000'000}, [&](int i) {
        if (j.reading())
            paragraphs.resize(std::size_t(i) + 1);
        Paragraph& p = paragraphs[std::size_t(i)];
        int runs = int(p.size());
        j.array("runs", runs, {0, 1'000'000}, [&](int k) {
            if (j.reading())
                p.resize(std::size_t(k) + 1);
            run(j, p[std::size_t(k)]);
        });
    });
    if (j.optional("rtf", !exact.isEmpty()))
        j.text("rtf", exact);
    if (!j.reading())
        return;
    if (!exact.isEmpty()) {
        // The exact RTF is stored as a Latin-1 string with one character per byte, so any code
        // above 0xFF cannot be turned back into bytes.
        for (QChar c : exact)
            if (c.unicode() > 0xFF)
                j.refuse("rtf",
                         QCoreApplication::translate("kelvane::RichTextJson",
                                                     "holds a character that is not a byte"));
        rtf = exact.toLatin1();
    } else {
        // Without an exact copy, the RTF is rebuilt from the paragraphs just read.
        rtf = rtfOf(paragraphs);
    }
}

} // namespace kelvane
