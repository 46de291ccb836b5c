/*
 * Builds the "Export for production" dialog and runs the whole command. The form's choices come
 * from fixed tables: kFormats gives each format's label, extension and whether it writes a one-bit
 * raster, and kPages names the ArtPageChoice values in order. formatChanged enables the resolution
 * for one-bit formats, and the colour, cut line and marks for curve formats. request() reads that
 * enabled state back, so a disabled cut line or disabled marks never reach the request.
 * runProductionExport then asks for the file and hands the request, with the path and possibly the
 * created raster, to exportForProduction inside ctx.guard.
 */
#include "app/ui/production_export_dialog.h"

#include "export/bilevel_files.h"
#include "ui/design_context.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace kelvane {

namespace {

// One row of the format combo box. oneBit marks the raster formats, whose only own option is the
// resolution.
struct FormatChoice {
    const char* label;
    const char* extension;
    bool oneBit;
};
// The combo box gets one item per row in this order, so its index picks the row in formatChanged
// and extension().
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

// The page choices in the order of ArtPageChoice.
constexpr const char* kPages[] = {
    QT_TRANSLATE_NOOP("kelvane::ProductionExportDialog", "fitted to the seal, with a margin"),
    QT_TRANSLATE_NOOP("kelvane::ProductionExportDialog", "the square of the shape size"),
    QT_TRANSLATE_NOOP("kelvane::ProductionExportDialog", "PDF: A4, the seal at the sheet place"),
};
// Index of the last page choice; it is the upper bound when the combo index is turned into an
// ArtPageChoice.
constexpr int kA4Page = 2;
// Index of "separations (spot inks)" among the three colour items; index 1 is black.
constexpr int kSeparationsColour = 2;
constexpr double kDefaultCutLineMm = 1.0;
constexpr int kLengthDecimals = 1;

// A length field in mm with one decimal, a 0.5 mm step and a range from 0 to max. The value is set
// after the range, so it is clamped into it.
QDoubleSpinBox* lengthBox(QWidget* parent, const char* name, double value, double max) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setDecimals(kLengthDecimals);
    box->setRange(0, max);
    box->setSingleStep(0.5);
    box->setValue(value);
    box->setSuffix(QCoreApplication::translate("kelvane::ProductionExportDialog", " mm"));
    return box;
}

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
    // Each item stores its dpi as item data, and request() reads that data back rather than the
    // index.
    for (int dpi : kBilevelResolutions)
        resolution_->addItem(tr("%1 dpi").arg(dpi), dpi);
    // The second entry of kBilevelResolutions is the default.
    resolution_->setCurrentIndex(1);
    form->addRow(tr("Resolution of 1-bit files:"), resolution_);
    colour_ = new QComboBox(this);
    colour_->setObjectName(QStringLiteral("ExportColour"));
    // The item order matters: request() tests index 1 for black and kSeparationsColour for spot
    // inks.
    colour_->addItems({tr("as designed"), tr("black"), tr("separations (spot inks)")});
    form->addRow(tr("Ink colour:"), colour_);
    page_ = new QComboBox(this);
    page_->setObjectName(QStringLiteral("ExportPage"));
    for (const char* page : kPages)
        page_->addItem(tr(page));
    form->addRow(tr("Page:"), page_);
    margin_ = lengthBox(this, "ExportMargin", kDefaultMarginMm, kMaxMarginMm);
    form->addRow(tr("Margin around the seal:"), margin_);
    mirror_ = new QCheckBox(tr("Mirror (for a die)"), this);
    mirror_->setObjectName(QStringLiteral("ExportMirror"));
    negative_ = new QCheckBox(tr("Negative inside the outline"), this);
    negative_->setObjectName(QStringLiteral("ExportNegative"));
    auto* die = new QVBoxLayout;
    die->addWidget(mirror_);
    die->addWidget(negative_);
    form->addRow(tr("Die:"), die);
    cutLine_ = new QCheckBox(tr("Cut line (CutContour)"), this);
    cutLine_->setObjectName(QStringLiteral("ExportCutLine"));
    cutLineDistance_ = lengthBox(this, "ExportCutLineDistance", kDefaultCutLineMm, kMaxCutLineMm);
    cutLineDistance_->setToolTip(tr("How far outside the outline the cut line runs"));
    auto* cut = new QHBoxLayout;
    cut->addWidget(cutLine_);
    cut->addWidget(cutLineDistance_);
    marks_ = new QCheckBox(tr("Crop and registration marks"), this);
    marks_->setObjectName(QStringLiteral("ExportMarks"));
    auto* production = new QVBoxLayout;
    production->addLayout(cut);
    production->addWidget(marks_);
    form->addRow(tr("Curves only:"), production);
    design_ = new QRadioButton(tr("design"), this);
    design_->setObjectName(QStringLiteral("ExportDesign"));
    design_->setChecked(true);
    created_ = new QRadioButton(tr("created seal with its effects"), this);
    created_->setObjectName(QStringLiteral("ExportCreated"));
    // With no created seal this choice is disabled, and useCreatedSeal() also checks the enabled
    // state.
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
    // Called once here so the enabled state matches the first format before the user changes
    // anything.
    formatChanged();
}

