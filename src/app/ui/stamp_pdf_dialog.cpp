/*
 * Builds the stamping dialog around a PdfPlaceFields, which holds the page view and the page and
 * place fields, and adds the angle, the pages to stamp, the across-the-edge option and the choice
 * of seal. Each kind of seal is made by the caller's start function on first use and then kept.
 * Changes to the angle, the pages, the edge or the place redo the slice shown on the current page.
 * stamp() gathers a StampJob, plans per-page seals when stamping across the edge or at text, asks
 * for the output and for confirmation, calls stampPdf and reports the count.
 */
#include "app/ui/stamp_pdf_dialog.h"

#include "app/ui/main_window.h"
#include "app/ui/pdf_place_fields.h"
#include "app/ui/stamp_page_view.h"
#include "pdfapp/stamp_place.h"
#include "pdfstamp/across_pages.h"
#include "pdfstamp/page_choice.h"
#include "pdfstamp/text_search.h"
#include "platform/number_text.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <numeric>
#include <set>

namespace kelvane {

namespace {

constexpr double kMmPerCm = 10.0;
// The angle box runs from -360 to 360 degrees.
constexpr int kMaxAngle = 360;

} // namespace

StampPdfDialog::StampPdfDialog(const StampDialogStart& start, QWidget* parent)
    : QDialog(parent), start_(start) {
    setObjectName(QStringLiteral("StampPdfDialog"));
    setWindowTitle(tr("Stamp a PDF - %1").arg(QFileInfo(start.pdf).fileName()));
    buildControls();
    // The seal is set on the view before the first page is shown; both need the controls built
    // first.
    showSeal();
    showPage(1);
}

StampPdfDialog::~StampPdfDialog() = default;

void StampPdfDialog::buildControls() {
    place_ = new PdfPlaceFields({start_.pdf, start_.facts, start_.placeCm, QStringLiteral("Stamp")},
                                this);
    connect(place_, &PdfPlaceFields::findRequested, this, &StampPdfDialog::findText);
    connect(place_, &PdfPlaceFields::placeChanged, this, &StampPdfDialog::showSlice);
    angleBox_ = new QSpinBox(this);
    angleBox_->setObjectName(QStringLiteral("StampAngle"));
    angleBox_->setRange(-kMaxAngle, kMaxAngle);
    angleBox_->setSuffix(QStringLiteral("°"));

    auto* pagesGroup = new QGroupBox(tr("Pages to stamp"), this);
    thisPage_ = new QRadioButton(tr("This page"), pagesGroup);
    allPages_ = new QRadioButton(tr("All pages"), pagesGroup);
    listedPages_ = new QRadioButton(tr("Pages:"), pagesGroup);
    pageList_ = new QLineEdit(pagesGroup);
    pageList_->setPlaceholderText(QStringLiteral("1,3-5"));
    thisPage_->setObjectName(QStringLiteral("StampThisPage"));
    allPages_->setObjectName(QStringLiteral("StampAllPages"));
    listedPages_->setObjectName(QStringLiteral("StampListedPages"));
    pageList_->setObjectName(QStringLiteral("StampPageList"));
    thisPage_->setChecked(true);
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(listedPages_);
    listRow->addWidget(pageList_);
    auto* pagesLayout = new QVBoxLayout(pagesGroup);
    pagesLayout->addWidget(thisPage_);
    pagesLayout->addWidget(allPages_);
    pagesLayout->addLayout(listRow);
    // Typing a list means stamping that list.
    connect(pageList_, &QLineEdit::textEdited, listedPages_,
            [this] { listedPages_->setChecked(true); });

    auto* sealGroup = new QGroupBox(tr("Seal"), this);
    vector_ = new QRadioButton(tr("Vector (traced)"), sealGroup);
    raster_ = new QRadioButton(tr("Raster (as created, with its effects)"), sealGroup);
    vector_->setObjectName(QStringLiteral("StampVector"));
    raster_->setObjectName(QStringLiteral("StampRaster"));
    vector_->setChecked(true);
    auto* sealLayout = new QVBoxLayout(sealGroup);
    sealLayout->addWidget(vector_);
    sealLayout->addWidget(raster_);
    connect(vector_, &QRadioButton::toggled, this, &StampPdfDialog::showSeal);

    place_->atText()->setToolTip(tr("The seal goes on the words wherever they stand on each page"));

    // Unchecked at first, so showSlice shows the whole seal until slices are asked for.
    across_ = new QGroupBox(tr("Across the pages' edge"), this);
    across_->setObjectName(QStringLiteral("StampAcross"));
    across_->setCheckable(true);
    across_->setChecked(false);
    edge_ = new QComboBox(across_);
    edge_->setObjectName(QStringLiteral("StampEdge"));
    // The item data is the edge, whatever the language shows.
    edge_->addItem(tr("Right edge"), int(PageEdge::Right));
    edge_->addItem(tr("Left edge"), int(PageEdge::Left));
    edge_->addItem(tr("Top edge"), int(PageEdge::Top));
    edge_->addItem(tr("Bottom edge"), int(PageEdge::Bottom));
    auto* acrossNote = new QLabel(tr("One slice on each page to stamp; the pages fanned out "
                                     "show the whole seal."),
                                  across_);
    acrossNote->setWordWrap(true);
    auto* acrossLayout = new QVBoxLayout(across_);
    acrossLayout->addWidget(edge_);
    acrossLayout->addWidget(acrossNote);
    // Each input that changes the planned slices redraws the one on the shown page.
    connect(across_, &QGroupBox::toggled, this, &StampPdfDialog::showSlice);
    connect(edge_, &QComboBox::currentIndexChanged, this, &StampPdfDialog::showSlice);
    for (QRadioButton* choice : {thisPage_, allPages_, listedPages_})
        connect(choice, &QRadioButton::toggled, this, &StampPdfDialog::showSlice);
    connect(pageList_, &QLineEdit::textChanged, this, &StampPdfDialog::showSlice);

    auto* form = new QFormLayout;
    form->addRow(tr("Page"), place_->pageBox());
    form->addRow(tr("Place X (from the left)"), place_->placeX());
    form->addRow(tr("Place Y (from the top)"), place_->placeY());
    form->addRow(tr("Angle (clockwise)"), angleBox_);
    form->addRow(tr("Place at text"), place_->textRow());

    outcome_ = new QLabel(this);
    outcome_->setObjectName(QStringLiteral("StampOutcome"));
    outcome_->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* stampButton = buttons->addButton(tr("Stamp..."), QDialogButtonBox::ActionRole);
    stampButton->setObjectName(QStringLiteral("StampButton"));
    connect(stampButton, &QPushButton::clicked, this, &StampPdfDialog::stamp);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);

