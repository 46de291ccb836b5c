// kelvane sign: the organisation's digital signature on a PDF, with the seal as its
// visible appearance.
#include "app/design_loading.h"
#include "cli/output_target.h"
#include "pdfapp/stamp_seal.h"
#include "pdfsign/nss_key_store.h"
#include "pdfsign/pdf_signer.h"
#include "pdfsign/sign_errors.h"
#include "pdfstamp/text_search.h"
#include "platform/output_file.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cmath>
#include <optional>
#include <unistd.h>

namespace kelvane {

namespace {

// Returned for any KelvaneError caught in runSignCommand; a signed PDF returns 0.
constexpr int kExitCouldNotRun = 2;

// Everything the sign command line can say, filled by parseSignArgs, which also checks which
// combinations are allowed; an empty string means the option was not given.
struct SignArgs {
    QString input, output, design, cert;
    QString passwordFile, passwordEnv;
    std::optional<int> page;
    std::optional<QPointF> at; // cm
    QString atText;
    QPointF offsetMm; // from the found text's centre, right and down
    TextOccurrence occurrence = TextOccurrence::First;
    QString reason, location, name;
    bool label = false, pades = false, allowExpired = false;
    // Setting nssDir or pkcs11Module makes parseSignArgs take the key from a store, picked by
    // nick, instead of from a --cert file.
    QString nssDir, nick, pkcs11Module;
};

// The whole trimmed text must parse as a finite double: '1.5' passes, while '1.5cm', 'inf' and
// 'nan' are refused with the option named.
double numberArg(const QString& option, const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        throw KelvaneError(
            QCoreApplication::translate("kelvane::SignCommand", "%1: '%2' is not a number")
                .arg(option, text));
    return v;
}

// Exactly one comma: '3,4' gives (3,4), while '3' and '3,4,5' are refused; each half then goes
// through numberArg, so '3, 4' also passes.
QPointF pairArg(const QString& option, const QString& text) {
    const QStringList xy = text.split(QLatin1Char(','));
    if (xy.size() != 2)
        throw KelvaneError(
            QCoreApplication::translate("kelvane::SignCommand", "%1 needs X,Y, not '%2'")
                .arg(option, text));
    return {numberArg(option, xy[0]), numberArg(option, xy[1])};
}

// One signature: the first or the last place of the text, not all of them.
TextOccurrence occurrenceArg(const QString& text) {
    const TextOccurrence o = parseTextOccurrence(text);
    if (o == TextOccurrence::All)
        throw KelvaneError(QCoreApplication::translate(
            "kelvane::SignCommand", "a PDF takes one signature at a time: --occurrence first or "
                                    "last"));
    return o;
}

// Pages count from 1, so 0 and negative numbers are refused along with anything that is not a
// whole number.
int pageArg(const QString& text) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n < 1)
        throw KelvaneError(QCoreApplication::translate("kelvane::SignCommand",
                                                       "--page needs one page number, not '%1'")
                               .arg(text));
    return n;
}

