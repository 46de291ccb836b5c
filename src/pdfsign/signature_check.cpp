/*
 * Reads the whole file, opens it with qpdf, and reports on each /Sig form field whose value is a
 * dictionary. For each one, checkOne takes the dictionary's /ByteRange and checks that it lies
 * within the file and leaves exactly one hex string uncovered. It decodes that string as the CMS
 * and passes the two covered slices of the raw bytes to checkCmsSignature. It also asks
 * onlySignaturesAddedAfter whether the bytes after the range's end change more than signatures.
 * The views handed on point into the one byte array read at the start, so it must outlive every
 * call.
 */
#include "pdfsign/signature_check.h"

#include "pdfsign/pdf_opening.h"
#include "pdfsign/revision_changes.h"

#include <QCoreApplication>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>

namespace kelvane {

namespace {

constexpr int kByteRangeNumbers = 4;

struct ByteRange {
    qint64 start = 0, firstLength = 0, second = 0, secondLength = 0;
    qint64 end() const { return second + secondLength; }
};

// Rejects any /ByteRange that is not four non-negative integers, whose first piece runs past the
// start of the second, or whose second piece runs past the end of the file. Comparing secondLength
// with fileSize - second, instead of adding, keeps the sum from overflowing. Example: for a
// 1000-byte file [0 100 150 850] passes (100 ≤ 150, 850 ≤ 850), while [0 100 150 851] fails.
std::optional<ByteRange> byteRange(QPDFObjectHandle value, qint64 fileSize) {
    QPDFObjectHandle br = value.getKey("/ByteRange");
    if (!br.isArray() || br.getArrayNItems() != kByteRangeNumbers)
        return std::nullopt;
    qint64 n[kByteRangeNumbers];
    for (int i = 0; i < kByteRangeNumbers; ++i) {
        if (!br.getArrayItem(i).isInteger() || br.getArrayItem(i).getIntValue() < 0)
            return std::nullopt;
        n[i] = br.getArrayItem(i).getIntValue();
    }
    const ByteRange r{n[0], n[1], n[2], n[3]};
    if (r.start + r.firstLength > r.second || r.second > fileSize ||
        r.secondLength > fileSize - r.second)
        return std::nullopt;
    return r;
}

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The signature's hex string as it stands in the gap the range leaves: the gap must be
// exactly "<...>" with hex digits only, or something unsigned hides in it.
std::optional<QByteArray> holeContents(const QByteArray& file, const ByteRange& r) {
    // The gap runs from the end of the first piece to the start of the second. start must be 0, so
    // the first piece begins at the file's first byte and firstLength is also the gap's offset.
    const QByteArrayView gap(file.constData() + r.firstLength, r.second - r.firstLength);
    if (r.start != 0 || gap.size() < 2 || gap.front() != '<' || gap.back() != '>')
        return std::nullopt;
    const QByteArrayView hex = gap.sliced(1, gap.size() - 2);
    for (char c : hex)
        if (!isHexDigit(c))
            return std::nullopt;
    return QByteArray::fromHex(hex.toByteArray());
}

QString textOf(QPDFObjectHandle h) {
    return h.isString() ? QString::fromStdString(h.getUTF8Value()) : QString();
}

// "D:20261213110000+00'00'" and its shorter forms.
QDateTime fromPdfDate(const QString& date) {
    QString d = date.startsWith(QLatin1String("D:")) ? date.mid(2) : date;
    QDateTime t = QDateTime::fromString(d.left(14), QStringLiteral("yyyyMMddHHmmss"));
    if (!t.isValid())
        return {};
    t.setTimeSpec(Qt::UTC);
    const QString zone = d.mid(14);
    // The zone is the local offset from UTC, so it is subtracted: 110000+02'00' becomes 09:00 UTC.
    // Hours are read at positions 1-2 and minutes at 4-5, after the apostrophe. A "Z" or no zone
    // leaves the time as UTC.
    if (zone.size() >= 3 && (zone[0] == QLatin1Char('+') || zone[0] == QLatin1Char('-'))) {
        const int hours = zone.mid(1, 2).toInt();
        const int minutes = zone.size() >= 6 ? zone.mid(4, 2).toInt() : 0;
        const int sign = zone[0] == QLatin1Char('+') ? 1 : -1;
        t = t.addSecs(-sign * (hours * 3600 + minutes * 60));
    }
    return t;
}

SignatureReport checkOne(const QByteArray& file, QPDF& pdf, QPDFFormFieldObjectHelper& field,
                         const TrustChoice& trust) {
    SignatureReport report;
    report.field = QString::fromStdString(field.getFullyQualifiedName());
    QPDFObjectHandle value = field.getValue();
    // qpdf keeps the leading slash in names; mid(1) drops it, so /adbe.pkcs7.detached becomes
    // adbe.pkcs7.detached.
    if (value.getKey("/SubFilter").isName())
        report.subFilter = QString::fromStdString(value.getKey("/SubFilter").getName()).mid(1);
    report.kindSupported = report.subFilter == QLatin1String("adbe.pkcs7.detached") ||
                           report.subFilter == QLatin1String("ETSI.CAdES.detached");
    // The dictionary's /M is only the fallback; a valid CMS signing time replaces it further down.
    report.signingTime = fromPdfDate(textOf(value.getKey("/M")));
    const std::optional<ByteRange> range = byteRange(value, file.size());
    const std::optional<QByteArray> der = range ? holeContents(file, *range) : std::nullopt;
    report.rangeSound = der.has_value();
    // Without a range nothing can be compared. With a range but a bad hole, the revision checks
    // still run and only the CMS check is skipped.
    if (!range)
        return report;
    // A range that ends before the file does means bytes were appended later; only those bytes are
    // examined for changes beyond new signatures.
    report.coversWholeFile = range->end() == file.size();
    report.changedAfter =
        !report.coversWholeFile && !onlySignaturesAddedAfter(file, range->end(), pdf);
    if (!der || !report.kindSupported)
        return report;
    // The two covered pieces are views into file, given in order, so the digest covers them with
    // the hole left out.
    const CmsCheck cms =
        checkCmsSignature(*der,
                          {QByteArrayView(file.constData() + range->start, range->firstLength),
                           QByteArrayView(file.constData() + range->second, range->secondLength)},
                          trust);
    report.intact = cms.readable && cms.digestMatches;
    report.subject = cms.subject;
    report.commonName = cms.commonName;
    if (cms.signingTime.isValid())
        report.signingTime = cms.signingTime;
    report.certificateTrusted = cms.certificateTrusted;
    report.certificateProblem = cms.certificateProblem;
    report.certificateExpiry = cms.certificateExpiry;
    return report;
}

} // namespace

// A PDF with no signature field gives an empty vector; errors from reading or opening propagate
// unchanged.
std::vector<SignatureReport> checkPdfSignatures(const QString& path, const TrustChoice& trust) {
    const QByteArray file = readPdfBytes(path);
    QPDF pdf;
    openPdfBytes(pdf, file, path, PdfPurpose::Checking);
    std::vector<SignatureReport> reports;
    QPDFAcroFormDocumentHelper form(pdf);
    for (QPDFFormFieldObjectHelper& field : form.getFormFields())
        if (field.getFieldType() == "/Sig" && field.getValue().isDictionary())
            reports.push_back(checkOne(file, pdf, field, trust));
    return reports;
}

} // namespace kelvane
