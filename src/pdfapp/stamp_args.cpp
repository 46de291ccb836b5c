/*
 * Turns the words after "stamp" into a StampArgs, one option at a time, and answers whether the
 * request covers many files. A reader object keeps the position in the list, so an option takes
 * its value, or for --across an optional page list after it, by moving past it. The at-text and
 * across groups are created by the first option that belongs to them, so --offset or --edge alone
 * already turns that mode on. Values are checked as they are read; the two modes are checked
 * against each other once everything is read.
 */
#include "pdfapp/stamp_args.h"

#include "platform/errors.h"
#include "raster/pressed_ink.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>

namespace kelvane {

namespace {

// Bounds for --jitter, --jobs and --slices-max; a value outside them is refused with the range in
// the message.
constexpr double kMaxJitterDeg = 180;
constexpr int kMaxJobs = 256;
constexpr int kMaxSlices = 1000;

double numberArg(const QString& option, const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        throw KelvaneError(
            QCoreApplication::translate("kelvane::StampCommand", "%1: '%2' is not a number")
                .arg(option, text));
    return v;
}

QPointF pairArg(const QString& option, const QString& text) {
    const QStringList xy = text.split(QLatin1Char(','));
    if (xy.size() != 2)
        throw KelvaneError(QCoreApplication::translate("kelvane::StampCommand",
                                                       "%1 needs two numbers X,Y, not '%2'")
                               .arg(option, text));
    return {numberArg(option, xy[0]), numberArg(option, xy[1])};
}

// The range is checked on the 64-bit value before the caller narrows it, so '--seed 4294967295'
// fits and '-1' is refused instead of wrapping.
long long wholeArg(const QString& option, const QString& text, long long min, long long max) {
    bool ok = false;
    const long long v = text.trimmed().toLongLong(&ok);
    if (!ok || v < min || v > max)
        throw KelvaneError(QCoreApplication::translate("kelvane::StampCommand",
                                                       "%1 must be from %2 to %3, not '%4'")
                               .arg(option)
                               .arg(min)
                               .arg(max)
                               .arg(text));
    return v;
}

// The optional pages after --across: a page list, never a file name.
bool looksLikePages(const QString& text) {
    // Either 'all' in any case, or a digit followed by digits, spaces, commas and hyphens: '1-3,7'
    // and 'ALL' match, 'report.pdf' and '-o' do not. A matching word that exists as a file is
    // still taken as an input.
    static const QRegularExpression pages(QStringLiteral("^(all|[0-9][0-9 ,-]*)$"),
                                          QRegularExpression::CaseInsensitiveOption);
    return pages.match(text).hasMatch() && !QFileInfo::exists(text);
}

class StampArgReader {
public:
    explicit StampArgReader(const QStringList& args) : args_(args) {}

    // Starts at 1 to skip the command name; each take() may move i_ further on, past the values it
    // used.
    StampArgs read() {
        for (i_ = 1; i_ < args_.size(); ++i_)
            take(args_[i_]);
        if (s_.inputs.isEmpty())
            throw KelvaneError(QCoreApplication::translate(
                "kelvane::StampCommand",
                "stamp needs a PDF: kelvane stamp input.pdf -o output.pdf"));
        if (s_.atText && s_.across)
            throw KelvaneError(QCoreApplication::translate(
                "kelvane::StampCommand", "--at-text and --across cannot be used together"));
        return s_;
    }

private:
    // Moves i_ onto the value only when one exists, so the error names the option itself, still at
    // i_.
    const QString& value() {
        if (i_ + 1 >= args_.size())
            throw KelvaneError(
                QCoreApplication::translate("kelvane::StampCommand", "%1 needs a value")
                    .arg(args_[i_]));
        return args_[++i_];
    }
    // Created on first use and reused after, so --at-text, --offset and --occurrence may come in
    // any order, each setting one field of the same group.
    AtTextArgs& atText() {
        if (!s_.atText)
            s_.atText = AtTextArgs{};
        return *s_.atText;
    }
    AcrossArgs& across() {
        if (!s_.across)
            s_.across = AcrossArgs{};
        return *s_.across;
    }

