#pragma once
// One batch of seals: a template design, a table whose rows fill its placeholders, and
// what to write for every row. Planning (names, rows that cannot be used) is a pure
// function of the table, so that every worker process of a batch plans the same rows.
#include "app/production_export.h"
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
};

struct BatchRow {
    int line = 0;     // line of the CSV file where the row starts
    int number = 0;   // 1-based among the data rows
    QString baseName; // output file name without extension
    QHash<QString, QString> values;
    QString problem; // why the row cannot be used; empty when it can
};

// Rows of the table with their output names: the chosen column made safe for a file name
// (or the row number), made unique by "-2", "-3" ... Rows whose field count differs from
// the header's carry their problem.
std::vector<BatchRow> planBatchRows(const CsvTable& table, const QString& nameColumn);

// The formats a batch writes: pictures of the created seal, and production artwork made
// as `kelvane export` makes it.
extern const QStringList kBatchFormats;
bool isProductionFormat(const QString& format);

// A file name of text: characters that file systems refuse become "_", no leading or
// trailing dots or spaces, at most 100 characters.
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
