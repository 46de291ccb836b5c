/*
 * Turns a template design and a table into one seal per row. planBatchRows reads the table twice
 * through one BatchNames: it first claims each row's safe wished name, then plans the rows in
 * order. BatchTemplate decodes the template once and rejects placeholders that have no column.
 * makeSeal fills a fresh document from a copy of that content and optionally fits it. It then
 * checks the output paths and writes the design file and the picture, returning a KelvaneError's
 * message instead of throwing it.
 */
#include "cli/batch_job.h"

#include "app/design_loading.h"
#include "app/layout_check.h"
#include "app/text_placeholders.h"
#include "document/design_apply.h"
#include "document/design_capture.h"
#include "document/design_json.h"
#include "export/image_export.h"
#include "platform/errors.h"
#include "platform/output_file.h"

#include <QCoreApplication>
#include <QDir>

namespace kelvane {

namespace {

// The created seal with its effects, or the design as `kelvane export` draws it: traced
// from its largest drawing, or drawn at the one-bit file's own size. The effects and the
// ink only exist on the created seal, so a batch that asks for them gets that traced.
void writeProductionArt(SealDocument& doc, const RenderOptions& drawing, int dpi,
                        const QString& path) {
    ProductionRequest request;
    request.output = path;
    request.dpi = dpi;
    const SealRenderRequest& created = drawing.request;
    Canvas raster;
    // A drawn seal is handed over only when ink or effects are asked for; raster stays in scope
    // until exportForProduction returns, because request points at it.
    if (created.ink || !created.effects.empty()) {
        raster = renderSeal(doc, created);
        request.created = &raster;
    }
    exportForProduction(doc, request);
}

// Cloned texts keep one row's filled placeholders out of content_, which the const makeSeal reuses
// for every row; the three texts must be non-null, since they are dereferenced.
DesignContent copyOf(const DesignContent& c) {
    DesignContent copy;
    copy.CentrePictures = c.CentrePictures; // pictures share their pixels until changed
    copy.UnderlinePictures = c.UnderlinePictures;
    copy.TopLines.reset(c.TopLines->clone());
    copy.BottomLines.reset(c.BottomLines->clone());
    copy.CentreLines.reset(c.CentreLines->clone());
    return copy;
}

struct NamedText {
    QTextDocument* text;
    const char* name;
};

} // namespace

const QStringList kBatchFormats{"png", "bmp", "jpg", "svg", "pdf", "eps", "dxf", "tif"};

bool isProductionFormat(const QString& format) {
    static const QStringList production{"svg", "pdf", "eps", "dxf", "tif"};
    return production.contains(format);
}

// Example: "a/b:c" becomes "a_b_c". Each kept character's UTF-8 size is added before it is
// appended, so the cut falls before the first character that would pass kMaxFileNameBytes, never
// inside one.
QString safeFileName(const QString& text) {
    QString s;
    qsizetype bytes = 0;
    // Whole code points: a pair of surrogates is one character of four bytes.
    for (qsizetype i = 0; i < text.size();) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const QString c = text.mid(i, pair ? 2 : 1);
        i += c.size();
        const bool refused = c[0].unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c[0]);
        const QString kept = refused ? QStringLiteral("_") : c;
        bytes += kept.toUtf8().size();
        if (bytes > kMaxFileNameBytes)
            break;
        s += kept;
    }
    s = s.trimmed();
    // Re-trimming after each dot catches spaces the dot hid: ". .x" becomes ".x", then "x"; text
    // of only dots and spaces ends empty.
    while (s.startsWith(QLatin1Char('.')) || s.endsWith(QLatin1Char('.')))
        s = (s.startsWith(QLatin1Char('.')) ? s.mid(1) : s.chopped(1)).trimmed();
    return s;
}

// nameIndex_ is -1 both for no name column and for one missing from the header; width_ is the
// digit count of rowCount, so with 250 rows row 7 is named "007".
BatchRowPlanner::BatchRowPlanner(QStringList header, const QString& nameColumn, int rowCount,
                                 BatchNames& names)
    : header_(std::move(header)),
      nameIndex_(nameColumn.isEmpty() ? -1 : header_.indexOf(nameColumn)),
      width_(int(QString::number(rowCount).size())), names_(names) {}

QString BatchRowPlanner::wishOf(const CsvRecord& record) const {
    // value() gives an empty string for a record too short to reach the column, so that row falls
    // back to its number.
    return nameIndex_ >= 0 ? safeFileName(record.fields.value(nameIndex_)) : QString();
}

BatchRow BatchRowPlanner::plan(const CsvRecord& record) {
    BatchRow row;
    row.line = record.line;
    // Problem rows are counted too, so a number stays the row's place among the data rows.
    row.number = ++number_;
    if (record.fields.size() != header_.size())
        row.problem = QCoreApplication::translate("kelvane::BatchJob",
                                                  "%1 fields where the header names %2 columns")
                          .arg(record.fields.size())
                          .arg(header_.size());
    else
        for (qsizetype i = 0; i < header_.size(); ++i)
            row.values.insert(header_[i], record.fields[i]);
    const QString wish = wishOf(record);
    const QString wanted =
        wish.isEmpty() ? QStringLiteral("%1").arg(row.number, width_, 10, QLatin1Char('0')) : wish;
    // Number names change only when their key is already recorded; wished names go through give,
    // so two rows wishing "same" get "same" and "same-2", and the second keeps "same" as its wish.
    row.baseName = wish.isEmpty() ? names_.giveDistinct(wanted) : names_.give(wanted);
    if (row.baseName != wanted)
        row.wish = wanted;
    return row;
}