    void take(const QString& a) {
        if (a == QLatin1String("-o") || a == QLatin1String("--output"))
            s_.output = value();
        else if (a == QLatin1String("--design"))
            s_.design = value();
        else if (a == QLatin1String("--page"))
            s_.pages = value();
        else if (a == QLatin1String("--at"))
            s_.at = placeArg(value());
        else if (a == QLatin1String("--rotate"))
            s_.rotate = numberArg(a, value());
        else if (a == QLatin1String("--raster"))
            s_.raster = true;
        else if (a == QLatin1String("--force"))
            s_.force = true;
        else if (a == QLatin1String("--at-text"))
            atText().text = value();
        else if (a == QLatin1String("--offset"))
            atText().offsetMm = pairArg(a, value());
        else if (a == QLatin1String("--occurrence"))
            atText().occurrence = parseTextOccurrence(value());
        else if (a == QLatin1String("--across")) {
            // Called for its side effect: --across with no page list after it keeps the default
            // pages 'all'.
            across();
            if (i_ + 1 < args_.size() && looksLikePages(args_[i_ + 1]))
                across().pages = args_[++i_];
        } else if (a == QLatin1String("--edge"))
            across().edge = parsePageEdge(value());
        else if (a == QLatin1String("--slices-max"))
            across().slicesMax = int(wholeArg(a, value(), 1, kMaxSlices));
        else if (a == QLatin1String("--jitter")) {
            s_.jitterDeg = numberArg(a, value());
            if (s_.jitterDeg < 0 || s_.jitterDeg > kMaxJitterDeg)
                throw KelvaneError(
                    QCoreApplication::translate("kelvane::StampCommand",
                                                "--jitter must be from 0 to %1 degrees")
                        .arg(kMaxJitterDeg));
        } else if (a == QLatin1String("--ink-effect"))
            s_.inkEffect = int(wholeArg(a, value(), 0, kMaxPressedInkLevel));
        else if (a == QLatin1String("--seed"))
            s_.seed = std::uint32_t(wholeArg(a, value(), 0, 4294967295LL));
        else if (a == QLatin1String("-j") || a == QLatin1String("--jobs"))
            s_.jobs = int(wholeArg(a, value(), 1, kMaxJobs));
        else if (a == QLatin1String("--worker")) {
            // --worker takes two values, 'k/n' and then the work folder; a part that is not a
            // number reads as 0, and runStampCommand treats the run as a worker only when
            // workerCount is above 0.
            const QStringList parts = value().split(QLatin1Char('/'));
            s_.workerIndex = parts.value(0).toInt();
            s_.workerCount = parts.value(1).toInt();
            s_.workFolder = value();
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1)
            throw KelvaneError(
                QCoreApplication::translate("kelvane::StampCommand", "unknown option %1").arg(a));
        else
            s_.inputs << a;
    }

    // Counts the commas itself so the message can explain --at's centimetres; pairArg then checks
    // the numbers.
    QPointF placeArg(const QString& text) {
        const QStringList xy = text.split(QLatin1Char(','));
        if (xy.size() != 2)
            throw KelvaneError(
                QCoreApplication::translate(
                    "kelvane::StampCommand",
                    "--at needs X,Y in centimetres from the top-left corner, not '%1'")
                    .arg(text));
        return pairArg(QStringLiteral("--at"), text);
    }

    const QStringList& args_;
    int i_ = 1;
    StampArgs s_;
};

} // namespace

StampArgs parseStampArgs(const QStringList& args) {
    return StampArgReader(args).read();
}

bool stampsManyFiles(const StampArgs& a) {
    // Two inputs, or a single input that is an existing folder, always mean many files, whatever
    // -o says.
    if (a.inputs.size() > 1 || QFileInfo(a.inputs.value(0)).isDir())
        return true;
    // One PDF goes into a folder only when the name says so: "-o out/". A folder named
    // where a file was meant ("-o letter.pdf") is refused, not filled.
    return a.output.endsWith(QLatin1Char('/'));
}

} // namespace kelvane
