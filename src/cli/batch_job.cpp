#include "cli/batch_job.h"

#include "app/design_loading.h"
#include "app/text_placeholders.h"
#include "document/design_apply.h"
#include "document/design_json.h"
#include "export/image_export.h"
#include "platform/errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>

namespace kelvane {

namespace {

constexpr int kMaxFileNameLength = 100;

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
    if (created.ink || !created.effects.empty()) {
        raster = renderSeal(doc, created);
        request.created = &raster;
    }
    exportForProduction(doc, request);
}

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

QString safeFileName(const QString& text) {
    QString s;
    for (QChar c : text) {
        const bool refused = c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c);
        s += refused ? QLatin1Char('_') : c;
    }
    s = s.left(kMaxFileNameLength).trimmed();
    while (s.startsWith(QLatin1Char('.')) || s.endsWith(QLatin1Char('.')))
        s = (s.startsWith(QLatin1Char('.')) ? s.mid(1) : s.chopped(1)).trimmed();
    return s;
}

std::vector<BatchRow> planBatchRows(const CsvTable& table, const QString& nameColumn) {
    const qsizetype nameIndex = nameColumn.isEmpty() ? -1 : table.header.indexOf(nameColumn);
    const int width = int(QString::number(table.rows.size()).size());
    std::vector<BatchRow> rows;
    QSet<QString> taken;
    int number = 0;
    for (const CsvRecord& record : table.rows) {
        BatchRow row;
        row.line = record.line;
        row.number = ++number;
        if (record.fields.size() != table.header.size())
            row.problem = QCoreApplication::translate("kelvane::BatchJob",
                                                      "%1 fields where the header names %2 columns")
                              .arg(record.fields.size())
                              .arg(table.header.size());
        else
            for (qsizetype i = 0; i < table.header.size(); ++i)
                row.values.insert(table.header[i], record.fields[i]);
        QString base = nameIndex >= 0 ? safeFileName(record.fields.value(nameIndex)) : QString();
        if (base.isEmpty())
            base = QStringLiteral("%1").arg(row.number, width, 10, QLatin1Char('0'));
        QString unique = base;
        for (int k = 2; taken.contains(unique.toLower()); ++k)
            unique = QStringLiteral("%1-%2").arg(base).arg(k);
        taken.insert(unique.toLower());
        row.baseName = unique;
        rows.push_back(std::move(row));
    }
    return rows;
}

BatchTemplate::BatchTemplate(const QString& path, const QStringList& columns) {
    DesignFileResult r = readDesignAnyFormat(path, file_);
    if (r.ok())
        r = decodeDesignContent(file_, path, content_);
    if (!r.ok())
        throw FileError(r.message);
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
            const QString why = fillPlaceholders(
                *t.text, row.values, QCoreApplication::translate("kelvane::BatchJob", t.name));
            if (!why.isEmpty())
                return why;
        }
        const QDir out(settings.outDir);
        if (settings.saveDesigns) {
            DesignFile filled = file_;
            filled.TopLinesRtf = editorFileBytes(*doc.TopLines);
            filled.BottomLinesRtf = editorFileBytes(*doc.BottomLines);
            filled.CentreLinesRtf = editorFileBytes(*doc.CentreLines);
            const DesignFileResult w = writeDesignFile(out.filePath(row.baseName + ".kvf"), filled);
            if (!w.ok())
                return w.message;
        }
        const QString picture = out.filePath(row.baseName + QLatin1Char('.') + settings.format);
        if (isProductionFormat(settings.format)) {
            writeProductionArt(doc, settings.drawing, settings.dpi, picture);
            return QString();
        }
        const Canvas raster = renderSeal(doc, settings.drawing.request);
        saveSealPicture(raster, picture,
                        PictureWriting{settings.drawing.transparent, double(doc.ShapeSize), true});
    } catch (const KelvaneError& e) {
        return e.message();
    }
    return QString();
}

} // namespace kelvane