    auto* side = new QVBoxLayout;
    side->addLayout(form);
    side->addWidget(pagesGroup);
    side->addWidget(across_);
    side->addWidget(sealGroup);
    side->addStretch();
    side->addWidget(outcome_);
    side->addWidget(buttons);
    auto* layout = new QHBoxLayout(this);
    // The page view takes the stretch, so spare width goes to the page.
    layout->addWidget(place_->view(), 1);
    layout->addLayout(side);
    resize(900, 700);

    // A new angle turns the preview and, across the edge, changes each slice, so both are redone.
    connect(angleBox_, &QSpinBox::valueChanged, this, [this](int a) {
        pageView()->setAngle(a);
        showSlice();
    });
}

const StampSeal& StampPdfDialog::seal(bool vector) {
    // Each kind is asked of the start function once and kept in its own member, so the returned
    // reference stays valid while the dialog lives.
    std::optional<StampSeal>& s = vector ? traced_ : createdSeal_;
    if (!s)
        s = start_.seal(vector);
    return *s;
}

void StampPdfDialog::showSeal() {
    // The page shows the seal that will be stamped: the traced one without the effects,
    // the created one with them.
    const StampSeal& s = seal(vector_->isChecked());
    pageView()->setSeal(s.preview, s.artwork.sideMm);
    // The slices depend on the seal's ink box, so they are redone for the newly chosen seal.
    showSlice();
}

void StampPdfDialog::showPage(int page) {
    place_->showPage(page);
}

StampPageView* StampPdfDialog::pageView() const {
    return place_->view();
}

int StampPdfDialog::shownPage() const {
    return place_->shownPage();
}

QPointF StampPdfDialog::place() const {
    return place_->place();
}

double StampPdfDialog::angle() const {
    return angleBox_->value();
}

QString StampPdfDialog::outcome() const {
    return outcome_->text();
}

QSizeF StampPdfDialog::shownPageMm() const {
    return place_->shownPageMm();
}

// The shown page alone unless all or listed pages are chosen; a list that does not read raises a
// KelvaneError, which showSlice and stamp catch.
std::vector<int> StampPdfDialog::chosenPages() const {
    const int count = int(start_.facts.pages.size());
    if (allPages_->isChecked())
        return parsePageChoice(QStringLiteral("all"), count);
    if (listedPages_->isChecked())
        return parsePageChoice(pageList_->text(), count);
    return {shownPage()};
}

