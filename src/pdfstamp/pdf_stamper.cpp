#include "pdfstamp/pdf_stamper.h"

#include "pdfstamp/pdf_reading.h"
#include "pdfstamp/seal_form.h"
#include "platform/output_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <map>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <set>

namespace kelvane {

namespace {

QString cannotWrite(const QString& path, const QString& why) {
    return QCoreApplication::translate("kelvane::PdfStamper", "Cannot write %1: %2").arg(path, why);
}

// QPDFWriter's output into an OutputFile: standard output, a device, or a temporary file
// beside the output that replaces it only on commit.
class OutputFilePipeline : public Pipeline {
public:
    explicit OutputFilePipeline(OutputFile& file)
        : Pipeline("stamped output", nullptr), file_(file) {}
    void write(unsigned char const* data, size_t len) override {
        const QString why = file_.write(reinterpret_cast<const char*>(data), qint64(len));
        if (!why.isEmpty())
            throw FileError(cannotWrite(file_.path(), why));
    }
    void finish() override {}

private:
    OutputFile& file_;
};

// The clip in user space: a rectangle as seen stays a rectangle under quarter turns.
QByteArray clipPath(const PageGeometry& page, const QRectF& clipMm) {
    const QPointF a = userSpacePoint(page, clipMm.topLeft());
    const QPointF b = userSpacePoint(page, clipMm.bottomRight());
    const QRectF r = QRectF(a, b).normalized();
    return pdfNumber(r.left()) + ' ' + pdfNumber(r.top()) + ' ' + pdfNumber(r.width()) + ' ' +
           pdfNumber(r.height()) + " re W n ";
}

QByteArray sealDrawing(const PageGeometry& page, const PageSeal& seal,
                       const std::string& formName) {
    const PdfMatrix m = sealMatrix(page, seal.place);
    return "q " + (seal.clipMm ? clipPath(page, *seal.clipMm) : QByteArray()) + pdfNumber(m.a) +
           ' ' + pdfNumber(m.b) + ' ' + pdfNumber(m.c) + ' ' + pdfNumber(m.d) + ' ' +
           pdfNumber(m.e) + ' ' + pdfNumber(m.f) + " cm " + QByteArray::fromStdString(formName) +
           " Do Q\n";
}

// Makes form drawable on page under a name of its own and returns that name.
std::string addFormResource(QPDFPageObjectHelper& page, QPDFObjectHandle form) {
    // Inherited resources are copied onto the page so that the new entry stays its own.
    QPDFObjectHandle resources = page.getAttribute("/Resources", true);
    if (!resources.isDictionary()) {
        resources = QPDFObjectHandle::newDictionary();
        page.getObjectHandle().replaceKey("/Resources", resources);
    }
    if (!resources.getKey("/XObject").isDictionary())
        resources.replaceKey("/XObject", QPDFObjectHandle::newDictionary());
    int suffix = 0;
    const std::string name = resources.getUniqueResourceName("/KelvaneSeal", suffix);
    resources.getKey("/XObject").replaceKey(name, form);
    return name;
}

void stampPage(QPDF& pdf, QPDFPageObjectHelper& page, QPDFObjectHandle form,
               QPDFObjectHandle openingQ, const std::vector<const PageSeal*>& seals) {
    const std::string name = addFormResource(page, form);
    const PageGeometry geometry = pageGeometry(page);
    // The page's own content is wrapped in q ... Q (the opening q is a stream of its own
    // before it), so whatever state it leaves behind cannot move or colour the seal.
    QByteArray drawing = "\nQ\n";
    for (const PageSeal* seal : seals)
        drawing += sealDrawing(geometry, *seal, name);
    page.addPageContents(openingQ, true);
    page.addPageContents(pdf.newStream(drawing.toStdString()), false);
}

// The seals of the job: its own list, or one at place on each chosen page (a page named
// twice still gets one seal).
std::vector<PageSeal> jobSeals(const StampJob& job) {
    if (!job.seals.empty())
        return job.seals;
    std::vector<PageSeal> seals;
    for (int n : std::set<int>(job.pages.begin(), job.pages.end()))
        seals.push_back({n, job.place, std::nullopt});
    return seals;
}

void checkConfirmations(const StampJob& job, bool signedDocument) {
    if (signedDocument && !job.signatureConfirmed)
        throw PdfConfirmationNeeded(
            PdfConfirmationNeeded::Reason::Signature,
            QCoreApplication::translate(
                "kelvane::PdfStamper",
                "%1 carries a digital signature. Stamping changes the document, "
                "so the signature will no longer be valid.")
                .arg(job.input));
    if (sameFile(job.input, job.output) && !job.overwriteConfirmed)
        throw PdfConfirmationNeeded(
            PdfConfirmationNeeded::Reason::Overwrite,
            QCoreApplication::translate("kelvane::PdfStamper",
                                        "The stamped PDF would replace %1 itself.")
                .arg(job.input));
}

void writePdf(QPDF& pdf, const StampJob& job) {
    OutputFile file(job.output);
    if (const QString why = file.open(); !why.isEmpty())
        throw FileError(cannotWrite(job.output, why));
    OutputFilePipeline out(file);
    QPDFWriter writer(pdf);
    writer.setOutputPipeline(&out);
    // Streams are copied as they are, so the pages' own content keeps every byte; the
    // seal's streams come compressed already. The input's encryption is kept (the default).
    writer.setCompressStreams(false);
    writer.setDecodeLevel(qpdf_dl_none);
    try {
        writer.write();
    } catch (const QPDFExc& e) {
        throw PdfDamagedError(QCoreApplication::translate("kelvane::PdfStamper",
                                                          "%1 is damaged and cannot be stamped: %2")
                                  .arg(job.input, QString::fromStdString(e.getMessageDetail())));
    }
    // Objects are read lazily while writing; a damaged one only shows up now.
    refuseOnWarnings(pdf, job.input);
    if (const QString why = file.commit(); !why.isEmpty())
        throw FileError(cannotWrite(job.output, why));
}

} // namespace

PdfFacts readPdfFacts(const QString& path) {
    QPDF pdf;
    openPdf(pdf, path);
    PdfFacts facts;
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages())
        facts.pages.push_back(pageGeometry(page));
    facts.encrypted = pdf.isEncrypted();
    facts.signedDocument = hasSignature(pdf);
    return facts;
}