SignArgs parseSignArgs(const QStringList& args) {
    SignArgs s;
    // Advances i onto the value, so the loop skips the value on its next step; an option at the
    // end of args has no value and throws, naming args[i - 1], the option itself.
    auto value = [&](int& i) -> const QString& {
        if (++i >= args.size())
            throw KelvaneError(
                QCoreApplication::translate("kelvane::SignCommand", "%1 needs a value")
                    .arg(args[i - 1]));
        return args[i];
    };
    // Starts at 1 because args[0] is the command's own name, the one runPdfAppCommand dispatched
    // on.
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("-o") || a == QLatin1String("--output"))
            s.output = value(i);
        else if (a == QLatin1String("--cert"))
            s.cert = value(i);
        else if (a == QLatin1String("--password-file"))
            s.passwordFile = value(i);
        else if (a == QLatin1String("--password-env"))
            s.passwordEnv = value(i);
        else if (a == QLatin1String("--design"))
            s.design = value(i);
        else if (a == QLatin1String("--page"))
            s.page = pageArg(value(i));
        else if (a == QLatin1String("--at"))
            s.at = pairArg(a, value(i));
        else if (a == QLatin1String("--at-text"))
            s.atText = value(i);
        else if (a == QLatin1String("--offset"))
            s.offsetMm = pairArg(a, value(i));
        else if (a == QLatin1String("--occurrence"))
            s.occurrence = occurrenceArg(value(i));
        else if (a == QLatin1String("--reason"))
            s.reason = value(i);
        else if (a == QLatin1String("--location"))
            s.location = value(i);
        else if (a == QLatin1String("--name"))
            s.name = value(i);
        else if (a == QLatin1String("--label"))
            s.label = true;
        else if (a == QLatin1String("--pades"))
            s.pades = true;
        else if (a == QLatin1String("--allow-expired"))
            s.allowExpired = true;
        else if (a == QLatin1String("--nss-dir"))
            s.nssDir = value(i);
        else if (a == QLatin1String("--nick"))
            s.nick = value(i);
        else if (a == QLatin1String("--pkcs11-module"))
            s.pkcs11Module = value(i);
        else if (a == QLatin1String("--password"))
            throw KelvaneError(QCoreApplication::translate(
                "kelvane::SignCommand", "A password is never given on the command line (others "
                                        "can read it there): use --password-file, "
                                        "--password-env or type it when asked"));
        else if (a.startsWith(QLatin1Char('-')))
            throw KelvaneError(
                QCoreApplication::translate("kelvane::SignCommand", "unknown option %1").arg(a));
        else if (s.input.isEmpty())
            s.input = a;
        else
            throw KelvaneError(QCoreApplication::translate("kelvane::SignCommand",
                                                           "only one PDF can be signed at a time"));
    }
    if (s.input.isEmpty())
        throw KelvaneError(QCoreApplication::translate(
            "kelvane::SignCommand",
            "sign needs a PDF: kelvane sign input.pdf -o output.pdf --cert company.p12"));
    // The key comes either from a store or from a certificate file, never both: a store also needs
    // --nick to pick its certificate, and with neither there is nothing to sign with.
    const bool store = !s.nssDir.isEmpty() || !s.pkcs11Module.isEmpty();
    if (store && !s.cert.isEmpty())
        throw KelvaneError(QCoreApplication::translate(
            "kelvane::SignCommand",
            "give the key either with --cert or from a key store (--nss-dir, --pkcs11-module)"));
    if (store && s.nick.isEmpty())
        throw KelvaneError(QCoreApplication::translate(
            "kelvane::SignCommand", "--nick names the certificate in the key store"));
    if (!store && s.cert.isEmpty())
        throw KelvaneError(QCoreApplication::translate(
            "kelvane::SignCommand",
            "sign needs the signer's certificate: --cert company.p12, or --nss-dir DIR --nick "
            "NAME"));
    // --at gives the place directly and --at-text finds it; --offset and --occurrence are only
    // used with --at-text.
    if (s.at && !s.atText.isEmpty())
        throw KelvaneError(QCoreApplication::translate(
            "kelvane::SignCommand", "give the place either with --at or with --at-text"));
    if (s.output.isEmpty())
        s.output = defaultSignedName(s.input);
    return s;
}

// A file wins over an environment variable, which wins over asking on the terminal, so giving both
// options reads only the file; the prompt names the certificate file, or the nick for a key in a
// store.
SecretText password(const SignArgs& a) {
    if (!a.passwordFile.isEmpty())
        return secretFromFile(a.passwordFile);
    if (!a.passwordEnv.isEmpty())
        return secretFromEnvironment(a.passwordEnv);
    if (isatty(STDIN_FILENO))
        return secretFromTerminal(
            QCoreApplication::translate("kelvane::SignCommand", "Password for %1: ")
                .arg(a.cert.isEmpty() ? a.nick : a.cert));
    // Without a terminal a key file without a password still opens.
    return SecretText();
}

