/*
 * Appends a revision to a PDF without touching its bytes. findRevisionBase reads the file's tail
 * to find the offset that the last startxref names, and whether the section there is a classic
 * table or a stream. writeRevision uses that result to lay out the new objects after the file's
 * last byte and record each one's absolute offset. It then closes with a cross-reference section
 * of the same kind, whose /Prev points back to the old one. Both kinds of section index objects by
 * runs of consecutive numbers. Offsets count from base.fileSize, so the base must come from the
 * same bytes the revision is appended to.
 */
#include "pdfsign/incremental_update.h"

#include "pdfsign/sign_errors.h"

#include <QCoreApplication>

namespace kelvane {

namespace {

// "startxref" stands near the end: readers look this far back for it.
constexpr qint64 kTailSearchBytes = 2048;
// A table entry is exactly 20 bytes: offset, generation, kind and a two-byte line end.
constexpr int kOffsetDigits = 10;
// Offset, space, generation, " n" and "\r\n" give 10 + 1 + 5 + 2 + 2 = 20 bytes.
constexpr int kGenerationDigits = 5;
// Bytes per field of an xref stream row: kind, offset, generation.
constexpr int kKindBytes = 1;
// Offsets get as many bytes as the largest one needs (bytesFor); kind and generation widths are
// fixed.
constexpr int kGenerationBytes = 2;
// Kind 1 marks an uncompressed object in use; every row written here uses it.
constexpr int kInUse = 1;

// The PDF whitespace set, NUL and form feed included.
bool isPdfSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

[[noreturn]] void noStartXref() {
    throw SigningRefused(QCoreApplication::translate(
        "kelvane::IncrementalUpdate",
        "The PDF has no readable end (startxref): it cannot take a signature"));
}

// padded(1234, 10) gives "0000001234"; a number with more digits than the width is kept whole, not
// cut.
QByteArray padded(qint64 value, int digits) {
    return QByteArray::number(value).rightJustified(digits, '0');
}

// Runs of consecutive numbers, as both kinds of section index them.
std::vector<std::pair<int, int>> runs(const std::map<int, qint64>& offsets) {
    // Relies on std::map iterating in ascending order: numbers {3,4,5,9} give (3,3) and (9,1),
    // each pair being the first number and the count.
    std::vector<std::pair<int, int>> out;
    for (const auto& [number, offset] : offsets) {
        if (!out.empty() && out.back().first + out.back().second == number)
            ++out.back().second;
        else
            out.push_back({number, 1});
    }
    return out;
}

// Uses at(), so every number in offsets must also be in generations; writeRevision fills both
// together.
QByteArray xrefTable(const std::map<int, qint64>& offsets, const std::map<int, int>& generations) {
    QByteArray text = "xref\n";
    for (const auto& [first, count] : runs(offsets)) {
        text += QByteArray::number(first) + ' ' + QByteArray::number(count) + '\n';
        for (int n = first; n < first + count; ++n)
            text += padded(offsets.at(n), kOffsetDigits) + ' ' +
                    padded(generations.at(n), kGenerationDigits) + " n\r\n";
    }
    return text;
}

// Smallest width from 1 to 8 bytes that holds value: 255 needs 1, 256 needs 2, 70000 needs 3.
int bytesFor(qint64 value) {
    int bytes = 1;
    while (bytes < 8 && (value >> (8 * bytes)) != 0)
        ++bytes;
    return bytes;
}

// Most significant byte first: 0x0102 in two bytes becomes 01 02.
void appendBigEndian(QByteArray& out, qint64 value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// offsets comes by value so the stream's own entry stays out of the caller's map. Rows and /Index
// both follow the same ascending map, so they line up.
QByteArray xrefStream(int number, qint64 at, const RevisionBase& base,
                      std::map<int, qint64> offsets, const std::map<int, int>& generations,
                      const RevisionTrailer& trailer) {
    offsets[number] = at; // the stream lists itself
    // at is the largest offset here, because every new object is written before the stream.
    const int offsetBytes = bytesFor(at);
    QByteArray rows, index;
    for (const auto& [first, count] : runs(offsets))
        index += QByteArray::number(first) + ' ' + QByteArray::number(count) + ' ';
    for (const auto& [n, offset] : offsets) {
        appendBigEndian(rows, kInUse, kKindBytes);
        appendBigEndian(rows, offset, offsetBytes);
        // The stream object is written as "N 0 obj" and has no entry in generations.
        appendBigEndian(rows, n == number ? 0 : generations.at(n), kGenerationBytes);
    }
    // The stream dictionary stands in for the trailer, so trailer.entries goes inside it. With no
    // /Filter, the rows are raw and /Length is their byte count.
    return QByteArray::number(number) + " 0 obj\n<< /Type /XRef /Size " +
           QByteArray::number(std::max(trailer.size, number + 1)) + " /W [" +
           QByteArray::number(kKindBytes) + ' ' + QByteArray::number(offsetBytes) + ' ' +
           QByteArray::number(kGenerationBytes) + "] /Index [" + index.trimmed() + "] /Prev " +
           QByteArray::number(base.previousXref) + ' ' + trailer.entries + " /Length " +
           QByteArray::number(rows.size()) + " >>\nstream\n" + rows + "\nendstream\nendobj\n";
}

} // namespace

RevisionBase findRevisionBase(const QByteArray& file) {
    RevisionBase base;
    base.fileSize = file.size();
    const qint64 from = std::max<qint64>(0, file.size() - kTailSearchBytes);
    // lastIndexOf scans the whole file. A hit before the last 2048 bytes, or -1 when absent, is
    // refused. For a 10000-byte file, from is 7952.
    const qsizetype at = file.lastIndexOf("startxref");
    if (at < from)
        noStartXref();
    // sizeof counts the terminating NUL, hence the -1 to skip the nine letters.
    qsizetype p = at + qsizetype(sizeof("startxref") - 1);
    while (p < file.size() && isPdfSpace(file[p]))
        ++p;
    qsizetype end = p;
    while (end < file.size() && file[end] >= '0' && file[end] <= '9')
        ++end;
    bool ok = false;
    base.previousXref = file.mid(p, end - p).toLongLong(&ok);
    // An empty digit run fails toLongLong; an offset at or past the end is refused too.
    if (!ok || base.previousXref >= file.size())
        noStartXref();
    qsizetype x = qsizetype(base.previousXref);
    while (x < file.size() && isPdfSpace(file[x]))
        ++x;
    // Anything but the "xref" keyword there, such as "12 0 obj", is taken as an xref stream.
    base.xrefStream = !file.mid(x, 4).startsWith("xref");
    base.endsWithLineEnd = file.endsWith('\n') || file.endsWith('\r');
    return base;
}

WrittenRevision writeRevision(const RevisionBase& base, const std::vector<RevisionObject>& objects,
                              const RevisionTrailer& trailer) {
    WrittenRevision out;
    // The new objects must start on their own line. This added newline counts in every offset
    // below, because out.bytes already holds it.
    if (!base.endsWithLineEnd)
        out.bytes += '\n';
    std::map<int, qint64> offsets;
    std::map<int, int> generations;
    // Starting at trailer.size - 1 keeps the new /Size from ever falling below the old one.
    int highest = trailer.size - 1;
    for (const RevisionObject& o : objects) {
        const QByteArray head =
            QByteArray::number(o.number) + ' ' + QByteArray::number(o.generation) + " obj\n";
        // With fileSize 5000 and an added newline, object 12 starts at 5001. Its 9-byte head "12 0
        // obj\n" puts its body at 5010.
        offsets[o.number] = base.fileSize + out.bytes.size();
        generations[o.number] = o.generation;
        out.bodyOffsets[o.number] = offsets[o.number] + head.size();
        out.bytes += head + o.body + "\nendobj\n";
        highest = std::max(highest, o.number);
    }
    const qint64 xrefAt = base.fileSize + out.bytes.size();
    if (base.xrefStream) {
        RevisionTrailer t = trailer;
        // The stream takes number highest + 1, so /Size becomes highest + 2.
        t.size = highest + 2;
        out.bytes += xrefStream(highest + 1, xrefAt, base, offsets, generations, t);
    } else {
        out.bytes += xrefTable(offsets, generations) + "trailer\n<< /Size " +
                     QByteArray::number(highest + 1) + " /Prev " +
                     QByteArray::number(base.previousXref) + ' ' + trailer.entries + " >>\n";
    }
    // xrefAt is the first byte of "xref" or of the stream's "N 0 obj".
    out.bytes += "startxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    return out;
}

} // namespace kelvane
