#pragma once
// "File -> Export for production...": the format, the resolution of one-bit files, the
// inks' colour, the page, the die's mirror and negative, a cut line and marks, and
// whether the design is drawn afresh or the created seal with its effects is used. The dialog only
// gathers the choice; exportForProduction() (app/production_export.h) writes the file.
#include "app/production_export.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QRadioButton;

namespace kelvane {

struct DesignContext;

class ProductionExportDialog : public QDialog {
    Q_OBJECT
public:
    // createdAvailable: a seal was created, so its raster can be exported.
    ProductionExportDialog(bool createdAvailable, QWidget* parent = nullptr);

    // The extension of the chosen format (".svg", ".tif", ...).
    QString extension() const;
    // The choice, without the output file and the created raster.
    ProductionRequest request() const;
    bool useCreatedSeal() const;

    QComboBox* formatBox() const { return format_; }
    QComboBox* resolutionBox() const { return resolution_; }
    QCheckBox* mirrorBox() const { return mirror_; }
    QCheckBox* negativeBox() const { return negative_; }

private:
    void formatChanged();

    QComboBox* format_ = nullptr;
    QComboBox* resolution_ = nullptr;
    QComboBox* colour_ = nullptr;
    QComboBox* page_ = nullptr;
    QDoubleSpinBox* margin_ = nullptr;
    QCheckBox* mirror_ = nullptr;
    QCheckBox* negative_ = nullptr;
    QCheckBox* cutLine_ = nullptr;
    QDoubleSpinBox* cutLineDistance_ = nullptr;
    QCheckBox* marks_ = nullptr;
    QRadioButton* design_ = nullptr;
    QRadioButton* created_ = nullptr;
};

// The whole command: the dialog, then the file to write (chooseFile answers in the user's
// place in tests; empty: cancelled), then the export. Errors go to the error box.
void runProductionExport(DesignContext& ctx,
                         const std::function<QString(const QString& extension)>& chooseFile = {},
                         const std::function<bool(ProductionExportDialog&)>& confirm = {});

} // namespace kelvane
