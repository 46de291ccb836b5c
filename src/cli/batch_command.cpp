// kelvane batch: one seal per row of a CSV table, the template's {{column}} placeholders
// filled from the row. Rows are drawn in parallel by worker processes of this program:
// the drawing keeps caches of glyph outlines and pictures that are not made for threads,
// and a process per core shares nothing and costs only its start.
#include "cli/batch_job.h"
#include "platform/errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTextStream>
#include <QThread>
#include <cstdio>
#include <map>
#include <unistd.h>

namespace kelvane {

namespace {

const char* const kBatchUsage = QT_TRANSLATE_NOOP(
    "kelvane::BatchCommand",
    "batch needs a template, a table and a folder: kelvane batch template.kvf data.csv -o "
    "outdir/ [--name COLUMN] [--format png|bmp|jpg|svg|pdf|eps|dxf|tif] [--dpi N] [--size N] [-j "
    "N] [--save-designs] "
    "[effects]");

struct BatchArgs {
    BatchSettings settings;
    int jobs = 0;                          // 0: one per core
    int workerIndex = -1, workerCount = 0; // a worker draws rows number % count == index
};

int intValue(const QStringList& args, int& i, int min, int max) {
    if (i + 1 >= args.size())
        throw KelvaneError(
            QCoreApplication::translate("kelvane::BatchCommand", "%1 needs a number").arg(args[i]));
    bool ok = false;
    const int v = args[i + 1].toInt(&ok);
    if (!ok || v < min || v > max)
        throw KelvaneError(QCoreApplication::translate("kelvane::BatchCommand",
                                                       "%1 must be from %2 to %3, not '%4'")
                               .arg(args[i])
                               .arg(min)
                               .arg(max)
                               .arg(args[i + 1]));
    ++i;
    return v;
}

QString textValue(const QStringList& args, int& i) {
    if (i + 1 >= args.size())
        throw KelvaneError(
            QCoreApplication::translate("kelvane::BatchCommand", "%1 needs a value").arg(args[i]));
    return args[++i];
}

BatchArgs parseBatchArgs(const QStringList& args) {
    BatchArgs b;
    BatchSettings& s = b.settings;
    RenderOptionParser drawing;
    QStringList files;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (drawing.take(args, i))
            continue;
        if (a == QLatin1String("-o") || a == QLatin1String("--output"))
            s.outDir = textValue(args, i);
        else if (a == QLatin1String("--name"))
            s.nameColumn = textValue(args, i);
        else if (a == QLatin1String("--format"))
            s.format = textValue(args, i).toLower();
        else if (a == QLatin1String("--dpi"))
            s.dpi = intValue(args, i, kMinArtDpi, kMaxArtDpi);
        else if (a == QLatin1String("-j") || a == QLatin1String("--jobs"))
            b.jobs = intValue(args, i, 1, 256);
        else if (a == QLatin1String("--save-designs"))
            s.saveDesigns = true;
        else if (a == QLatin1String("--worker")) {
            const QStringList parts = textValue(args, i).split(QLatin1Char('/'));
            b.workerIndex = parts.value(0).toInt();
            b.workerCount = parts.value(1).toInt();
        } else if (a.startsWith(QLatin1Char('-')))
            throw KelvaneError(
                QCoreApplication::translate("kelvane::BatchCommand", "unknown option %1").arg(a));
        else
            files << a;
    }
    if (files.size() != 2 || s.outDir.isEmpty())
        throw KelvaneError(QCoreApplication::translate("kelvane::BatchCommand", kBatchUsage));
    s.templatePath = files[0];
    s.csvPath = files[1];
    if (!kBatchFormats.contains(s.format))
        throw KelvaneError(
            QCoreApplication::translate("kelvane::BatchCommand", "--format: '%1' is not one of %2")
                .arg(s.format, kBatchFormats.join(QStringLiteral(", "))));
    s.drawing = drawing.finish();
    return b;
}

CsvTable readTable(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("%1: %2").arg(path, f.errorString()));
    CsvReadResult r = parseCsv(f.readAll());
    if (!r.ok())
        throw KelvaneError(QStringLiteral("%1: %2").arg(path, r.error));
    return std::move(r.table);
}

// What the rows came to, reported as they finish.
class BatchReport {
public:
    BatchReport(QString csvPath, int total, QTextStream& err)
        : csvPath_(std::move(csvPath)), total_(total), err_(err),
          terminal_(isatty(fileno(stderr)) != 0) {
        clock_.start();
    }

    void done(const BatchRow& row, const QString& problem) {
        ++finished_;
        if (!problem.isEmpty())
            failures_[row.line] = problem;
        if (terminal_ && (clock_.elapsed() - shownAt_ > kProgressMs || finished_ == total_)) {
            shownAt_ = clock_.elapsed();
            err_ << "\r"
                 << QCoreApplication::translate("kelvane::BatchCommand", "%1 of %2 seals")
                        .arg(finished_)
                        .arg(total_);
            if (!failures_.empty())
                err_ << QCoreApplication::translate("kelvane::BatchCommand", " (%1 failed)")
                            .arg(failures_.size());
            err_.flush();
        }
    }

