#pragma once
// The page and the seal's place on it, as the dialogs that put a seal on a PDF show them:
// the page view, the shown page, the place in cm and "Place at text" with its Find button.
// Dragging the seal, typing a place and leafing through the pages all keep one place, the
// one the user chose; a smaller page only shows it pulled onto itself.
#include "pdfstamp/pdf_stamper.h"

#include <QObject>
#include <QPointF>
#include <memory>

class QDoubleSpinBox;
class QHBoxLayout;
class QLineEdit;
class QSpinBox;
class QWidget;

namespace kelvane {

class PdfPageImages;
class StampPageView;

struct PdfPlaceStart {
    QString pdf;
    PdfFacts facts;
    QPointF placeCm;
    // The controls are named after it: "<prefix>PageView", "<prefix>ShownPage",
    // "<prefix>PlaceX", "<prefix>PlaceY", "<prefix>AtText", "<prefix>FindText".
    QString namePrefix;
};

class PdfPlaceFields : public QObject {
    Q_OBJECT
public:
    // The controls are made as children of dialog, which lays them out.
    PdfPlaceFields(const PdfPlaceStart& start, QWidget* dialog);
    ~PdfPlaceFields() override;

    StampPageView* view() const { return view_; }
    QSpinBox* pageBox() const { return pageBox_; }
    QDoubleSpinBox* placeX() const { return placeX_; }
    QDoubleSpinBox* placeY() const { return placeY_; }
    QLineEdit* atText() const { return atText_; }
    // The "Place at text" field beside its Find button.
    QHBoxLayout* textRow() const { return textRow_; }

    QPointF place() const;
    int shownPage() const;
    // The visible size of the page shown, in millimetres.
    QSizeF shownPageMm() const;

    void showPage(int page);
    // The seal goes to the first place of the "Place at text" words, on its page; throws
    // KelvaneError when they are not found.
    void goToText();

signals:
    // The place or the page shown changed.
    void placeChanged();
    // Find was asked for, by the button or Return in the field.
    void findRequested();

private:
    void renderPage();
    void fieldsChanged();
    void dragged(QPointF placeCm);

    PdfPlaceStart start_;
    std::unique_ptr<PdfPageImages> images_;
    StampPageView* view_ = nullptr;
    QSpinBox* pageBox_ = nullptr;
    QDoubleSpinBox *placeX_ = nullptr, *placeY_ = nullptr;
    QLineEdit* atText_ = nullptr;
    QHBoxLayout* textRow_ = nullptr;
    bool syncing_ = false;
    QPointF wanted_;
};

} // namespace kelvane
