#pragma once
// "Stamp a PDF...": the user's PDF page by page with the seal on it at its true size. The
// user drags the seal, turns it, picks the pages and vector or raster, and stamps; the
// place goes back into the design's sheet place. The seal may instead go at a text of
// the pages ("Place at text") or be cut into slices across the pages' edge.
#include "pdfapp/stamp_seal.h"
#include "pdfstamp/pdf_stamper.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace kelvane {

class PdfPlaceFields;
class StampPageView;
class TForm1;

// What the dialog starts from.
struct StampDialogStart {
    QString pdf;
    PdfFacts facts;
    QPointF placeCm;
    // The seal traced (vector) or as the created raster, made by the caller from the
    // design. Asked for at most once each.
    std::function<StampSeal(bool vector)> seal;
};

class StampPdfDialog : public QDialog {
    Q_OBJECT
public:
    StampPdfDialog(const StampDialogStart& start, QWidget* parent = nullptr);
    ~StampPdfDialog() override;

    QPointF place() const;
    double angle() const;
    int shownPage() const;
    StampPageView* pageView() const;
    // The text of the last outcome under the buttons ("Stamped 2 pages into ...").
    QString outcome() const;
    // The visible size of the page shown, in millimetres.
    QSizeF shownPageMm() const;

    // Replaceable for tests: the output file chooser and the yes/no questions.
    std::function<QString(const QString& suggested)> chooseOutput;
    std::function<bool(const QString& question)> askYesNo;
    std::function<void(const QString& message)> showError;

public slots:
    void showPage(int page);
    // "Find": the seal goes to the first place of the "Place at text" words, on its page.
    bool findText();
    // Stamps the chosen pages; returns whether a file was written.
    bool stamp();

private:
    void buildControls();
    void showSeal();
    const StampSeal& seal(bool vector);
    std::vector<int> chosenPages() const;
    bool confirm(const StampJob& job);
    // The seals of a stamp across the pages' edge or at a text; empty for the place.
    std::vector<PageSeal> plannedSeals(const std::vector<int>& pages);
    std::vector<PageSeal> acrossPageSeals(const std::vector<int>& pages);
    std::vector<PageSeal> textPageSeals(const std::vector<int>& pages) const;
    // Shows the shown page's slice when the seal goes across the pages' edge.
    void showSlice();

    StampDialogStart start_;
    PdfPlaceFields* place_ = nullptr;
    QSpinBox* angleBox_ = nullptr;
    QRadioButton *thisPage_ = nullptr, *allPages_ = nullptr, *listedPages_ = nullptr;
    QLineEdit* pageList_ = nullptr;
    QRadioButton *vector_ = nullptr, *raster_ = nullptr;
    QGroupBox* across_ = nullptr;
    QComboBox* edge_ = nullptr;
    QLabel* outcome_ = nullptr;
    std::optional<StampSeal> traced_, createdSeal_;
};

// The dialog for pdf with the window's seal (the created one, or the design drawn now).
// Null after showing why when the PDF cannot be stamped or there is no seal to show.
std::unique_ptr<StampPdfDialog> makeStampPdfDialog(TForm1& window, const QString& pdf);

// The place the user chose becomes the design's sheet place, on the sheet of the page it
// was chosen on, through the sheet fields of "Edit and Create" (so they show it too).
void takeStampPlace(TForm1& window, const StampPdfDialog& dialog);

// File -> "Stamp a PDF...": asks for the PDF, shows the dialog, takes the place.
void openStampPdfDialog(TForm1& window);

} // namespace kelvane
