#pragma once
// One batch of seals: a template design, a table whose rows fill its placeholders, and
// what to write for every row. Planning (names, rows that cannot be used) is a pure
// function of the table, so that every worker process of a batch plans the same rows.
#include "app/production_export.h"
#include "cli/batch_names.h"
#include "cli/csv_table.h"
#include "cli/render_options.h"
#include "document/design_content.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace kelvane {

struct BatchSettings {
    QString templatePath, csvPath, outDir;
    QString nameColumn;                     // empty: files are named by the row number
    QString format = QStringLiteral("png"); // also the files' extension
    RenderOptions drawing;
    int dpi = kDefaultArtDpi; // one-bit TIFF
    bool saveDesigns = false; // also write each filled design as .kvf
    bool fit = false;         // each filled design fitted (app/layout_check.h) before drawing
};

struct BatchRow {
    int line = 0;     // line of the CSV file where the row starts
    int number = 0;   // 1-based among the data rows
    QString baseName; // output file name without extension
    QString wish;     // the name the row asked for, when it could not have it
    QHash<QString, QString> values;
    QString problem; // why the row cannot be used; empty when it can
};

// Makes the rows of a table as they are read: the values by column, the output name
// (the chosen column made safe for a file name, or the row number) and the problem of a
// row whose field count differs from the header's. Every name wished for is claimed in
// names first (BatchNames: the table is read twice).
class BatchRowPlanner {
public:
    BatchRowPlanner(QStringList header, const QString& nameColumn, int rowCount, BatchNames& names);

    // The name a record asks for, made safe; empty when it asks for none.
    QString wishOf(const CsvRecord& record) const;
    // The next row; its number follows the previous one's.
    BatchRow plan(const CsvRecord& record);

private:
    QStringList header_;
    qsizetype nameIndex_;
    int width_; // digits of the row numbers used as names
    BatchNames& names_;
    int number_ = 0;
};

// The rows of a whole table in memory, planned as a batch plans them.
std::vector<BatchRow> planBatchRows(const CsvTable& table, const QString& nameColumn);

// The formats a batch writes: pictures of the created seal, and production artwork made
// as `kelvane export` makes it.
extern const QStringList kBatchFormats;
bool isProductionFormat(const QString& format);

// A file name of text: characters that file systems refuse become "_", no leading or
// trailing dots or spaces, at most kMaxFileNameBytes bytes of UTF-8 (a file system counts
// bytes), cut between characters.
constexpr int kMaxFileNameBytes = 200; // leaves room for "-2", the extension and a temporary
QString safeFileName(const QString& text);

// The template decoded once; makeSeal draws one row with it.
class BatchTemplate {
public:
    // Throws KelvaneError when the template cannot be read or names a placeholder the
    // table has no column for.
    BatchTemplate(const QString& path, const QStringList& columns);
    ~BatchTemplate();

    // Fills, draws and writes the row's files; returns what went wrong, or an empty string.
    QString makeSeal(const BatchRow& row, const BatchSettings& settings) const;

private:
    DesignFile file_;
    DesignContent content_;
};

} // namespace kelvane