    // Prints the failures in line order and the summary; the exit code.
    int finish(QTextStream& out, const QString& outDir) {
        if (terminal_ && finished_ > 0)
            err_ << "\n";
        for (const auto& [line, why] : failures_)
            err_ << "kelvane: " << csvPath_ << ":" << line << ": " << why << "\n";
        err_.flush();
        const double seconds = clock_.elapsed() / 1000.0;
        out << QCoreApplication::translate("kelvane::BatchCommand",
                                           "Made %1 of %2 seals in %3 in %4 s")
                   .arg(finished_ - int(failures_.size()))
                   .arg(total_)
                   .arg(outDir, QString::number(seconds, 'f', 1));
        if (!failures_.empty())
            out << QCoreApplication::translate("kelvane::BatchCommand", "; %1 rows failed")
                       .arg(failures_.size());
        out << "\n";
        out.flush();
        return failures_.empty() ? 0 : 1;
    }

private:
    static constexpr qint64 kProgressMs = 100;
    QString csvPath_;
    int total_;
    QTextStream& err_;
    bool terminal_;
    int finished_ = 0;
    std::map<int, QString> failures_; // by line
    QElapsedTimer clock_;
    qint64 shownAt_ = -kProgressMs;
};

// A worker: draws its share and tells the parent about every row on its own line,
// "ok N" or "fail N<TAB>why".
int runWorker(const BatchArgs& b, const std::vector<BatchRow>& rows, const BatchTemplate& t,
              QTextStream& out) {
    for (const BatchRow& row : rows) {
        if (row.number % b.workerCount != b.workerIndex)
            continue;
        const QString why = t.makeSeal(row, b.settings);
        if (why.isEmpty())
            out << "ok " << row.number << "\n";
        else
            out << "fail " << row.number << "\t" << QString(why).replace('\n', ' ') << "\n";
        out.flush();
    }
    return 0;
}

QString workerProgram() {
    const QString fromEnvironment = qEnvironmentVariable("KELVANE_PROGRAM");
    return fromEnvironment.isEmpty() ? QCoreApplication::applicationFilePath() : fromEnvironment;
}

void runWorkers(const QStringList& args, int jobs, const std::vector<BatchRow>& rows,
                BatchReport& report) {
    QEventLoop loop;
    int running = jobs;
    std::vector<std::unique_ptr<QProcess>> workers;
    std::vector<bool> reported(rows.size() + 1, false);
    auto onRow = [&](const QByteArray& line) {
        const bool ok = line.startsWith("ok ");
        const qsizetype tab = line.indexOf('\t');
        const int number = line.mid(ok ? 3 : 5, ok || tab < 0 ? -1 : tab - 5).trimmed().toInt();
        if (number < 1 || number > int(rows.size()) || reported[std::size_t(number)])
            return;
        reported[std::size_t(number)] = true;
        report.done(rows[std::size_t(number) - 1],
                    ok ? QString() : QString::fromUtf8(line.mid(tab + 1)).trimmed());
    };
    for (int k = 0; k < jobs; ++k) {
        auto p = std::make_unique<QProcess>();
        QProcess* w = p.get();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(w, &QProcess::readyReadStandardOutput, [w, &onRow] {
            while (w->canReadLine())
                onRow(w->readLine());
        });
        QObject::connect(w, &QProcess::finished, [&] {
            if (--running == 0)
                loop.quit();
        });
        QObject::connect(w, &QProcess::errorOccurred, [&, w](QProcess::ProcessError e) {
            if (e == QProcess::FailedToStart && --running == 0)
                loop.quit();
        });
        QStringList workerArgs = args;
        workerArgs << QStringLiteral("--worker") << QStringLiteral("%1/%2").arg(k).arg(jobs);
        p->start(workerProgram(), workerArgs);
        workers.push_back(std::move(p));
    }
    if (running > 0)
        loop.exec();
    for (const auto& w : workers)
        while (w->canReadLine())
            onRow(w->readLine());
    // Rows of a worker that stopped early were never made.
    for (const BatchRow& row : rows)
        if (!reported[std::size_t(row.number)])
            report.done(row, QCoreApplication::translate("kelvane::BatchCommand",
                                                         "not drawn: its worker process stopped"));
}

} // namespace

// Declared beside the command dispatcher (command_line.cpp).
int runBatchCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    const BatchArgs b = parseBatchArgs(args);
    const BatchSettings& s = b.settings;
    const CsvTable table = readTable(s.csvPath);
    if (!s.nameColumn.isEmpty() && !table.header.contains(s.nameColumn))
        throw KelvaneError(QCoreApplication::translate("kelvane::BatchCommand",
                                                       "%1: --name: there is no column \"%2\"")
                               .arg(s.csvPath, s.nameColumn));
    const BatchTemplate templ(s.templatePath, table.header);
    const std::vector<BatchRow> rows = planBatchRows(table, s.nameColumn);
    if (b.workerCount > 0)
        return runWorker(b, rows, templ, out);

    if (!QDir().mkpath(s.outDir))
        throw FileError(
            QCoreApplication::translate("kelvane::BatchCommand", "%1: the folder cannot be made")
                .arg(s.outDir));
    const int cores = std::max(1, QThread::idealThreadCount());
    const int jobs = std::min<int>(b.jobs > 0 ? b.jobs : cores, std::max<int>(1, int(rows.size())));
    BatchReport report(s.csvPath, int(rows.size()), err);
    if (jobs == 1)
        for (const BatchRow& row : rows)
            report.done(row, templ.makeSeal(row, s));
    else
        runWorkers(args, jobs, rows, report);
    return report.finish(out, s.outDir);
}

} // namespace kelvane
