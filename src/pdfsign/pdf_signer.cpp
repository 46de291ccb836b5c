#include "pdfsign/pdf_signer.h"

#include "export/file_commit.h"
#include "pdfsign/incremental_update.h"
#include "pdfsign/pdf_object_text.h"
#include "pdfsign/pdf_opening.h"
#include "pdfsign/sign_errors.h"
#include "pdfsign/signature_field.h"
#include "pdfstamp/pdf_stamper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace kelvane {

namespace {

// Room for the CMS beyond what a trial signature needs: signatures of some key kinds
// vary in length by a few bytes.
constexpr int kSignatureSlackBytes = 256;
// "/ByteRange [0 a b c]" is written first with room for three numbers this long.
constexpr int kByteRangeWidth = 3 * 20 + 8;
constexpr int kFileIdBytes = 16;

QByteArray textString(const QString& text) {
    return QByteArray::fromStdString(
        QPDFObjectHandle::newUnicodeString(text.toStdString()).unparse());
}

QByteArray randomId() {
    QByteArray bytes(kFileIdBytes, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()),
                                          kFileIdBytes / sizeof(quint32));
    return '<' + bytes.toHex() + '>';
}

// /Root, /Info and /ID for the new trailer: the file keeps its identity (the first /ID)
// and the revision gets an /ID of its own.
QByteArray trailerEntries(QPDF& pdf) {
    QPDFObjectHandle trailer = pdf.getTrailer();
    QPDFObjectHandle root = trailer.getKey("/Root");
    QByteArray entries = "/Root " + QByteArray::number(root.getObjectID()) + ' ' +
                         QByteArray::number(root.getGeneration()) + " R";
    QPDFObjectHandle info = trailer.getKey("/Info");
    if (info.isIndirect())
        entries += " /Info " + QByteArray::number(info.getObjectID()) + ' ' +
                   QByteArray::number(info.getGeneration()) + " R";
    QPDFObjectHandle id = trailer.getKey("/ID");
    const QByteArray first =
        id.isArray() && id.getArrayNItems() == 2 && id.getArrayItem(0).isString()
            ? QByteArray::fromStdString(id.getArrayItem(0).unparse())
            : randomId();
    return entries + " /ID [" + first + ' ' + randomId() + ']';
}

// The signature dictionary with its blanks: the byte range and the hole for the CMS.
struct SignatureText {
    QByteArray body;
    qsizetype byteRangeAt = 0; // where the blank range's text starts within body
    qsizetype holeAt = 0;      // the hole's '<'
    qsizetype holeSize = 0;    // from '<' to '>' inclusive
};

SignatureText signatureText(const SignJob& job, const SigningKey& signer, int cmsBytes,
                            const QDateTime& time) {
    SignatureText s;
    s.body = "<< /Type /Sig /Filter /Adobe.PPKLite /SubFilter ";
    s.body +=
        job.profile == CmsProfile::CadesDetached ? "/ETSI.CAdES.detached" : "/adbe.pkcs7.detached";
    s.body += " /ByteRange ";
    s.byteRangeAt = s.body.size();
    s.body += QByteArray(kByteRangeWidth, ' ');
    s.body += " /Contents ";
    s.holeAt = s.body.size();
    s.body += '<' + QByteArray(2 * cmsBytes, '0') + '>';
    s.holeSize = s.body.size() - s.holeAt;
    s.body += " /M (" + pdfDate(time) + ')';
    s.body += " /Name " + textString(certificateName(signer.certificate.get()));
    if (!job.reason.isEmpty())
        s.body += " /Reason " + textString(job.reason);
    if (!job.location.isEmpty())
        s.body += " /Location " + textString(job.location);
    s.body += " >>";
    return s;
}

// The revision's objects: the ones the field changed, then every object made for it as
// they are referenced, the signature dictionary as its own text.
std::vector<RevisionObject> revisionObjects(const AddedField& field, RevisionNumbers& numbers,
                                            const QByteArray& signatureBody) {
    std::vector<RevisionObject> objects;
    for (const QPDFObjectHandle& h : field.changed)
        objects.push_back({h.getObjectID(), h.getGeneration(), objectBody(h, numbers)});
    while (!numbers.pending().empty()) {
        QPDFObjectHandle h = numbers.pending().front();
        numbers.pending().pop_front();
        const int number = numbers.numberOf(h);
        objects.push_back(
            {number, 0,
             h.getObjGen() == field.value.getObjGen() ? signatureBody : objectBody(h, numbers)});
    }
    return objects;
}

