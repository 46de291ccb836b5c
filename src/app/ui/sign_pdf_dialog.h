#pragma once
// "Sign a PDF...": the user's PDF page by page with the seal on it at its true size, as
// the signature will show it. The user drags the seal, picks the certificate file and
// signs; the password is asked for when signing and kept no longer than that, and the
// signed file is checked back and its result shown.
#include "pdfapp/stamp_seal.h"
#include "pdfsign/signing_key.h"
#include "pdfstamp/pdf_stamper.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace kelvane {

class PdfPlaceFields;
class StampPageView;
class TForm1;

struct SignDialogStart {
    QString pdf;
    PdfFacts facts;
    QPointF placeCm;
    // The traced seal, made by the caller from the design; asked for once.
    std::function<StampSeal()> seal;
};

class SignPdfDialog : public QDialog {
    Q_OBJECT
public:
    SignPdfDialog(const SignDialogStart& start, QWidget* parent = nullptr);
    ~SignPdfDialog() override;

    QPointF place() const;
    int shownPage() const;
    StampPageView* pageView() const;
    QString outcome() const;
    // The signer: a PKCS#12 file, or a certificate by nickname in an NSS database folder.
    void setCertificate(const QString& path);
    void setNssCertificate(const QString& databaseDir, const QString& nickname);

    // Replaceable for tests: the file choosers, the password prompt (nothing when the user
    // cancels) and the error box.
    std::function<QString(const QString& suggested)> chooseOutput;
    std::function<QString()> chooseCertificate;
    std::function<std::optional<QString>(const QString& prompt)> askPassword;
    std::function<void(const QString& message)> reportError;

public slots:
    void showPage(int page);
    // Signs the shown page; returns whether a file was written.
    bool sign();
    // Shows the first page with the text of "Place at text" and puts the seal on it.
    bool findText();

private:
    void buildControls();
    void browseCertificate();
    void showError(const QString& message);
    void keyStoreChanged();
    bool usesNss() const;
    SigningKey openKey(const SecretText& password) const;
    std::optional<QString> password();
    QString checkedBack(const QString& output) const;

    SignDialogStart start_;
    std::optional<StampSeal> seal_;
    PdfPlaceFields* place_ = nullptr;
    QComboBox* keyStore_ = nullptr;
    QLineEdit *certificate_ = nullptr, *nickname_ = nullptr;
    QLineEdit *reason_ = nullptr, *location_ = nullptr;
    QCheckBox *label_ = nullptr, *pades_ = nullptr, *allowExpired_ = nullptr;
    QLabel* outcome_ = nullptr;
};

// File -> "Sign a PDF...": asks for the PDF and shows the dialog with the window's design.
void openSignPdfDialog(TForm1& window);

// The dialog for pdf with the window's design traced; null after showing why when the PDF
// cannot be read or there is no seal.
std::unique_ptr<SignPdfDialog> makeSignPdfDialog(TForm1& window, const QString& pdf);

} // namespace kelvane