std::vector<BatchRow> planBatchRows(const CsvTable& table, const QString& nameColumn) {
    BatchNames names;
    BatchRowPlanner planner(table.header, nameColumn, int(table.rows.size()), names);
    // Claiming every wish first, through the same wishOf the second pass uses, lets give step over
    // names that later rows want.
    for (const CsvRecord& record : table.rows)
        names.claim(planner.wishOf(record));
    std::vector<BatchRow> rows;
    for (const CsvRecord& record : table.rows)
        rows.push_back(planner.plan(record));
    return rows;
}

BatchTemplate::BatchTemplate(const QString& path, const QStringList& columns) {
    // Decoding runs only after a good read; either failure throws a FileError with the result's
    // message.
    DesignFileResult r = readDesignAnyFormat(path, file_);
    if (r.ok())
        r = decodeDesignContent(file_, path, content_);
    if (!r.ok())
        throw FileError(r.message);
    // Unknown names are gathered once each across the three texts, so one error lists them all, as
    // in "{{a}}, {{b}}".
    QStringList unknown;
    for (const QTextDocument* text :
         {content_.TopLines.get(), content_.BottomLines.get(), content_.CentreLines.get()})
        for (const QString& name : placeholderNames(*text))
            if (!columns.contains(name) && !unknown.contains(name))
                unknown << name;
    if (!unknown.isEmpty())
        throw KelvaneError(QCoreApplication::translate("kelvane::BatchJob",
                                                       "%1: the table has no column for {{%2}}")
                               .arg(path, unknown.join(QStringLiteral("}}, {{"))));
}

BatchTemplate::~BatchTemplate() = default;

QString BatchTemplate::makeSeal(const BatchRow& row, const BatchSettings& settings) const {
    // A row the planner marked writes nothing and reports its problem.
    if (!row.problem.isEmpty())
        return row.problem;
    try {
        SealDocument doc;
        loadStartupDesign(doc);
        applyDesign(file_, copyOf(content_), doc);
        for (const NamedText& t :
             {NamedText{doc.TopLines.get(), QT_TRANSLATE_NOOP("kelvane::BatchJob", "top lines")},
              NamedText{doc.BottomLines.get(),
                        QT_TRANSLATE_NOOP("kelvane::BatchJob", "bottom lines")},
              NamedText{doc.CentreLines.get(),
                        QT_TRANSLATE_NOOP("kelvane::BatchJob", "centre lines")}}) {
            // The first text that cannot be filled stops the row, and its message names that text.
            const QString why = fillPlaceholders(
                *t.text, row.values, QCoreApplication::translate("kelvane::BatchJob", t.name));
            if (!why.isEmpty())
                return why;
        }
        // A row's own text may be longer than the template's: fitted before anything is
        // drawn or saved, so the saved design is the one drawn.
        if (settings.fit)
            fitDesign(doc);
        const QDir out(settings.outDir);
        // The names were made unique and the inputs' names kept free; this is the last
        // word on a link planted in the folder or an input reached by another name.
        const QStringList inputs{settings.templatePath, settings.csvPath};
        const QString picture = out.filePath(row.baseName + QLatin1Char('.') + settings.format);
        const QString design = out.filePath(row.baseName + QStringLiteral(".kvf"));
        // Every path is checked before anything is written, so a refused picture leaves no design
        // file behind.
        for (const QString& path :
             settings.saveDesigns ? QStringList{design, picture} : QStringList{picture})
            if (const QString why = outputRefusal(path, inputs); !why.isEmpty())
                return why;
        // When fitted, the design is captured from the document; otherwise the template file is
        // kept as read, with only its three texts replaced by the filled ones.
        if (settings.saveDesigns && settings.fit) {
            const DesignFileResult w = writeDesignFile(design, captureDesign(doc));
            if (!w.ok())
                return w.message;
        } else if (settings.saveDesigns) {
            DesignFile filled = file_;
            filled.TopLinesRtf = editorFileBytes(*doc.TopLines);
            filled.BottomLinesRtf = editorFileBytes(*doc.BottomLines);
            filled.CentreLinesRtf = editorFileBytes(*doc.CentreLines);
            const DesignFileResult w = writeDesignFile(design, filled);
            if (!w.ok())
                return w.message;
        }
        if (isProductionFormat(settings.format)) {
            writeProductionArt(doc, settings.drawing, settings.dpi, picture);
            return QString();
        }
        writeSealPicture(doc, settings.drawing, picture, true);
    } catch (const KelvaneError& e) {
        return e.message();
    }
    return QString();
}

} // namespace kelvane