// True whenever password() could have produced a secret the user chose; only a run with neither
// option and no terminal sends an empty secret that nobody gave.
bool passwordGiven(const SignArgs& a) {
    return !a.passwordFile.isEmpty() || !a.passwordEnv.isEmpty() || isatty(STDIN_FILENO);
}

// Opens the key from the store or the .p12 file with one secret, then checks its certificate's
// dates with --allow-expired passed on; a wrong password that was given is rethrown unchanged.
SigningKey signingKey(const SignArgs& a) {
    const SecretText secret = password(a);
    try {
        SigningKey signer = a.cert.isEmpty()
                                ? openNssKey({a.nssDir, a.nick, a.pkcs11Module}, secret)
                                : readPkcs12(a.cert, secret);
        checkCertificateDates(signer, a.allowExpired);
        return signer;
    } catch (const WrongPasswordError&) {
        // Nothing was typed: a "wrong" empty password means that one is needed.
        if (passwordGiven(a))
            throw;
        throw SigningKeyError(QCoreApplication::translate(
            "kelvane::SignCommand", "The key needs a password: give it with --password-file or "
                                    "--password-env, or run the command on a terminal"));
    }
}

constexpr double kMmPerCm = 10.0;

// Where the seal goes, in cm from the page's top-left corner, and on which page: the
// given place, the text's place, or the design's sheet place.
QPointF placeOf(const SignArgs& a, const SealDocument& doc, int& page) {
    // The page is 1 unless --page names one; with --at-text it is replaced by the page where the
    // text was found.
    page = a.page.value_or(1);
    if (a.atText.isEmpty())
        return a.at.value_or(QPointF(doc.SheetPlaceX, doc.SheetPlaceY));
    // Without --page the page list is empty and the text is looked for on every page; with it,
    // only on that page. Only the first hit returned is used.
    const std::vector<TextHit> hits = findTextPlaces(
        {a.input, a.atText, a.page ? std::vector<int>{*a.page} : std::vector<int>{}, a.occurrence});
    page = hits.front().page;
    // The box is in mm and the result in cm: a box centred at (105, 50) mm with --offset 0,20
    // gives (10.5, 7) cm.
    return (hits.front().boxMm.center() + a.offsetMm) / kMmPerCm;
}

} // namespace

int runSignCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    try {
        const SignArgs a = parseSignArgs(args);
        // Before the password is asked for: a target that cannot take the PDF, a design
        // that cannot be read and a text that is not in the PDF are named now.
        checkOutputTarget(a.output, {a.input, a.cert, a.design, a.passwordFile});
        // Loaded before placeOf, which falls back on the document's sheet place when neither --at
        // nor --at-text is given.
        SealDocument doc;
        loadStartupDesign(doc);
        if (!a.design.isEmpty())
            loadDesignFile(doc, a.design);
        SignJob job;
        job.input = a.input;
        job.output = a.output;
        const QPointF place = placeOf(a, doc, job.page);
        job.place = {place.x(), place.y(), 0};
        const SigningKey signer = signingKey(a);
        job.fieldName = a.name;
        job.reason = a.reason;
        job.location = a.location;
        job.profile = a.pades ? CmsProfile::CadesDetached : CmsProfile::AdobeDetached;
        job.label = a.label;
        // The seal is drawn only after the key has opened, so a refused key or password costs no
        // drawing.
        const SealArtwork seal = stampSealFromDesign(doc, true);
        const SignResult r = signPdf(job, signer, seal);
        // On standard output the PDF is the output; the report goes with the messages.
        QTextStream& report = isStandardOutput(a.output) ? err : out;
        // The first arg call fills %1 to %4 with strings; the page number goes in through a second
        // call for %5.
        report << QCoreApplication::translate("kelvane::SignCommand",
                                              "Signed %1 into %2 as %3: field %4 on page %5")
                      .arg(a.input, a.output, r.signer, r.fieldName)
                      .arg(job.page)
               << "\n";
        return 0;
    } catch (const KelvaneError& e) {
        err << "kelvane: " << e.message() << "\n";
        return kExitCouldNotRun;
    }
}

} // namespace kelvane
