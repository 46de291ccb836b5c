/*
 * Reads CSV a record at a time from a device. fill keeps one chunk of at most kReadChunk bytes in
 * buffer_, peek and take hand out its bytes one by one, and next builds a record by calling field
 * or quotedField until a line end or the end of input. Fields are gathered as raw bytes and
 * decoded as UTF-8 one at a time, and each limit is checked before the byte, field or record that
 * would pass it is kept. Any problem is thrown as CsvError. parseCsv runs the reader over an
 * in-memory array, takes the first record as the header, and turns a throw into an error with an
 * empty table.
 */
#include "cli/csv_table.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QStringConverter>

namespace kelvane {

namespace {

constexpr qint64 kReadChunk = 64 * 1024;
// Bytes are handed out as 0..255, so -1 can never be mistaken for a byte.
constexpr int kEnd = -1;

} // namespace

CsvReader::CsvReader(QIODevice& device) : device_(device) {
    // The first chunk is read here so the byte-order-mark test sees the start of the input.
    fill();
    if (buffer_.startsWith("\xEF\xBB\xBF")) // a byte-order mark some spreadsheets write
        pos_ = 3;
}

void CsvReader::fill() {
    // Refills only once every byte of the buffer has been taken. After a read comes back empty,
    // the reader stays ended.
    if (ended_ || pos_ < buffer_.size())
        return;
    buffer_ = device_.read(kReadChunk);
    pos_ = 0;
    ended_ = buffer_.isEmpty();
}

int CsvReader::peek() {
    fill();
    return ended_ ? kEnd : static_cast<unsigned char>(buffer_[pos_]);
}

int CsvReader::take() {
    const int c = peek();
    if (c != kEnd)
        ++pos_;
    return c;
}

bool CsvReader::atLineEnd() {
    const int c = peek();
    return c == '\n' || c == '\r';
}

void CsvReader::skipLineEnd() {
    // CRLF, a lone LF and a lone CR each end one line, so line_ counts each line end once.
    if (take() == '\r' && peek() == '\n')
        take();
    ++line_;
}

void CsvReader::fail(const QString& why, int line) const {
    throw CsvError{
        QCoreApplication::translate("kelvane::CsvTable", "line %1: %2").arg(line).arg(why)};
}

// Every separator is ASCII, so a table is UTF-8 exactly when each of its fields is.
QString CsvReader::decoded(const QByteArray& bytes) const {
    auto decode = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decode(bytes);
    if (decode.hasError())
        throw CsvError{
            QCoreApplication::translate("kelvane::CsvTable", "the file is not UTF-8 text")};
    return text;
}

bool CsvReader::next(CsvRecord& out) {
    // Blank lines between records carry nothing.
    while (atLineEnd())
        skipLineEnd();
    if (peek() == kEnd)
        return false;
    // The header counts as a record, so the limit covers it too.
    if (++records_ > kMaxCsvRecords)
        fail(QCoreApplication::translate("kelvane::CsvTable", "the table has more than %1 rows")
                 .arg(kMaxCsvRecords),
             line_);
    out.line = line_;
    out.fields.clear();
    for (;;) {
        if (out.fields.size() >= kMaxCsvColumns)
            fail(QCoreApplication::translate("kelvane::CsvTable", "more than %1 columns")
                     .arg(kMaxCsvColumns),
                 out.line);
        out.fields.append(field());
        const int c = peek();
        // A last record without a line end ends here. "a,b," gives three fields, the last one
        // empty, because the comma is followed by an empty field().
        if (c == kEnd)
            return true;
        if (c == ',') {
            take();
            continue;
        }
        skipLineEnd(); // field() stops only at a comma, a line end or the end
        return true;
    }
}

QString CsvReader::field() {
    if (peek() == '"')
        return quotedField();
    QByteArray bytes;
    for (int c = peek(); c != kEnd && c != ',' && c != '\n' && c != '\r'; c = peek()) {
        if (c == '"')
            fail(QCoreApplication::translate("kelvane::CsvTable",
                                             "a quote inside a field that does not start with one"),
                 line_);
        // Checked before the byte is appended: a field of exactly kMaxCsvFieldBytes bytes passes,
        // and one byte more fails.
        if (bytes.size() >= kMaxCsvFieldBytes)
            fail(QCoreApplication::translate("kelvane::CsvTable", "a field is longer than %1 bytes")
                     .arg(kMaxCsvFieldBytes),
                 line_);
        bytes += char(take());
    }
    return decoded(bytes);
}

QString CsvReader::quotedField() {
    const int startLine = line_;
    take(); // the opening quote
    QByteArray bytes;
    for (;;) {
        const int c = take();
        if (c == kEnd)
            fail(QCoreApplication::translate("kelvane::CsvTable", "a quoted field is not closed"),
                 startLine);
        if (c == '"') {
            // A doubled quote: the second quote is consumed here and the first falls through to be
            // kept, so two quotes inside a field become one.
            if (peek() == '"') {
                take();
            } else {
                const int after = peek();
                if (after != kEnd && after != ',' && after != '\n' && after != '\r')
                    fail(QCoreApplication::translate("kelvane::CsvTable",
                                                     "text after the closing quote of a field"),
                         line_);
                return decoded(bytes);
            }
        } else if (c == '\n' || (c == '\r' && peek() != '\n')) {
            // A line break inside the quotes is kept in the field. CRLF is counted once, at its
            // LF, so the records after it still carry their true line.
            ++line_;
        }
        if (bytes.size() >= kMaxCsvFieldBytes)
            fail(QCoreApplication::translate("kelvane::CsvTable", "a field is longer than %1 bytes")
                     .arg(kMaxCsvFieldBytes),
                 startLine);
        bytes += char(c);
    }
}

CsvReadResult parseCsv(const QByteArray& utf8) {
    CsvReadResult r;
    // QBuffer needs a pointer to a modifiable array, so the const input is put in a local.
    QByteArray bytes = utf8;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    try {
        CsvReader reader(buffer);
        CsvRecord header;
        // An empty input, or one holding only blank lines or a byte-order mark, has no header.
        if (!reader.next(header)) {
            r.error = QCoreApplication::translate(
                "kelvane::CsvTable", "the file is empty; its first line names the columns");
            return r;
        }
        r.table.header = header.fields;
        CsvRecord row;
        while (reader.next(row))
            r.table.rows.push_back(row);
    } catch (const CsvError& e) {
        r.error = e.message;
        // Rows read before the failure are dropped, so a failed read never yields part of a table.
        r.table = {};
    }
    return r;
}

} // namespace kelvane
