#include "app/ui/production_export_dialog.h"

#include "export/bilevel_files.h"
#include "ui/design_context.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kelvane {

namespace {

struct FormatChoice {
    const char* label;
    const char* extension;
    bool oneBit;
};
constexpr FormatChoice kFormats[] = {
    {QT_TRANSLATE_NOOP("kelvane::ProductionExportDialog", "SVG: curves"), ".svg", false},
    {QT_TRANSLATE_NOOP("kelvane::ProductionExportDialog", "PDF: curves"), ".pdf", false},
    {QT_TRANSLATE_NOOP("kelvane::ProductionExportDialog", "EPS: curves"), ".eps", false},
    {QT_TRANSLATE_NOOP("kelvane::ProductionExportDialog",
                       "DXF: outlines for laser cutters and CNC engravers"),
     ".dxf", false},
    {QT_TRANSLATE_NOOP("kelvane::ProductionExportDialog", "TIFF: 1 bit, Group 4"), ".tif", true},
    {QT_TRANSLATE_NOOP("kelvane::ProductionExportDialog", "PNG: 1 bit"), ".png", true},
};

} // namespace

ProductionExportDialog::ProductionExportDialog(bool createdAvailable, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("ProductionExportDialog"));
    setWindowTitle(tr("Export for production"));
    auto* form = new QFormLayout;
    format_ = new QComboBox(this);
    format_->setObjectName(QStringLiteral("ExportFormat"));
    for (const FormatChoice& f : kFormats)
        format_->addItem(tr(f.label));
    form->addRow(tr("Format:"), format_);
    resolution_ = new QComboBox(this);
    resolution_->setObjectName(QStringLiteral("ExportResolution"));
    for (int dpi : kBilevelResolutions)
        resolution_->addItem(tr("%1 dpi").arg(dpi), dpi);
    resolution_->setCurrentIndex(1);
    form->addRow(tr("Resolution of 1-bit files:"), resolution_);
    colour_ = new QComboBox(this);
    colour_->setObjectName(QStringLiteral("ExportColour"));
    colour_->addItems({tr("as designed"), tr("black")});
    form->addRow(tr("Ink colour:"), colour_);
    page_ = new QComboBox(this);
    page_->setObjectName(QStringLiteral("ExportPage"));
    page_->addItems({tr("the seal's size"), tr("A4, the seal at the sheet place")});
    form->addRow(tr("PDF page:"), page_);
    design_ = new QRadioButton(tr("design"), this);
    design_->setObjectName(QStringLiteral("ExportDesign"));
    design_->setChecked(true);
    created_ = new QRadioButton(tr("created seal with its effects"), this);
    created_->setObjectName(QStringLiteral("ExportCreated"));
    created_->setEnabled(createdAvailable);
    auto* source = new QVBoxLayout;
    source->addWidget(design_);
    source->addWidget(created_);
    form->addRow(tr("Export:"), source);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    connect(format_, &QComboBox::currentIndexChanged, this, &ProductionExportDialog::formatChanged);
    formatChanged();
}

void ProductionExportDialog::formatChanged() {
    const FormatChoice& f = kFormats[std::max(0, format_->currentIndex())];
    resolution_->setEnabled(f.oneBit);
    colour_->setEnabled(!f.oneBit);
    page_->setEnabled(QLatin1String(f.extension) == QLatin1String(".pdf"));
}

QString ProductionExportDialog::extension() const {
    return QString::fromLatin1(kFormats[std::max(0, format_->currentIndex())].extension);
}

ProductionRequest ProductionExportDialog::request() const {
    ProductionRequest r;
    r.dpi = resolution_->currentData().toInt();
    r.colouring = colour_->currentIndex() == 1 ? InkColouring::Black : InkColouring::AsDesigned;
    r.sheetPage = page_->currentIndex() == 1;
    return r;
}

bool ProductionExportDialog::useCreatedSeal() const {
    return created_->isEnabled() && created_->isChecked();
}

void runProductionExport(DesignContext& ctx,
                         const std::function<QString(const QString& extension)>& chooseFile,
                         const std::function<bool(ProductionExportDialog&)>& confirm) {
    ProductionExportDialog dialog(ctx.state.SealCreated && !ctx.raster.isNull(), ctx.window);
    if (!(confirm ? confirm(dialog) : dialog.exec() == QDialog::Accepted))
        return;
    const QString ext = dialog.extension();
    const QString path = chooseFile ? chooseFile(ext)
                                    : QFileDialog::getSaveFileName(ctx.window, dialog.windowTitle(),
                                                                   QStringLiteral("seal") + ext,
                                                                   QStringLiteral("*") + ext);
    if (path.isEmpty())
        return;
    ctx.guard([&] {
        ProductionRequest r = dialog.request();
        r.output = path;
        r.created = dialog.useCreatedSeal() ? &ctx.raster : nullptr;
        const QString done = exportForProduction(ctx.doc, r);
        if (ctx.setStatus)
            ctx.setStatus(done);
    });
}

} // namespace kelvane