QStringList labelLines(const SignJob& job, const SigningKey& signer, const QDateTime& time) {
    // The label is part of the document: the same in every interface language.
    if (!job.label)
        return {};
    return {certificateName(signer.certificate.get()),
            time.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm 'UTC'"))};
}

void fillByteRange(QByteArray& file, qint64 bodyAt, const SignatureText& s) {
    const qint64 holeStart = bodyAt + s.holeAt;
    const qint64 holeEnd = holeStart + s.holeSize;
    const QByteArray range = '[' + QByteArray::number(0) + ' ' + QByteArray::number(holeStart) +
                             ' ' + QByteArray::number(holeEnd) + ' ' +
                             QByteArray::number(file.size() - holeEnd) + ']';
    file.replace(bodyAt + s.byteRangeAt, range.size(), range);
}

} // namespace

QString defaultSignedName(const QString& input) {
    const QFileInfo info(input);
    const QString name = info.completeBaseName() + QStringLiteral("-signed.pdf");
    // A name given without a folder gets one without a folder too.
    return info.path() == QLatin1String(".") && !input.startsWith(QLatin1String("./"))
               ? name
               : info.dir().filePath(name);
}

QByteArray pdfDate(const QDateTime& time) {
    return "D:" + time.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "+00'00'";
}

SignResult signPdf(const SignJob& job, const SigningKey& signer, const SealArtwork& seal) {
    if (sameFile(job.input, job.output))
        throw SigningRefused(
            QCoreApplication::translate("kelvane::PdfSigner",
                                        "The signed PDF would replace %1 itself: choose another "
                                        "output")
                .arg(job.input));
    QByteArray file = readPdfBytes(job.input);
    QPDF pdf;
    openPdfForSigning(pdf, file, job.input);
    const RevisionBase base = findRevisionBase(file);
    const int size = int(pdf.getTrailer().getKey("/Size").getIntValue());

    const QDateTime time = job.time.isNull() ? QDateTime::currentDateTimeUtc() : job.time;
    FieldRequest request{
        job.page, job.fieldName, {&seal, {}, job.place, labelLines(job, signer, time)}};
    const AddedField field = addSignatureField(pdf, request);

    const QByteArray trial = makeCmsSignature(signer, {QByteArrayView("trial")}, job.profile);
    const SignatureText text =
        signatureText(job, signer, int(trial.size()) + kSignatureSlackBytes, time);
    RevisionNumbers numbers(field.value.getObjectID(), size);
    const std::vector<RevisionObject> objects = revisionObjects(field, numbers, text.body);
    const WrittenRevision revision =
        writeRevision(base, objects, {numbers.nextFree(), trailerEntries(pdf)});

    file += revision.bytes;
    const qint64 bodyAt = revision.bodyOffsets.at(numbers.numberOf(field.value));
    fillByteRange(file, bodyAt, text);
    const qint64 holeStart = bodyAt + text.holeAt;
    const qint64 holeEnd = holeStart + text.holeSize;
    const QByteArray cms =
        makeCmsSignature(signer,
                         {QByteArrayView(file.constData(), holeStart),
                          QByteArrayView(file.constData() + holeEnd, file.size() - holeEnd)},
                         job.profile);
    const QByteArray hex = cms.toHex();
    if (hex.size() > text.holeSize - 2)
        throw SigningKeyError(QCoreApplication::translate(
            "kelvane::PdfSigner", "The signature is larger than its room in the PDF"));
    file.replace(holeStart + 1, hex.size(), hex);

    // "-" is standard output and a device is written into (commitFile knows the targets).
    commitFile(job.output, file);
    return {field.name, certificateSubject(signer.certificate.get()), field.rect, file.size()};
}

} // namespace kelvane
