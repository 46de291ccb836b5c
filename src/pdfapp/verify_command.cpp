// kelvane verify: the signatures of a PDF, each checked as a reader does.
#include "pdfsign/signature_check.h"
#include "platform/errors.h"

#include <QCoreApplication>
#include <QTextStream>

namespace kelvane {

namespace {

// The exit code is 1 when a signature was read but is not valid, and 2 when the arguments or the
// file cannot be read. Exit code 0 covers both all signatures valid and no signatures at all.
constexpr int kExitInvalid = 1;
constexpr int kExitUnreadable = 2;

struct VerifyArgs {
    QString input;
    TrustChoice trust;
};

// Parsing starts at args[1]. --trust takes the next argument, and a later --trust replaces an
// earlier one. Any other argument starting with a dash is refused, a lone dash included, and so is
// a second non-option argument.
VerifyArgs parseVerifyArgs(const QStringList& args) {
    VerifyArgs v;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--trust")) {
            if (++i >= args.size())
                throw KelvaneError(QCoreApplication::translate(
                    "kelvane::VerifyCommand", "--trust needs a file of CA certificates (PEM)"));
            v.trust.caFile = args[i];
        } else if (a.startsWith(QLatin1Char('-'))) {
            throw KelvaneError(
                QCoreApplication::translate("kelvane::VerifyCommand", "unknown option %1").arg(a));
        } else if (v.input.isEmpty()) {
            v.input = a;
        } else {
            throw KelvaneError(QCoreApplication::translate(
                "kelvane::VerifyCommand", "only one PDF can be checked at a time"));
        }
    }
    if (v.input.isEmpty())
        throw KelvaneError(QCoreApplication::translate(
            "kelvane::VerifyCommand",
            "verify needs a PDF: kelvane verify input.pdf [--trust ca.pem]"));
    return v;
}

QString yesNo(bool yes) {
    return yes ? QCoreApplication::translate("kelvane::VerifyCommand", "yes")
               : QCoreApplication::translate("kelvane::VerifyCommand", "no");
}

// Times are shown in UTC whatever zone they came in. An invalid time reads "not given".
QString timeText(const QDateTime& t) {
    return t.isValid() ? t.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss 'UTC'"))
                       : QCoreApplication::translate("kelvane::VerifyCommand", "not given");
}

// An empty subject means no signer certificate was found. A trusted certificate shows its expiry,
// and an untrusted one shows why its chain failed.
QString certificateText(const SignatureReport& r) {
    if (r.subject.isEmpty())
        return QCoreApplication::translate("kelvane::VerifyCommand", "none in the signature");
    if (r.certificateTrusted)
        return QCoreApplication::translate("kelvane::VerifyCommand", "trusted, valid until %1")
            .arg(timeText(r.certificateExpiry));
    return QCoreApplication::translate("kelvane::VerifyCommand", "not trusted: %1")
        .arg(r.certificateProblem);
}

// The checks run in this order, so an unsupported kind hides everything else. A range that leaves
// out more than the signature is reported before the bytes are checked for changes.
QString integrityText(const SignatureReport& r) {
    if (!r.kindSupported)
        return QCoreApplication::translate("kelvane::VerifyCommand",
                                           "not checked: signatures of the kind %1 are not "
                                           "supported")
            .arg(r.subFilter);
    if (!r.rangeSound)
        return QCoreApplication::translate(
            "kelvane::VerifyCommand",
            "INVALID: the signed range leaves out more than the signature");
    return r.intact ? QCoreApplication::translate("kelvane::VerifyCommand", "intact")
                    : QCoreApplication::translate("kelvane::VerifyCommand",
                                                  "INVALID: the signed bytes were changed");
}

// n counts from 1 in report order. The final verdict comes from SignatureReport::valid(), not from
// the lines printed above it.
void printReport(QTextStream& out, int n, const SignatureReport& r) {
    out << QCoreApplication::translate("kelvane::VerifyCommand", "Signature %1: field %2")
               .arg(n)
               .arg(r.field)
        << "\n";
    out << "  "
        << QCoreApplication::translate("kelvane::VerifyCommand", "Signer: %1")
               .arg(r.subject.isEmpty()
                        ? QCoreApplication::translate("kelvane::VerifyCommand", "unknown")
                        : r.subject)
        << "\n";
    out << "  "
        << QCoreApplication::translate("kelvane::VerifyCommand", "Signing time: %1")
               .arg(timeText(r.signingTime))
        << "\n";
    out << "  "
        << QCoreApplication::translate("kelvane::VerifyCommand", "Kind: %1").arg(r.subFilter)
        << "\n";
    out << "  "
        << (r.coversWholeFile
                ? QCoreApplication::translate("kelvane::VerifyCommand",
                                              "Signed range: the whole file")
                : QCoreApplication::translate("kelvane::VerifyCommand",
                                              "Signed range: the whole file but later revisions"))
        << "\n";
    out << "  "
        << QCoreApplication::translate("kelvane::VerifyCommand", "Changed after signing: %1")
               .arg(yesNo(r.changedAfter))
        << "\n";
    out << "  "
        << QCoreApplication::translate("kelvane::VerifyCommand", "Signature: %1")
               .arg(integrityText(r))
        << "\n";
    out << "  "
        << QCoreApplication::translate("kelvane::VerifyCommand", "Certificate: %1")
               .arg(certificateText(r))
        << "\n";
    out << "  "
        << (r.valid() ? QCoreApplication::translate("kelvane::VerifyCommand", "Result: valid")
                      : QCoreApplication::translate("kelvane::VerifyCommand", "Result: NOT VALID"))
        << "\n";
}

} // namespace

// Only a KelvaneError from parsing or reading is caught, and it becomes exit code 2. Once reports
// exist, every signature is printed, even those after an invalid one.
int runVerifyCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    std::vector<SignatureReport> reports;
    try {
        const VerifyArgs v = parseVerifyArgs(args);
        reports = checkPdfSignatures(v.input, v.trust);
        // A PDF without signatures is not an error: the message goes to out and the exit code is
        // 0.
        if (reports.empty()) {
            out << QCoreApplication::translate("kelvane::VerifyCommand", "%1 holds no signatures")
                       .arg(v.input)
                << "\n";
            return 0;
        }
    } catch (const KelvaneError& e) {
        err << "kelvane: " << e.message() << "\n";
        return kExitUnreadable;
    }
    bool allValid = true;
    // The loop keeps printing after an invalid signature; allValid only decides the exit code.
    for (size_t i = 0; i < reports.size(); ++i) {
        printReport(out, int(i + 1), reports[i]);
        allValid = allValid && reports[i].valid();
    }
    return allValid ? 0 : kExitInvalid;
}

} // namespace kelvane