bool StampPdfDialog::confirm(const StampJob& job) {
    // askYesNo, when set, takes the place of the message box, whose default answer is No.
    auto ask = [this](const QString& q) {
        if (askYesNo)
            return askYesNo(q);
        return QMessageBox::warning(this, windowTitle(), q, QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::No) == QMessageBox::Yes;
    };
    // Each question is asked only when it applies, and No to either stops the stamping.
    if (start_.facts.signedDocument &&
        !ask(tr("This PDF carries a digital signature. Stamping changes the "
                "document, so the signature will no longer be valid.\n\nStamp it "
                "anyway?")))
        return false;
    if (sameFile(job.input, job.output) &&
        !ask(tr("The stamped PDF will replace the original %1.\n\nReplace it?")
                 .arg(QFileInfo(job.input).fileName())))
        return false;
    return true;
}

// The place's coordinate along the chosen edge says where the seal stands on it: for a place of
// (5, 12) cm the right or left edge takes 12 cm and the top or bottom edge takes 5 cm.
std::vector<PageSeal> StampPdfDialog::acrossPageSeals(const std::vector<int>& pages) {
    AcrossRequest r;
    r.pages = pages;
    r.pageGeometry = start_.facts.pages;
    r.edge = PageEdge(edge_->currentData().toInt());
    const bool sideEdge = r.edge == PageEdge::Right || r.edge == PageEdge::Left;
    // The place says how far along the edge the seal stands.
    r.alongCm = sideEdge ? place().y() : place().x();
    r.angleDeg = angle();
    // The slices are worked out from the ink box of the seal kind now chosen.
    r.inkMm = sealInkBoxMm(seal(vector_->isChecked()).artwork);
    return acrossSeals(r);
}

std::vector<PageSeal> StampPdfDialog::textPageSeals(const std::vector<int>& pages) const {
    // On each page the first place of the words; a page without them gets no seal.
    std::vector<PageSeal> seals;
    std::set<int> sealed;
    for (const TextHit& hit :
         findTextPlaces({start_.pdf, place_->atText()->text(), pages, TextOccurrence::All})) {
        // insert fails for a page already in the set, so only the first hit on each page, in the
        // order findTextPlaces gives them, is kept.
        if (!sealed.insert(hit.page).second)
            continue;
        // The seal is centred on the words' box: a box 20 to 60 mm across and 100 to 110 mm down
        // gives (4, 10.5) cm.
        const QPointF centreCm = hit.boxMm.center() / kMmPerCm;
        // No clip: the whole seal at that centre, turned by the dialog's angle.
        seals.push_back({hit.page, {centreCm.x(), centreCm.y(), angle()}, std::nullopt});
    }
    return seals;
}

std::vector<PageSeal> StampPdfDialog::plannedSeals(const std::vector<int>& pages) {
    // Across the edge comes before the text; with neither, no per-page seals are planned and stamp
    // checks the single place against each chosen page.
    if (across_->isChecked())
        return acrossPageSeals(pages);
    // Text of spaces only counts as none.
    if (!place_->atText()->text().trimmed().isEmpty())
        return textPageSeals(pages);
    return {};
}

void StampPdfDialog::showSlice() {
    // across_ is still null while buildControls runs, and signals connected early in it, such as
    // placeChanged, can arrive here.
    if (!across_ || !across_->isChecked()) {
        pageView()->setSlice(std::nullopt);
        return;
    }
    std::optional<StampPageView::Slice> shown;
    try {
        // Only the slice of the shown page is kept; a page with no slice shows the whole seal at
        // the place, and the clip is turned into centimetres by dividing its corner and size by
        // ten.
        for (const PageSeal& s : acrossPageSeals(chosenPages()))
            if (s.page == shownPage() && s.clipMm)
                shown = StampPageView::Slice{
                    QPointF(s.place.xCm, s.place.yCm),
                    QRectF(s.clipMm->topLeft() / kMmPerCm, s.clipMm->size() / kMmPerCm)};
    } catch (const KelvaneError&) {
        // A page list being typed: the whole seal stays shown until it reads.
    }
    pageView()->setSlice(shown);
}

bool StampPdfDialog::findText() {
    // The error is shown and turned into false here, since this slot is reached from the find
    // button's signal.
    try {
        place_->goToText();
        return true;
    } catch (const KelvaneError& e) {
        if (showError)
            showError(e.message());
        else
            QMessageBox::warning(this, windowTitle(), e.message());
        return false;
    }
}

