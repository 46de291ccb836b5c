#pragma once
// A CSV file as RFC 4180 describes it: UTF-8 text, a header line naming the columns,
// fields separated by commas, a field in double quotes may hold commas, line breaks and
// doubled quotes (""), records end with CRLF or LF. Every record keeps the line it starts
// on, so that messages can point into the file. The table is read a record at a time,
// so a table of millions of rows takes the memory of one; a field, a record's columns
// and the count of records have limits well above any seal's needs, checked before
// anything is kept.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <vector>

namespace kelvane {

// The text a field can put into a seal is far shorter; the limit only keeps a field
// without an end (a quote never closed in a large file) from taking the memory.
constexpr qint64 kMaxCsvFieldBytes = 16 * 1024;
constexpr int kMaxCsvColumns = 1000;
constexpr int kMaxCsvRecords = 100'000'000; // line numbers stay in an int

struct CsvRecord {
    int line = 0; // 1-based line of the file where the record starts
    QStringList fields;
};

// A table that cannot be read: message is "line N: why".
struct CsvError {
    QString message;
};

// Reads records from a device, the first one being the header. Blank lines between
// records are skipped; a byte-order mark at the start is ignored.
class CsvReader {
public:
    explicit CsvReader(QIODevice& device);

    // The next record; false at the end. Throws CsvError.
    bool next(CsvRecord& out);

private:
    int peek();
    int take();
    void fill();
    bool atLineEnd();
    void skipLineEnd();
    QString field();
    QString quotedField();
    QString decoded(const QByteArray& bytes) const;
    [[noreturn]] void fail(const QString& why, int line) const;

    QIODevice& device_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    bool ended_ = false;
    int line_ = 1;
    int records_ = 0;
};

struct CsvTable {
    QStringList header;
    std::vector<CsvRecord> rows; // the records after the header; blank lines are skipped
};

struct CsvReadResult {
    CsvTable table;
    QString error; // "line N: why"; empty when the file was read
    bool ok() const { return error.isEmpty(); }
};

// A whole table in memory, for a small one (a test, a preview).
CsvReadResult parseCsv(const QByteArray& utf8);

} // namespace kelvane
