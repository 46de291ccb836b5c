/*
 * Builds and wires the controls that pick a PDF page and the seal's place on it, for a dialog that
 * lays them out. The spin boxes, the page view and its drags all feed one chosen place, wanted_.
 * showPage works out the shown place from it for each page, while fieldsChanged and dragged
 * overwrite it. syncing_ marks the stretches where the code itself sets the spin boxes, so
 * fieldsChanged ignores those echoes. Page images come from a PdfPageImages made from the PDF
 * path, and they are drawn again whenever the view's scale changes.
 */
#include "app/ui/pdf_place_fields.h"

#include "app/ui/stamp_page_view.h"
#include "pdfstamp/pdf_page_images.h"
#include "pdfstamp/text_search.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace kelvane {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kMmPerCm = 10.0;
constexpr int kPlaceDecimals = 2;
constexpr double kPlaceStepCm = 0.1;

// Pages are numbered from 1, as in the page spin box, while facts.pages is indexed from 0, so page
// 1 reads pages[0]. page must lie in 1..pages.size().
QSizeF pageMm(const PdfFacts& facts, int page) {
    return visiblePageSizeMm(facts.pages[size_t(page - 1)]);
}

} // namespace

PdfPlaceFields::PdfPlaceFields(const PdfPlaceStart& start, QWidget* dialog)
    : QObject(dialog), start_(start), images_(std::make_unique<PdfPageImages>(start.pdf)),
      wanted_(start.placeCm) {
    // Each control's object name is the start's prefix plus a fixed part: the prefix "Sign" gives
    // "SignPlaceX".
    auto name = [this](const char* part) { return start_.namePrefix + QLatin1String(part); };
    view_ = new StampPageView(dialog);
    view_->setObjectName(name("PageView"));

    pageBox_ = new QSpinBox(dialog);
    pageBox_->setObjectName(name("ShownPage"));
    // The range matches the page count, so valueChanged only delivers pages that pageMm can index.
    pageBox_->setRange(1, int(start_.facts.pages.size()));
    pageBox_->setSuffix(tr(" of %1").arg(start_.facts.pages.size()));

    auto placeField = [&](const char* part) {
        auto* box = new QDoubleSpinBox(dialog);
        box->setObjectName(name(part));
        box->setDecimals(kPlaceDecimals);
        box->setSingleStep(kPlaceStepCm);
        box->setSuffix(tr(" cm"));
        // Every change of either field, typed or set by code, reaches fieldsChanged; syncing_
        // decides whether it counts as the user's choice.
        connect(box, &QDoubleSpinBox::valueChanged, this, &PdfPlaceFields::fieldsChanged);
        return box;
    };
    placeX_ = placeField("PlaceX");
    placeY_ = placeField("PlaceY");

    atText_ = new QLineEdit(dialog);
    atText_->setObjectName(name("AtText"));
    atText_->setPlaceholderText(QStringLiteral("М.П."));
    auto* findButton = new QPushButton(tr("Find"), dialog);
    findButton->setObjectName(name("FindText"));
    connect(findButton, &QPushButton::clicked, this, &PdfPlaceFields::findRequested);
    connect(atText_, &QLineEdit::returnPressed, this, &PdfPlaceFields::findRequested);
    textRow_ = new QHBoxLayout;
    textRow_->addWidget(atText_);
    textRow_->addWidget(findButton);

    connect(pageBox_, &QSpinBox::valueChanged, this, &PdfPlaceFields::showPage);
    connect(view_, &StampPageView::scaleChanged, this, &PdfPlaceFields::renderPage);
    connect(view_, &StampPageView::placeDragged, this, &PdfPlaceFields::dragged);
}

PdfPlaceFields::~PdfPlaceFields() = default;

QPointF PdfPlaceFields::place() const {
    return {placeX_->value(), placeY_->value()};
}

int PdfPlaceFields::shownPage() const {
    return pageBox_->value();
}

QSizeF PdfPlaceFields::shownPageMm() const {
    return pageMm(start_.facts, shownPage());
}

void PdfPlaceFields::showPage(int page) {
    // setValue calls back into showPage for the same page. There the comparison holds, so the box
    // is not set a second time.
    if (pageBox_->value() != page)
        pageBox_->setValue(page); // comes back here through valueChanged
    const QSizeF mm = pageMm(start_.facts, page);
    // A smaller page shows the place pulled onto it, and a larger one the place the user
    // chose again: leafing through the pages does not move the seal.
    const QPointF shown = placeOntoPage(start_.facts.pages[size_t(page - 1)], wanted_);
    // setRange may clamp the current value, and setValue fires valueChanged. syncing_ keeps
    // fieldsChanged from taking these as the user's place, so wanted_ stays as chosen.
    syncing_ = true;
    // The range is in cm: a page 210 mm wide gives 0 to 21.0 cm.
    placeX_->setRange(0, mm.width() / kMmPerCm);
    placeY_->setRange(0, mm.height() / kMmPerCm);
    placeX_->setValue(shown.x());
    placeY_->setValue(shown.y());
    syncing_ = false;
    renderPage();
    view_->setPlace(place());
    // placeChanged also covers a change of the page shown, so it is emitted even when the place
    // stays the same.
    emit placeChanged();
}

void PdfPlaceFields::goToText() {
    const TextHit hit =
        findTextPlaces({start_.pdf, atText_->text(), {}, TextOccurrence::First}).front();
    showPage(hit.page);
    // boxMm is in millimetres, so dividing its centre by 10 gives cm: a centre at (105, 250) mm
    // becomes (10.5, 25.0) cm.
    const QPointF centreCm = hit.boxMm.center() / kMmPerCm;
    wanted_ = centreCm;
    // syncing_ is off here, so each setValue reaches fieldsChanged. That copies the fields into
    // wanted_, moves the view's seal and emits placeChanged. The first call passes a place with
    // the new x and the old y.
    placeX_->setValue(centreCm.x()); // through fieldsChanged onto the view
    placeY_->setValue(centreCm.y());
}

void PdfPlaceFields::renderPage() {
    // Drawn at the resolution it is shown at, so that the picture needs no scaling.
    const double dpi = view_->pixelsPerMm() * kMmPerInch * view_->devicePixelRatioF();
    view_->setPage(images_->pageImage(shownPage(), dpi), shownPageMm());
}

void PdfPlaceFields::fieldsChanged() {
    // syncing_ is set by showPage and dragged while they write the fields themselves.
    if (syncing_)
        return;
    wanted_ = place();
    view_->setPlace(wanted_);
    emit placeChanged();
}

void PdfPlaceFields::dragged(QPointF placeCm) {
    wanted_ = placeCm;
    // The view reported this place itself, so syncing_ keeps fieldsChanged from sending it back to
    // the view; placeChanged is emitted once, below.
    syncing_ = true;
    placeX_->setValue(placeCm.x());
    placeY_->setValue(placeCm.y());
    syncing_ = false;
    emit placeChanged();
}

} // namespace kelvane
