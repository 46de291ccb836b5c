/*
 * A dialog here signs a PDF with the current seal placed on a chosen page. PdfPlaceFields supplies
 * the page view and the page and place controls. The dialog adds the key store choice, certificate
 * path, NSS nickname, reason, location and three options. sign() walks a fixed order: certificate,
 * output file, password, key, certificate dates, then signPdf. It then reads the written file back
 * to report on the signature. The callback members chooseCertificate, chooseOutput, askPassword
 * and reportError, when set, stand in for the file, password and message boxes. makeSignPdfDialog
 * and openSignPdfDialog build the dialog from the main window's design.
 */
#include "app/ui/sign_pdf_dialog.h"

#include "app/ui/main_window.h"
#include "app/ui/pdf_place_fields.h"
#include "app/ui/stamp_page_view.h"
#include "pdfsign/nss_key_store.h"
#include "pdfsign/pdf_signer.h"
#include "pdfsign/signature_check.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kelvane {

// buildControls must run first: showPage and pageView go through place_, which it creates.
SignPdfDialog::SignPdfDialog(const SignDialogStart& start, QWidget* parent)
    : QDialog(parent), start_(start) {
    setObjectName(QStringLiteral("SignPdfDialog"));
    setWindowTitle(tr("Sign a PDF - %1").arg(QFileInfo(start.pdf).fileName()));
    buildControls();
    // The seal is made once, by the start's callback, and used both for the preview and for
    // signPdf.
    seal_ = start_.seal();
    pageView()->setSeal(seal_->preview, seal_->artwork.sideMm);
    showPage(1);
}

SignPdfDialog::~SignPdfDialog() = default;

