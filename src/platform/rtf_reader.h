#pragma once
// Reading rich text (RTF) into an editor's document: what the Windows rich-text control,
// WordPad and word processors write. Per character it restores the face, the size in
// points, bold, italic, underline, strike-out, the colour and the font charset byte
// (text_charset.h). Paragraph layout, pictures, tables and fields' instructions are not
// part of a seal's text and are dropped; the visible text of every group is kept.
#include <QByteArray>
#include <QString>
#include <QTextDocument>
#include <memory>

namespace kelvane {

// Groups nested deeper than this are refused: the reader keeps its group stack in a
// plain array, but a limit keeps a hostile file from taking memory for nothing.
constexpr int kMaxRtfDepth = 512;

// Texts with more paragraphs and formatting runs together than this are refused: a
// text document spends hundreds of bytes on each, so the 15 MB a design file may hold
// for a text could take gigabytes and half a minute to read, while a seal's text has a
// few dozen.
constexpr qint64 kMaxRtfPieces = 100000;

struct RtfReadResult {
    std::unique_ptr<QTextDocument> document; // null when the data was refused
    QString error;                           // why; empty on success

    bool ok() const { return document != nullptr; }
};

// Reads a complete RTF document. Refuses data that does not start with "{\rtf", groups
// nested deeper than kMaxRtfDepth, more than kMaxRtfPieces paragraphs and runs, and a
// document that ends before its last "}".
RtfReadResult readRtf(const QByteArray& rtf);

// Reads the RTF and, only when it is sound, replaces the content of target with it;
// otherwise target stays as it was and the reason is returned. Empty on success.
QString loadRtf(const QByteArray& rtf, QTextDocument& target);

} // namespace kelvane
