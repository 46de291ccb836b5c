#include "cli/csv_table.h"

#include <QCoreApplication>
#include <QStringConverter>

namespace kelvane {

namespace {

class CsvParser {
public:
    explicit CsvParser(QString text) : text_(std::move(text)) {}

    // Reads the next record into out; false at the end of the text. Throws the error.
    bool next(CsvRecord& out) {
        // Blank lines between records carry nothing.
        while (pos_ < text_.size() && atLineEnd())
            skipLineEnd();
        if (pos_ >= text_.size())
            return false;
        out = {line_, {}};
        for (;;) {
            out.fields.append(field());
            if (pos_ >= text_.size())
                return true;
            if (text_[pos_] == QLatin1Char(',')) {
                ++pos_;
                continue;
            }
            skipLineEnd(); // field() stops only at a comma, a line end or the end
            return true;
        }
    }

    struct Error {
        QString message;
    };

private:
    bool atLineEnd() const {
        const QChar c = text_[pos_];
        return c == QLatin1Char('\n') || c == QLatin1Char('\r');
    }
    void skipLineEnd() {
        if (text_[pos_] == QLatin1Char('\r') && pos_ + 1 < text_.size() &&
            text_[pos_ + 1] == QLatin1Char('\n'))
            ++pos_;
        ++pos_;
        ++line_;
    }

    QString field() {
        if (pos_ < text_.size() && text_[pos_] == QLatin1Char('"'))
            return quotedField();
        const qsizetype start = pos_;
        while (pos_ < text_.size() && text_[pos_] != QLatin1Char(',') && !atLineEnd()) {
            if (text_[pos_] == QLatin1Char('"'))
                throw Error{QCoreApplication::translate(
                                "kelvane::CsvTable",
                                "line %1: a quote inside a field that does not start with one")
                                .arg(line_)};
            ++pos_;
        }
        return text_.mid(start, pos_ - start);
    }

    QString quotedField() {
        const int startLine = line_;
        ++pos_; // the opening quote
        QString value;
        for (;;) {
            if (pos_ >= text_.size())
                throw Error{QCoreApplication::translate("kelvane::CsvTable",
                                                        "line %1: a quoted field is not closed")
                                .arg(startLine)};
            const QChar c = text_[pos_];
            if (c == QLatin1Char('"')) {
                if (pos_ + 1 < text_.size() && text_[pos_ + 1] == QLatin1Char('"')) {
                    value += c;
                    pos_ += 2;
                    continue;
                }
                ++pos_; // the closing quote
                if (pos_ < text_.size() && text_[pos_] != QLatin1Char(',') && !atLineEnd())
                    throw Error{
                        QCoreApplication::translate(
                            "kelvane::CsvTable", "line %1: text after the closing quote of a field")
                            .arg(line_)};
                return value;
            }
            if (c == QLatin1Char('\n'))
                ++line_;
            else if (c == QLatin1Char('\r') &&
                     !(pos_ + 1 < text_.size() && text_[pos_ + 1] == QLatin1Char('\n')))
                ++line_;
            value += c;
            ++pos_;
        }
    }

    QString text_;
    qsizetype pos_ = 0;
    int line_ = 1;
};

} // namespace

CsvReadResult parseCsv(const QByteArray& utf8) {
    CsvReadResult r;
    auto decode = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decode(utf8);
    if (decode.hasError()) {
        r.error = QCoreApplication::translate("kelvane::CsvTable", "the file is not UTF-8 text");
        return r;
    }
    if (text.startsWith(QChar(0xFEFF))) // a byte-order mark some spreadsheets write
        text.remove(0, 1);
    CsvParser parser(text);
    try {
        CsvRecord header;
        if (!parser.next(header)) {
            r.error = QCoreApplication::translate(
                "kelvane::CsvTable", "the file is empty; its first line names the columns");
            return r;
        }
        r.table.header = header.fields;
        CsvRecord row;
        while (parser.next(row))
            r.table.rows.push_back(row);
    } catch (const CsvParser::Error& e) {
        r.error = e.message;
        r.table = {};
    }
    return r;
}

} // namespace kelvane