StampResult stampPdf(const StampJob& job, const SealArtwork& seal) {
    QPDF pdf;
    openPdf(pdf, job.input);
    checkConfirmations(job, hasSignature(pdf));
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    const std::vector<PageSeal> seals = jobSeals(job);
    if (seals.empty())
        throw KelvaneError(
            QCoreApplication::translate("kelvane::PdfStamper", "No page is chosen to stamp"));
    std::map<int, std::vector<const PageSeal*>> byPage;
    for (const PageSeal& s : seals) {
        if (s.page < 1 || s.page > int(pages.size()))
            throw KelvaneError(
                QCoreApplication::translate("kelvane::PdfStamper",
                                            "There is no page %1: the PDF has %2 pages")
                    .arg(s.page)
                    .arg(pages.size()));
        byPage[s.page].push_back(&s);
    }
    QPDFObjectHandle form = makeSealForm(pdf, seal);
    QPDFObjectHandle openingQ = pdf.newStream("q\n");
    for (const auto& [n, pageSeals] : byPage)
        stampPage(pdf, pages[size_t(n - 1)], form, openingQ, pageSeals);
    writePdf(pdf, job);
    return {int(byPage.size()), pdf.isEncrypted()};
}

QString defaultStampedName(const QString& input) {
    const QFileInfo info(input);
    const QString name = info.completeBaseName() + QStringLiteral("-stamped.pdf");
    // A name given without a folder gets one without a folder too.
    return info.path() == QLatin1String(".") && !input.startsWith(QLatin1String("./"))
               ? name
               : info.dir().filePath(name);
}

bool sameFile(const QString& a, const QString& b) {
    std::error_code ec;
    const bool same = std::filesystem::equivalent(QFile::encodeName(a).toStdString(),
                                                  QFile::encodeName(b).toStdString(), ec);
    return !ec && same;
}

} // namespace kelvane