void SignPdfDialog::buildControls() {
    // The "Sign" prefix gives the shared controls names such as "SignPageView" and "SignPlaceX".
    place_ = new PdfPlaceFields({start_.pdf, start_.facts, start_.placeCm, QStringLiteral("Sign")},
                                this);
    connect(place_, &PdfPlaceFields::findRequested, this, &SignPdfDialog::findText);
    keyStore_ = new QComboBox(this);
    keyStore_->setObjectName(QStringLiteral("SignKeyStore"));
    keyStore_->addItem(tr("PKCS#12 file"));
    keyStore_->addItem(tr("NSS database"));
    connect(keyStore_, &QComboBox::currentIndexChanged, this, &SignPdfDialog::keyStoreChanged);
    nickname_ = new QLineEdit(this);
    nickname_->setObjectName(QStringLiteral("SignNickname"));
    // The nickname field stays disabled until "NSS database" is chosen; keyStoreChanged keeps it
    // in step.
    nickname_->setEnabled(false);
    certificate_ = new QLineEdit(this);
    certificate_->setObjectName(QStringLiteral("SignCertificate"));
    certificate_->setPlaceholderText(tr("company.p12"));
    auto* browse = new QPushButton(tr("Choose..."), this);
    browse->setObjectName(QStringLiteral("SignChooseCertificate"));
    connect(browse, &QPushButton::clicked, this, &SignPdfDialog::browseCertificate);
    auto* certificateRow = new QHBoxLayout;
    certificateRow->addWidget(certificate_, 1);
    certificateRow->addWidget(browse);
    reason_ = new QLineEdit(this);
    reason_->setObjectName(QStringLiteral("SignReason"));
    location_ = new QLineEdit(this);
    location_->setObjectName(QStringLiteral("SignLocation"));
    label_ = new QCheckBox(tr("Signer's name and time beside the seal"), this);
    label_->setObjectName(QStringLiteral("SignLabel"));
    pades_ = new QCheckBox(tr("PAdES signature (ETSI.CAdES.detached)"), this);
    pades_->setObjectName(QStringLiteral("SignPades"));
    allowExpired_ = new QCheckBox(tr("Sign with an expired certificate"), this);
    allowExpired_->setObjectName(QStringLiteral("SignAllowExpired"));

    auto* form = new QFormLayout;
    form->addRow(tr("Page"), place_->pageBox());
    form->addRow(tr("Place X (from the left)"), place_->placeX());
    form->addRow(tr("Place Y (from the top)"), place_->placeY());
    form->addRow(tr("Place at text"), place_->textRow());
    form->addRow(tr("Key store"), keyStore_);
    form->addRow(tr("Certificate"), certificateRow);
    form->addRow(tr("Nickname (NSS)"), nickname_);
    form->addRow(tr("Reason"), reason_);
    form->addRow(tr("Location"), location_);

    outcome_ = new QLabel(this);
    outcome_->setObjectName(QStringLiteral("SignOutcome"));
    outcome_->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* signButton = buttons->addButton(tr("Sign..."), QDialogButtonBox::ActionRole);
    signButton->setObjectName(QStringLiteral("SignButton"));
    connect(signButton, &QPushButton::clicked, this, &SignPdfDialog::sign);
    // Close is a rejecting button, but it ends the dialog with accept.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);

    auto* side = new QVBoxLayout;
    side->addLayout(form);
    side->addWidget(label_);
    side->addWidget(pades_);
    side->addWidget(allowExpired_);
    side->addStretch();
    side->addWidget(outcome_);
    side->addWidget(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(place_->view(), 1);
    layout->addLayout(side);
    resize(900, 700);
}

void SignPdfDialog::showPage(int page) {
    place_->showPage(page);
}

StampPageView* SignPdfDialog::pageView() const {
    return place_->view();
}

QPointF SignPdfDialog::place() const {
    return place_->place();
}

int SignPdfDialog::shownPage() const {
    return place_->shownPage();
}

QString SignPdfDialog::outcome() const {
    return outcome_->text();
}

void SignPdfDialog::setCertificate(const QString& path) {
    certificate_->setText(path);
}

void SignPdfDialog::setNssCertificate(const QString& databaseDir, const QString& nickname) {
    // Index 1 is "NSS database". A change of index fires keyStoreChanged, which enables the
    // nickname field.
    keyStore_->setCurrentIndex(1);
    certificate_->setText(databaseDir);
    nickname_->setText(nickname);
}

bool SignPdfDialog::usesNss() const {
    return keyStore_->currentIndex() == 1;
}

void SignPdfDialog::keyStoreChanged() {
    nickname_->setEnabled(usesNss());
    certificate_->setPlaceholderText(usesNss() ? tr("NSS database folder") : tr("company.p12"));
}

void SignPdfDialog::browseCertificate() {
    QString path;
    // chooseCertificate, when set, stands in for both the folder dialog and the file dialog.
    if (chooseCertificate)
        path = chooseCertificate();
    else if (usesNss())
        path = QFileDialog::getExistingDirectory(this, tr("The NSS database folder"),
                                                 certificate_->text());
    else
        path =
            QFileDialog::getOpenFileName(this, tr("The signer's certificate"), certificate_->text(),
                                         tr("PKCS#12 certificates (*.p12 *.pfx)"));
    // An empty path means the choice was cancelled, and the old text is kept.
    if (!path.isEmpty())
        certificate_->setText(path);
}

SigningKey SignPdfDialog::openKey(const SecretText& password) const {
    if (!usesNss())
        return readPkcs12(certificate_->text(), password);
    // An empty nickname is rejected here, with a plain message, before the database is opened.
    if (nickname_->text().isEmpty())
        throw KelvaneError(tr("Give the nickname of the certificate in the NSS database"));
    return openNssKey({certificate_->text(), nickname_->text(), {}}, password);
}

std::optional<QString> SignPdfDialog::password() {
    const QString prompt =
        tr("Password for %1:")
            .arg(usesNss() ? nickname_->text() : QFileInfo(certificate_->text()).fileName());
    if (askPassword)
        return askPassword(prompt);
    bool ok = false;
    QString text =
        QInputDialog::getText(this, windowTitle(), prompt, QLineEdit::Password, QString(), &ok);
    // nullopt means cancelled, unlike an empty password, which is returned as text.
    if (!ok)
        return std::nullopt;
    return text;
}

QString SignPdfDialog::checkedBack(const QString& output) const {
    // Only the last of the file's signatures is reported.
    const std::vector<SignatureReport> reports = checkPdfSignatures(output, {});
    if (reports.empty())
        return tr("Signed, but the signature cannot be found in %1").arg(output);
    const SignatureReport& r = reports.back();
    // There are three outcomes. The signature is valid; or it is intact and unchanged but its
    // certificate is not trusted on this computer, with the problem named; or it does not check
    // out.
    if (r.valid())
        return tr("Signed by %1, valid").arg(r.subject);
    if (r.intact && !r.changedAfter)
        return tr("Signed by %1; the signature is intact, but this computer does not trust "
                  "the certificate: %2")
            .arg(r.subject, r.certificateProblem);
    return tr("Signed by %1, but the signature does not check out").arg(r.subject);
}

bool SignPdfDialog::sign() {
    try {
        // With no certificate chosen the user is asked for one first, and cancelling that ends the
        // signing quietly.
        if (certificate_->text().isEmpty())
            browseCertificate();
        if (certificate_->text().isEmpty())
            return false;
        const QString suggested = defaultSignedName(start_.pdf);
        const QString output =
            chooseOutput ? chooseOutput(suggested)
                         : QFileDialog::getSaveFileName(this, tr("Save the signed PDF"), suggested,
                                                        tr("PDF files (*.pdf)"));
        // Each cancellation returns false without an error message.
        if (output.isEmpty())
            return false;
        std::optional<QString> typed = password();
        if (!typed)
            return false;
        SigningKey signer;
        {
            const SecretText secret = secretFromText(*typed);
            signer = openKey(secret);
        }
        // allowExpired_ decides whether an expired certificate may still sign.
        checkCertificateDates(signer, allowExpired_->isChecked());
        SignJob job;
        job.input = start_.pdf;
        job.output = output;
        job.page = shownPage();
        // The place is in cm, like the fields; the third member is given as 0.
        job.place = {place().x(), place().y(), 0};
        job.reason = reason_->text();
        job.location = location_->text();
        job.label = label_->isChecked();
        // The PAdES box picks the CAdES detached profile; otherwise the Adobe detached profile is
        // used.
        job.profile = pades_->isChecked() ? CmsProfile::CadesDetached : CmsProfile::AdobeDetached;
        signPdf(job, signer, seal_->artwork);
        outcome_->setText(checkedBack(output));
        // The minimum height follows the wrapped text at the label's current width, so a long
        // outcome stays fully visible.
        outcome_->setMinimumHeight(outcome_->heightForWidth(outcome_->width()));
        return true;
    } catch (const KelvaneError& e) {
        showError(e.message());
        return false;
    }
}

// Errors from goToText, such as text that is not found, are shown, and false is returned.
bool SignPdfDialog::findText() {
    try {
        place_->goToText();
        return true;
    } catch (const KelvaneError& e) {
        showError(e.message());
        return false;
    }
}

void SignPdfDialog::showError(const QString& message) {
    // reportError, when set, takes the message in place of the message box.
    if (reportError)
        reportError(message);
    else
        QMessageBox::critical(this, windowTitle(), message);
}

std::unique_ptr<SignPdfDialog> makeSignPdfDialog(TForm1& window, const QString& pdf) {
    DesignContext& ctx = window.context();
    // Without a defined shape there is no seal to place, so the user is told and no dialog is
    // made.
    if (!ShapeIsDefined(ctx.doc)) {
        ctx.showMessage(QCoreApplication::translate("kelvane::SignPdfDialog", "Set the shape!"));
        return nullptr;
    }
    std::unique_ptr<SignPdfDialog> dialog;
    // Reading the PDF's facts and building the dialog, which traces the seal, run inside
    // ctx.guard. If that code does not finish, dialog stays null and the caller gets nullptr.
    ctx.guard([&] {
        SealDocument& doc = ctx.doc;
        // The lambda holds doc by reference, so the seal is traced from the design as it stands
        // when the constructor calls it.
        SignDialogStart start{pdf, readPdfFacts(pdf), {doc.SheetPlaceX, doc.SheetPlaceY}, [&doc] {
                                  return tracedStampSeal(doc);
                              }};
        // The dialog is a child of the main window but is owned here by the unique_ptr.
        dialog = std::make_unique<SignPdfDialog>(start, &window);
    });
    return dialog;
}

void openSignPdfDialog(TForm1& window) {
    // The file dialog starts in the main window's current directory, and a cancelled choice ends
    // the command.
    const QString pdf = QFileDialog::getOpenFileName(
        &window, QCoreApplication::translate("kelvane::SignPdfDialog", "Sign a PDF"),
        window.CurrentDirectory,
        QCoreApplication::translate("kelvane::SignPdfDialog", "PDF files (*.pdf)"));
    if (pdf.isEmpty())
        return;
    // exec() runs the dialog modally; the dialog is destroyed when this function returns.
    if (std::unique_ptr<SignPdfDialog> dialog = makeSignPdfDialog(window, pdf))
        dialog->exec();
}

} // namespace kelvane
