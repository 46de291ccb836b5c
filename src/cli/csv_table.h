#pragma once
// A CSV file as RFC 4180 describes it: UTF-8 text, a header line naming the columns,
// fields separated by commas, a field in double quotes may hold commas, line breaks and
// doubled quotes (""), records end with CRLF or LF. Every record keeps the line it starts
// on, so that messages can point into the file.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace kelvane {

struct CsvRecord {
    int line = 0; // 1-based line of the file where the record starts
    QStringList fields;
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

CsvReadResult parseCsv(const QByteArray& utf8);

} // namespace kelvane