void ProductionExportDialog::formatChanged() {
    // currentIndex is −1 when the box has no current item; taking the max with 0 keeps the table
    // lookup in range.
    const FormatChoice& f = kFormats[std::max(0, format_->currentIndex())];
    resolution_->setEnabled(f.oneBit);
    colour_->setEnabled(!f.oneBit);
    cutLine_->setEnabled(!f.oneBit);
    cutLineDistance_->setEnabled(!f.oneBit);
    marks_->setEnabled(!f.oneBit);
}

QString ProductionExportDialog::extension() const {
    return QString::fromLatin1(kFormats[std::max(0, format_->currentIndex())].extension);
}

ProductionRequest ProductionExportDialog::request() const {
    ProductionRequest r;
    r.dpi = resolution_->currentData().toInt();
    // Separations fall to AsDesigned for the colouring, with spotInks set alongside. Index 0 gives
    // AsDesigned without spot inks.
    r.colouring = colour_->currentIndex() == 1 ? InkColouring::Black : InkColouring::AsDesigned;
    r.spotInks = colour_->currentIndex() == kSeparationsColour;
    // The clamp keeps the value within the three ArtPageChoice values, even for index −1.
    r.page = ArtPageChoice(std::clamp(page_->currentIndex(), 0, kA4Page));
    r.marginMm = margin_->value();
    r.mirror = mirror_->isChecked();
    r.negative = negative_->isChecked();
    // The cut line's enabled state stands for "a curve format is chosen", as formatChanged set it.
    // Under a one-bit format a checked cut line leaves cutLineMm untouched.
    const bool vector = cutLine_->isEnabled();
    if (vector && cutLine_->isChecked())
        r.cutLineMm = cutLineDistance_->value();
    r.marks = vector && marks_->isChecked();
    return r;
}

bool ProductionExportDialog::useCreatedSeal() const {
    // created_ is enabled only when a created raster existed when the dialog was built.
    return created_->isEnabled() && created_->isChecked();
}

void runProductionExport(DesignContext& ctx,
                         const std::function<QString(const QString& extension)>& chooseFile,
                         const std::function<bool(ProductionExportDialog&)>& confirm) {
    // The created seal is offered only when a seal was created and its raster is not null.
    ProductionExportDialog dialog(ctx.state.SealCreated && !ctx.raster.isNull(), ctx.window);
    // When confirm is given it replaces exec(); either way, the command goes on only on
    // acceptance.
    if (!(confirm ? confirm(dialog) : dialog.exec() == QDialog::Accepted))
        return;
    const QString ext = dialog.extension();
    // The suggested name is "seal" plus the format's extension, with a matching filter: ".tif"
    // gives "seal.tif" and "*.tif".
    const QString path = chooseFile ? chooseFile(ext)
                                    : QFileDialog::getSaveFileName(ctx.window, dialog.windowTitle(),
                                                                   QStringLiteral("seal") + ext,
                                                                   QStringLiteral("*") + ext);
    if (path.isEmpty())
        return;
    // The request is built and exported inside ctx.guard, which, as the header states, sends
    // errors to the error box.
    ctx.guard([&] {
        ProductionRequest r = dialog.request();
        r.output = path;
        // A pointer to ctx's own raster is passed, and only for the created-seal choice.
        r.created = dialog.useCreatedSeal() ? &ctx.raster : nullptr;
        const QString done = exportForProduction(ctx.doc, r);
        // setStatus is optional; the text returned by exportForProduction is shown only when it is
        // set.
        if (ctx.setStatus)
            ctx.setStatus(done);
    });
}

} // namespace kelvane
