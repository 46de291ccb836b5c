/*
 * Seals many PDFs the same way into one output folder and reports how each one fared. planFiles
 * turns the inputs into numbered entries, each with an output path or a problem that keeps it from
 * being stamped, and FilesReport takes one outcome per entry through done() and prints the summary
 * in finish(). With one job the entries are stamped here in order. With more, the seal and the
 * file list go into a temporary folder, copies of the program are started with --worker, and
 * runWorkers matches each worker's output lines back to their entries. Entries that no worker
 * reported are counted as failed.
 */
#include "pdfapp/stamp_many.h"

#include "pdfapp/seal_artwork_file.h"
#include "pdfapp/stamp_file.h"
#include "platform/errors.h"
#include "platform/output_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <unistd.h>

namespace kelvane {

namespace {

const char* const kSealFileName = "seal";
const char* const kListFileName = "files";

// One input and where its stamped copy goes; problem: why it is not stamped at all.
struct PlannedFile {
    int number = 0; // from 1, in the order given
    QString input, output, problem;
};

// A path that is not a folder is returned as given, even when nothing exists there, so that
// planFiles can report it. A folder yields its regular files that match the two patterns, sorted
// by name, without looking into subfolders.
QStringList pdfsOf(const QString& input) {
    if (!QFileInfo(input).isDir())
        return {input};
    const QDir dir(input);
    QStringList files;
    for (const QString& name :
         dir.entryList({QStringLiteral("*.pdf"), QStringLiteral("*.PDF")}, QDir::Files, QDir::Name))
        files << dir.filePath(name);
    return files;
}

// The reason an output must not be written, or nothing.
QString outputProblem(const QString& input, const QString& output, bool force) {
    if (const QString why = outputRefusal(output, {input}); !why.isEmpty())
        return why;
    const QFileInfo info(output);
    if (!info.exists() && !info.isSymLink())
        return {};
    if (info.isSymLink() || !info.isFile())
        return QCoreApplication::translate("kelvane::StampFiles",
                                           "%1 exists and is not a regular file; it is left alone")
            .arg(output);
    if (sameFile(input, output))
        return QCoreApplication::translate("kelvane::StampFiles",
                                           "the stamped copy would replace the input itself");
    if (!force)
        return QCoreApplication::translate("kelvane::StampFiles",
                                           "%1 exists; add --force to replace it")
            .arg(output);
    return {};
}

// Two inputs with the same file name, such as a/x.pdf and b/x.pdf, would both go to outdir/x.pdf:
// the first keeps that name and the second is refused. Only inputs that exist reserve a name,
// because the set is filled after the existence check.
std::vector<PlannedFile> planFiles(const StampArgs& a) {
    const QDir outDir(a.output);
    std::vector<PlannedFile> files;
    std::set<QString> outputs;
    for (const QString& input : a.inputs) {
        const QStringList pdfs = pdfsOf(input);
        if (pdfs.isEmpty())
            files.push_back(
                {0, input, QString(),
                 QCoreApplication::translate("kelvane::StampFiles", "the folder holds no PDF")});
        for (const QString& pdf : pdfs) {
            PlannedFile f{0, pdf, outDir.filePath(QFileInfo(pdf).fileName()), QString()};
            // Only the file's own name goes into the folder: nothing lands outside it.
            if (!QFileInfo(pdf).isFile())
                f.problem = QCoreApplication::translate("kelvane::StampFiles", "no such file");
            else if (!outputs.insert(f.output).second)
                f.problem = QCoreApplication::translate("kelvane::StampFiles",
                                                        "another input has the same name, %1")
                                .arg(f.output);
            else
                f.problem = outputProblem(pdf, f.output, a.force);
            files.push_back(f);
        }
    }
    // Numbers are given after planning, over every entry including the refused ones, so the
    // numbers of the stamped files can have gaps. They key the failure list and split the work
    // among the workers.
    int n = 0;
    for (PlannedFile& f : files)
        f.number = ++n;
    return files;
}

// Turns a stamping into a reason, which is empty on success. The caller has already put the sheet
// place into a.at when it applies, and a.force also serves as the confirmation to overwrite.
QString stampOne(const StampArgs& a, const PlannedFile& f, const SealArtwork& seal) {
    try {
        stampFile(a, {f.input, f.output, f.number, a.at.value_or(QPointF()), a.force}, seal);
        return {};
    } catch (const PdfConfirmationNeeded& e) {
        return e.message() + QCoreApplication::translate("kelvane::StampFiles",
                                                         " Add --force to stamp it anyway.");
    } catch (const KelvaneError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    }
}

// What the files came to, reported as they finish.
class FilesReport {
public:
    FilesReport(int total, QTextStream& err)
        : total_(total), err_(err), terminal_(isatty(fileno(stderr)) != 0) {
        clock_.start();
    }

