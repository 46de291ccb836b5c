/*
 * A dialog that runs reviewEngraving on the shared design and shows the result. Three millimetre
 * boxes hold the limits, preset from a default EngravingLimits. check, run by "Check again" or by
 * the owner, reads the boxes, keeps the marked raster, shows it in a fixed 480-pixel square and
 * lists the findings. The constructor checks nothing, so the picture and list stay empty until
 * check first runs.
 */
#include "app/ui/engraving_check_window.h"

#include "platform/number_text.h"
#include "ui/design_context.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QVBoxLayout>

namespace kelvane {

namespace {

constexpr int kShownSealSize = 480;

QDoubleSpinBox* lengthBox(QWidget* parent, const char* name, double value) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // Limits run from 0.05 to 10 mm in steps of 0.05, shown with two decimals; QDoubleSpinBox
    // clamps a default outside that range.
    box->setRange(0.05, 10);
    box->setSingleStep(0.05);
    box->setDecimals(2);
    box->setSuffix(QCoreApplication::translate("kelvane::EngravingCheckWindow", " mm"));
    box->setValue(value);
    return box;
}

// The findings' lengths with the decimal separator the limits beside them show ("0,3"
// in Russian), since both are read together.
QStringList withLocalDecimals(QStringList lines) {
    const QChar separator = decimalSeparator();
    if (separator == QLatin1Char('.'))
        return lines;
    // Only a point between two digits changes, so "gap 0.25 mm." becomes "gap 0,25 mm." and the
    // sentence's full stop stays.
    static const QRegularExpression point(QStringLiteral("(\\d)\\.(\\d)"));
    for (QString& line : lines)
        line.replace(point, QStringLiteral("\\1") + separator + QStringLiteral("\\2"));
    return lines;
}

} // namespace

EngravingCheckWindow::EngravingCheckWindow(DesignContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("EngravingCheckWindow"));
    setWindowTitle(tr("Check for engraving"));
    const EngravingLimits defaults;
    minLine_ = lengthBox(this, "MinLine", defaults.minLineMm);
    minGap_ = lengthBox(this, "MinGap", defaults.minGapMm);
    minText_ = lengthBox(this, "MinText", defaults.minTextMm);
    auto* limits = new QFormLayout;
    limits->addRow(tr("Thinnest line:"), minLine_);
    limits->addRow(tr("Narrowest gap:"), minGap_);
    limits->addRow(tr("Smallest capitals:"), minText_);
    auto* again = new QPushButton(tr("Check again"), this);
    again->setObjectName(QStringLiteral("CheckAgain"));
    connect(again, &QPushButton::clicked, this, &EngravingCheckWindow::check);
    findings_ = new QListWidget(this);
    findings_->setObjectName(QStringLiteral("Findings"));
    findings_->setWordWrap(true); // a long finding (Russian ones are) is read whole
    findings_->setTextElideMode(Qt::ElideNone);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Escape closes the window wherever the keyboard is (a limit's box keeps it otherwise).
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QDialog::reject);
    auto* side = new QVBoxLayout;
    side->addLayout(limits);
    side->addWidget(again);
    side->addWidget(findings_, 1);
    side->addWidget(buttons);
    seal_ = new QLabel(this);
    seal_->setFixedSize(kShownSealSize, kShownSealSize);
    seal_->setScaledContents(true);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(seal_);
    layout->addLayout(side, 1);
    // Opens 900 x 504: the fixed 480-pixel seal plus 420 for the side column, which takes the
    // stretch.
    resize(kShownSealSize + 420, kShownSealSize + 24);
}

void EngravingCheckWindow::check() {
    // If reviewEngraving throws, neither marked_ nor the picture nor the list changes, since they
    // are set only after it returns.
    ctx_.guard([&] {
        const EngravingReview review = reviewEngraving(
            ctx_.doc, EngravingLimits{minLine_->value(), minGap_->value(), minText_->value()});
        // marked_ keeps the full-size marked raster for markedSeal(); only the label's copy is
        // scaled.
        marked_ = review.marked;
        // Scaled by area so that a thin marked line still shows at the window's size.
        seal_->setPixmap(QPixmap::fromImage(marked_.scaled(
            kShownSealSize, kShownSealSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        findings_->clear();
        // An empty review still puts one line in the list, so a clean design can be told apart
        // from one not yet checked.
        if (review.findings.isEmpty())
            findings_->addItem(
                tr("Nothing too thin, too narrow or too small: ready for engraving."));
        else
            findings_->addItems(withLocalDecimals(review.findings));
    });
}

} // namespace kelvane