bool StampPdfDialog::stamp() {
    try {
        // The job starts with no output name; the place and the angle make its single place.
        StampJob job{start_.pdf, QString(), chosenPages(), {place().x(), place().y(), angle()}};
        job.seals = plannedSeals(job.pages);
        if (job.seals.empty())
            checkPlaceOnPages(start_.facts, job.pages, place());
        const QString suggested = defaultStampedName(start_.pdf);
        job.output = chooseOutput
                         ? chooseOutput(suggested)
                         : QFileDialog::getSaveFileName(this, tr("Save the stamped PDF"), suggested,
                                                        tr("PDF files (*.pdf)"));
        // An empty name is a cancelled chooser.
        if (job.output.isEmpty() || !confirm(job))
            return false;
        // confirm has asked both questions where they applied, so the job records them as
        // answered.
        job.signatureConfirmed = job.overwriteConfirmed = true;
        const StampResult r = stampPdf(job, seal(vector_->isChecked()).artwork);
        const QString output = QFileInfo(job.output).fileName();
        // English says "1 page" and "2 pages"; other languages count in forms of their own.
        const QString text =
            r.pagesStamped == 1
                ? tr("Stamped 1 page into %1.").arg(output)
                : tr("Stamped %n pages into %1.", nullptr, r.pagesStamped).arg(output);
        outcome_->setText(text);
        // A wrapped label in the side column is not given the height of its lines by the
        // layout; without this a long name shows cut in half.
        outcome_->setMinimumHeight(outcome_->heightForWidth(outcome_->width()));
        return true;
    } catch (const KelvaneError& e) {
        if (showError)
            showError(e.message());
        else
            QMessageBox::critical(this, windowTitle(), e.message());
        return false;
    }
}

std::unique_ptr<StampPdfDialog> makeStampPdfDialog(TForm1& window, const QString& pdf) {
    DesignContext& ctx = window.context();
    // With no shape defined no dialog is made and the user is told why.
    if (!ShapeIsDefined(ctx.doc)) {
        ctx.showMessage(QCoreApplication::translate("kelvane::StampPdfDialog", "Set the shape!"));
        return nullptr;
    }
    // dialog stays null unless the guarded lambda reaches its last line, so a failure in reading
    // the PDF returns null.
    std::unique_ptr<StampPdfDialog> dialog;
    ctx.guard([&] {
        StampDialogStart start{
            pdf, readPdfFacts(pdf), {ctx.doc.SheetPlaceX, ctx.doc.SheetPlaceY}, {}};
        // The created seal with its effects; before the first "Create", the design as it
        // is drawn now at the size in force.
        auto raster = std::make_shared<Canvas>();
        if (ctx.state.SealCreated) {
            *raster = ctx.raster;
        } else {
            raster->setSize(ctx.doc.Controls.RasterSize, ctx.doc.Controls.RasterSize);
            ctx.draw(*raster, true);
        }
        // The dialog is modal: the window's design stays as it is while it is open.
        SealDocument& doc = ctx.doc;
        // The raster is shared into the function so it outlives this call; the document is held by
        // reference.
        start.seal = [raster, &doc](bool vector) {
            return vector ? tracedStampSeal(doc) : rasterStampSeal(doc, *raster);
        };
        dialog = std::make_unique<StampPdfDialog>(start, &window);
    });
    return dialog;
}

void takeStampPlace(TForm1& window, const StampPdfDialog& dialog) {
    // Each value is written rounded to hundredths: 29.7049 gives 2970.49, rounded to 2970, so
    // 29.70; a name that is not a line edit is skipped.
    auto setField = [&window](const char* name, double value) {
        if (auto* edit = qobject_cast<QLineEdit*>(window.control(QString::fromLatin1(name))))
            edit->setText(floatToText(std::round(value * 100) / 100));
    };
    // The sheet becomes the page first, so that the place is not pulled back onto a
    // smaller sheet.
    const QSizeF mm = dialog.shownPageMm();
    setField("LabeledEdit18", mm.width() / kMmPerCm);
    setField("LabeledEdit19", mm.height() / kMmPerCm);
    setField("LabeledEdit20", dialog.place().x());
    setField("LabeledEdit21", dialog.place().y());
}

void openStampPdfDialog(TForm1& window) {
    const QString pdf = QFileDialog::getOpenFileName(
        &window, QCoreApplication::translate("kelvane::StampPdfDialog", "Stamp a PDF"),
        window.CurrentDirectory,
        QCoreApplication::translate("kelvane::StampPdfDialog", "PDF files (*.pdf)"));
    if (pdf.isEmpty())
        return;
    std::unique_ptr<StampPdfDialog> dialog = makeStampPdfDialog(window, pdf);
    if (!dialog)
        return;
    dialog->exec();
    // The place is taken back however the dialog was closed, since exec's result is not looked at.
    takeStampPlace(window, *dialog);
}

} // namespace kelvane