    // Failures are kept by number, so finish lists them in planning order whatever order the
    // workers finish in. The progress line is redrawn with a carriage return at most every 100 ms,
    // and always for the last file.
    void done(const PlannedFile& f, const QString& problem) {
        ++finished_;
        if (!problem.isEmpty())
            failures_[f.number] = {f.input, problem};
        if (terminal_ && (clock_.elapsed() - shownAt_ > kProgressMs || finished_ == total_)) {
            shownAt_ = clock_.elapsed();
            err_ << "\r"
                 << QCoreApplication::translate("kelvane::StampFiles", "%1 of %2 files")
                        .arg(finished_)
                        .arg(total_);
            if (!failures_.empty())
                err_ << QCoreApplication::translate("kelvane::StampFiles", " (%1 failed)")
                            .arg(failures_.size());
            err_.flush();
        }
    }

    // Sealed is finished minus failed. With 10 files of which 2 failed, the summary reads 8 of 10
    // with 2 failed, and the result is 1.
    int finish(QTextStream& out, const QString& outDir) {
        if (terminal_ && finished_ > 0)
            err_ << "\n";
        for (const auto& [number, failure] : failures_) {
            // Most reasons name the file already.
            const auto& [file, why] = failure;
            err_ << "kelvane: " << (why.contains(file) ? why : file + QStringLiteral(": ") + why)
                 << "\n";
        }
        err_.flush();
        out << QCoreApplication::translate("kelvane::StampFiles",
                                           "Sealed %1 of %2 files into %3 in %4 s")
                   .arg(finished_ - int(failures_.size()))
                   .arg(total_)
                   .arg(outDir, QString::number(clock_.elapsed() / 1000.0, 'f', 1));
        if (!failures_.empty())
            out << QCoreApplication::translate("kelvane::StampFiles", "; %1 failed")
                       .arg(failures_.size());
        out << "\n";
        out.flush();
        return failures_.empty() ? 0 : 1;
    }

private:
    static constexpr qint64 kProgressMs = 100;
    int total_;
    QTextStream& err_;
    bool terminal_;
    int finished_ = 0;
    std::map<int, std::pair<QString, QString>> failures_; // by number: file, why
    QElapsedTimer clock_;
    qint64 shownAt_ = -kProgressMs;
};

// The list the workers read: one file a line, "number<TAB>input<TAB>output".
void writeFileList(const QString& path, const std::vector<const PlannedFile*>& files) {
    QFile list(path);
    if (!list.open(QIODevice::WriteOnly))
        throw FileError(QCoreApplication::translate("kelvane::StampFiles", "Cannot write %1: %2")
                            .arg(path, list.errorString()));
    for (const PlannedFile* f : files)
        list.write(QStringLiteral("%1\t%2\t%3\n").arg(f->number).arg(f->input, f->output).toUtf8());
}

// The last character of each line is dropped; writeFileList always ends a line with a newline.
// Lines that do not split into exactly three tab-separated fields are skipped.
std::vector<PlannedFile> readFileList(const QString& path) {
    QFile list(path);
    if (!list.open(QIODevice::ReadOnly))
        throw FileError(QCoreApplication::translate("kelvane::StampFiles", "Cannot read %1: %2")
                            .arg(path, list.errorString()));
    std::vector<PlannedFile> files;
    while (!list.atEnd()) {
        const QStringList parts = QString::fromUtf8(list.readLine()).chopped(1).split('\t');
        if (parts.size() == 3)
            files.push_back({parts[0].toInt(), parts[1], parts[2], QString()});
    }
    return files;
}

QString workerProgram() {
    const QString fromEnvironment = qEnvironmentVariable("KELVANE_PROGRAM");
    return fromEnvironment.isEmpty() ? QCoreApplication::applicationFilePath() : fromEnvironment;
}

// Each worker gets the given arguments plus --worker, its index over the count, and the work
// folder. A local event loop waits until every worker has ended or failed to start.
void runWorkers(const QStringList& args, int jobs, const QString& folder,
                const std::vector<const PlannedFile*>& files, FilesReport& report) {
    std::map<int, const PlannedFile*> byNumber;
    for (const PlannedFile* f : files)
        byNumber[f->number] = f;
    std::set<int> reported;
    // A line that starts with "ok " carries its number after three characters. Any other line is
    // read as "fail ", a number up to the tab, and the reason after it. For "fail 12", a tab and
    // "no such file", the tab is at 7, so the number is mid(5, 2) = 12. Unknown numbers and second
    // reports of a number are ignored.
    auto onLine = [&](const QByteArray& line) {
        const bool ok = line.startsWith("ok ");
        const qsizetype tab = line.indexOf('\t');
        const int number = line.mid(ok ? 3 : 5, ok || tab < 0 ? -1 : tab - 5).trimmed().toInt();
        const auto f = byNumber.find(number);
        if (f == byNumber.end() || !reported.insert(number).second)
            return;
        report.done(*f->second, ok ? QString() : QString::fromUtf8(line.mid(tab + 1)).trimmed());
    };
    QEventLoop loop;
    int running = jobs;
    std::vector<std::unique_ptr<QProcess>> workers;
    for (int k = 0; k < jobs; ++k) {
        auto p = std::make_unique<QProcess>();
        QProcess* w = p.get();
        w->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(w, &QProcess::readyReadStandardOutput, [w, &onLine] {
            while (w->canReadLine())
                onLine(w->readLine());
        });
        QObject::connect(w, &QProcess::finished, [&] {
            if (--running == 0)
                loop.quit();
        });
        // A process that fails to start emits no finished signal, so it is counted down here.
        // Other errors, such as a crash, are followed by finished and are counted there.
        QObject::connect(w, &QProcess::errorOccurred, [&](QProcess::ProcessError e) {
            if (e == QProcess::FailedToStart && --running == 0)
                loop.quit();
        });
        w->start(workerProgram(), QStringList(args)
                                      << QStringLiteral("--worker")
                                      << QStringLiteral("%1/%2").arg(k).arg(jobs) << folder);
        workers.push_back(std::move(p));
    }
    if (running > 0)
        loop.exec();
    // Lines that arrived with or after a worker's end are still in its buffer when the loop quits.
    for (const auto& w : workers)
        while (w->canReadLine())
            onLine(w->readLine());
    // The files of a worker that stopped early (a reader crashed on one) were not stamped.
    for (const PlannedFile* f : files)
        if (!reported.count(f->number))
            report.done(*f, QCoreApplication::translate("kelvane::StampFiles",
                                                        "not stamped: its worker process stopped"));
}

} // namespace

// The output must be a folder, and it is made if it is missing. Planned problems are reported
// first. The rest are stamped in this process when at most one job would run, and by workers
// otherwise. With 8 cores and no -j, 3 files start 3 workers and 1 file starts none.
int stampManyFiles(const QStringList& args, const StampArgs& a, const SealArtwork& seal,
                   QPointF defaultPlaceCm, QTextStream& out, QTextStream& err) {
    if (a.output.isEmpty())
        throw KelvaneError(QCoreApplication::translate(
            "kelvane::StampFiles", "stamping many files needs a folder: -o outdir/"));
    if (QFileInfo(a.output).exists() && !QFileInfo(a.output).isDir())
        throw KelvaneError(
            QCoreApplication::translate("kelvane::StampFiles", "%1 is not a folder").arg(a.output));
    if (!QDir().mkpath(a.output))
        throw FileError(
            QCoreApplication::translate("kelvane::StampFiles", "%1: the folder cannot be made")
                .arg(a.output));
    const std::vector<PlannedFile> files = planFiles(a);
    FilesReport report(int(files.size()), err);
    std::vector<const PlannedFile*> toStamp;
    for (const PlannedFile& f : files) {
        if (f.problem.isEmpty())
            toStamp.push_back(&f);
        else
            report.done(f, f.problem);
    }
    StampArgs settings = a;
    // Workers cannot see the design's sheet place; a place decided here goes to them all.
    const bool usesSheetPlace = !a.at && !a.across && !a.atText;
    if (usesSheetPlace)
        settings.at = defaultPlaceCm;
    const int cores = std::max(1, QThread::idealThreadCount());
    const int jobs = std::min(a.jobs > 0 ? a.jobs : cores, int(toStamp.size()));
    if (jobs <= 1) {
        for (const PlannedFile* f : toStamp)
            report.done(*f, stampOne(settings, *f, seal));
        return report.finish(out, a.output);
    }
    QTemporaryDir work; // private to the user: the seal and the list of files
    if (!work.isValid())
        throw FileError(
            QCoreApplication::translate("kelvane::StampFiles", "Cannot make a temporary folder: %1")
                .arg(work.errorString()));
    writeSealArtworkFile(work.filePath(QLatin1String(kSealFileName)), seal);
    writeFileList(work.filePath(QLatin1String(kListFileName)), toStamp);
    // The workers parse the same command line, with --at added when the sheet place applies. Each
    // worker then places the seal as the in-process path does with settings.
    QStringList workerArgs = args;
    if (usesSheetPlace)
        workerArgs << QStringLiteral("--at")
                   << QStringLiteral("%1,%2").arg(defaultPlaceCm.x()).arg(defaultPlaceCm.y());
    runWorkers(workerArgs, jobs, work.path(), toStamp, report);
    return report.finish(out, a.output);
}

// Stamps only the entries whose number modulo a.workerCount equals a.workerIndex. With 3 workers,
// numbers 1 to 7 split into 3 and 6, then 1, 4 and 7, then 2 and 5. Each line is flushed at once,
// so a later crash loses only the files not yet reported. Newlines in a reason become spaces,
// which keeps one line per file.
int runStampWorker(const StampArgs& a, QTextStream& out) {
    const QDir work(a.workFolder);
    const SealArtwork seal = readSealArtworkFile(work.filePath(QLatin1String(kSealFileName)));
    for (const PlannedFile& f : readFileList(work.filePath(QLatin1String(kListFileName)))) {
        if (f.number % a.workerCount != a.workerIndex)
            continue;
        const QString why = stampOne(a, f, seal);
        if (why.isEmpty())
            out << "ok " << f.number << "\n";
        else
            out << "fail " << f.number << "\t" << QString(why).replace('\n', ' ') << "\n";
        out.flush();
    }
    return 0;
}

} // namespace kelvane
