// kelvane batch: one seal per row of a CSV table, the template's {{column}} placeholders
// filled from the row. Rows are drawn in parallel by worker processes of this program:
// the drawing keeps caches of glyph outlines and pictures that are not made for threads,
// and a process per core shares nothing and costs only its start.
#include "cli/batch_job.h"
#include "platform/errors.h"
#include "platform/input_file.h"
#include "platform/output_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>
#include <QThread>
#include <cstdio>
#include <optional>
#include <unistd.h>

namespace kelvane {

namespace {

const char* const kBatchUsage = QT_TRANSLATE_NOOP(
    "kelvane::BatchCommand",
    "batch needs a template, a table and a folder: kelvane batch template.kvf data.csv -o "
    "outdir/ [--name COLUMN] [--format png|bmp|jpg|svg|pdf|eps|dxf|tif] [--dpi N] [--size N] [-j "
    "N] [--save-designs] [--fit] "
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
        else if (a == QLatin1String("--fit"))
            s.fit = true;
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

// The table opened for one reading. Only a regular file: a device or a FIFO has no end
// (or no second reading).
class TableFile {
public:
    explicit TableFile(const QString& path) : path_(path) {
        if (const QString why = openRegularFile(path, file_); !why.isEmpty())
            throw FileError(QStringLiteral("%1: %2").arg(path, why));
        reader_.emplace(file_);
    }
    // The next record; false at the end. Throws KelvaneError naming the file and line.
    bool next(CsvRecord& out) {
        try {
            return reader_->next(out);
        } catch (const CsvError& e) {
            throw KelvaneError(QStringLiteral("%1: %2").arg(path_, e.message));
        }
    }

private:
    QString path_;
    QFile file_;
    std::optional<CsvReader> reader_;
};

// What the first reading of the table found.
struct TableSurvey {
    QStringList header;
    int rows = 0;
};

TableSurvey surveyTable(const BatchSettings& s, BatchNames& names) {
    TableFile table(s.csvPath);
    CsvRecord record;
    if (!table.next(record))
        throw KelvaneError(QStringLiteral("%1: %2").arg(
            s.csvPath,
            QCoreApplication::translate("kelvane::CsvTable",
                                        "the file is empty; its first line names the columns")));
    TableSurvey survey{record.fields, 0};
    if (!s.nameColumn.isEmpty() && !survey.header.contains(s.nameColumn))
        throw KelvaneError(QCoreApplication::translate("kelvane::BatchCommand",
                                                       "%1: --name: there is no column \"%2\"")
                               .arg(s.csvPath, s.nameColumn));
    const BatchRowPlanner planner(survey.header, s.nameColumn, 0, names);
    while (table.next(record)) {
        names.claim(planner.wishOf(record));
        ++survey.rows;
    }
    return survey;
}

// An input of the batch that lies in the output folder keeps its name free, so that no
// row is written over it (a row named like the template, with --save-designs).
void reserveInputNames(const BatchSettings& s, BatchNames& names) {
    const QString outDir = QFileInfo(s.outDir).canonicalFilePath();
    QStringList extensions{s.format};
    if (s.saveDesigns)
        extensions << QStringLiteral("kvf");
    for (const QString& input : {s.templatePath, s.csvPath}) {
        const QFileInfo info(input);
        if (info.absoluteDir().canonicalPath() != outDir)
            continue;
        for (const QString& extension : extensions)
            if (info.fileName().endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive))
                names.reserve(info.fileName().chopped(extension.size() + 1));
    }
}

// The rows of the second reading, planned one at a time.
class RowSource {
public:
    RowSource(const BatchSettings& s, const TableSurvey& survey, BatchNames& names)
        : table_(s.csvPath), planner_(survey.header, s.nameColumn, survey.rows, names) {
        CsvRecord header;
        table_.next(header);
    }
    bool next(BatchRow& row) {
        CsvRecord record;
        if (!table_.next(record))
            return false;
        row = planner_.plan(record);
        return true;
    }

private:
    TableFile table_;
    BatchRowPlanner planner_;
};

// What the rows came to, reported as they finish.
class BatchReport {
public:
    BatchReport(QString csvPath, QString format, int total, QTextStream& out, QTextStream& err)
        : csvPath_(std::move(csvPath)), format_(std::move(format)), total_(total), out_(out),
          err_(err), terminal_(isatty(fileno(stderr)) != 0) {
        clock_.start();
    }

    // A row that could not have the name it asked for.
    void renamed(const BatchRow& row) {
        clearProgress();
        out_ << QCoreApplication::translate("kelvane::BatchCommand",
                                            "row %1: name \"%2\" taken, written as %3")
                    .arg(row.number)
                    .arg(row.wish, row.baseName + QLatin1Char('.') + format_)
             << "\n";
        out_.flush();
    }

    void done(const BatchRow& row, const QString& problem) {
        ++finished_;
        if (!problem.isEmpty()) {
            ++failures_;
            clearProgress();
            err_ << "kelvane: " << csvPath_ << ":" << row.line << ": " << problem << "\n";
            err_.flush();
        }
        if (terminal_ && (clock_.elapsed() - shownAt_ > kProgressMs || finished_ == total_)) {
            shownAt_ = clock_.elapsed();
            err_ << "\r"
                 << QCoreApplication::translate("kelvane::BatchCommand", "%1 of %2 seals")
                        .arg(finished_)
                        .arg(total_);
            if (failures_ > 0)
                err_ << QCoreApplication::translate("kelvane::BatchCommand", " (%1 failed)")
                            .arg(failures_);
            err_.flush();
            progressShown_ = true;
        }
    }

    // Prints the summary; the exit code.
    int finish(const QString& outDir) {
        clearProgress();
        const double seconds = clock_.elapsed() / 1000.0;
        out_ << QCoreApplication::translate("kelvane::BatchCommand",
                                            "Made %1 of %2 seals in %3 in %4 s")
                    .arg(finished_ - failures_)
                    .arg(total_)
                    .arg(outDir, QString::number(seconds, 'f', 1));
        if (failures_ > 0)
            out_ << QCoreApplication::translate("kelvane::BatchCommand", "; %1 rows failed")
                        .arg(failures_);
        out_ << "\n";
        out_.flush();
        return failures_ == 0 ? 0 : 1;
    }

private:
    // The progress line is rewritten in place; a message first ends it.
    void clearProgress() {
        if (!progressShown_)
            return;
        err_ << "\n";
        err_.flush();
        progressShown_ = false;
    }

    static constexpr qint64 kProgressMs = 100;
    QString csvPath_, format_;
    int total_;
    QTextStream& out_;
    QTextStream& err_;
    bool terminal_;
    bool progressShown_ = false;
    int finished_ = 0, failures_ = 0;
    QElapsedTimer clock_;
    qint64 shownAt_ = -kProgressMs;
};

// Rows travel to the workers one per line: number, line, output name and the fields,
// each percent-encoded UTF-8 so that no separator can occur inside. The first line is
// the header.
QByteArray encodedLine(const QStringList& parts) {
    QByteArray line;
    for (const QString& p : parts) {
        if (!line.isEmpty())
            line += ' ';
        line += p.toUtf8().toPercentEncoding();
    }
    return line + '\n';
}

QStringList decodedLine(const QByteArray& line) {
    QStringList parts;
    for (const QByteArray& p : line.trimmed().split(' '))
        parts << QString::fromUtf8(QByteArray::fromPercentEncoding(p));
    return parts;
}

QByteArray rowLine(const BatchRow& row, const QStringList& header) {
    QStringList parts{QString::number(row.number), QString::number(row.line), row.baseName};
    for (const QString& column : header)
        parts << row.values.value(column);
    return encodedLine(parts);
}

// A worker: draws the rows its parent sends on standard input and tells it about every
// row on its own line, "ok N" or "fail N<TAB>why".
int runWorker(const BatchSettings& s, QTextStream& out) {
    deferFlushOfNewOutputs(); // the parent flushes the folder once all rows are drawn
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return 2;
    const QStringList header = decodedLine(in.readLine());
    const BatchTemplate templ(s.templatePath, header);
    for (QByteArray line = in.readLine(); !line.isEmpty(); line = in.readLine()) {
        const QStringList parts = decodedLine(line);
        if (parts.size() != 3 + header.size())
            continue;
        BatchRow row;
        row.number = parts[0].toInt();
        row.line = parts[1].toInt();
        row.baseName = parts[2];
        for (qsizetype i = 0; i < header.size(); ++i)
            row.values.insert(header[i], parts[3 + i]);
        const QString why = templ.makeSeal(row, s);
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

QString workerStopped() {
    return QCoreApplication::translate("kelvane::BatchCommand",
                                       "not drawn: its worker process stopped");
}

// Worker processes fed from the table as they finish rows: each holds a few rows at a
// time, so neither the parent nor a worker ever holds the table.
class WorkerPool {
public:
    WorkerPool(RowSource& rows, const QStringList& header, BatchReport& report)
        : rows_(rows), header_(header), report_(report) {}

    void run(const QStringList& args, int jobs) {
        for (int k = 0; k < jobs; ++k)
            start(args, k, jobs);
        for (auto& w : workers_)
            feed(*w);
        if (running_ > 0)
            loop_.exec();
        // Rows no worker was left to draw.
        BatchRow row;
        while (!exhausted_ && rows_.next(row))
            report_.done(row, row.problem.isEmpty() ? workerStopped() : row.problem);
    }

private:
    static constexpr int kRowsInFlight = 4;

    struct Worker {
        std::unique_ptr<QProcess> process;
        QHash<int, int> lineOf; // the rows sent and not yet answered: number -> line
        bool alive = true;
    };

    void start(const QStringList& args, int index, int jobs) {
        auto worker = std::make_unique<Worker>();
        Worker* w = worker.get();
        w->process = std::make_unique<QProcess>();
        QProcess* p = w->process.get();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(p, &QProcess::readyReadStandardOutput, [this, w] {
            while (w->process->canReadLine())
                answer(*w, w->process->readLine());
            feed(*w);
        });
        QObject::connect(p, &QProcess::finished, [this, w] { stopped(*w); });
        QObject::connect(p, &QProcess::errorOccurred, [this, w](QProcess::ProcessError e) {
            if (e == QProcess::FailedToStart)
                stopped(*w);
        });
        p->start(workerProgram(), args + QStringList{QStringLiteral("--worker"),
                                                     QStringLiteral("%1/%2").arg(index).arg(jobs)});
        p->write(encodedLine(header_));
        ++running_;
        workers_.push_back(std::move(worker));
    }

    void feed(Worker& w) {
        while (w.alive && !exhausted_ && w.lineOf.size() < kRowsInFlight) {
            BatchRow row;
            if (!rows_.next(row)) {
                exhausted_ = true;
                for (auto& other : workers_)
                    if (other->alive)
                        other->process->closeWriteChannel();
                return;
            }
            if (!row.problem.isEmpty()) {
                report_.done(row, row.problem);
                continue;
            }
            if (!row.wish.isEmpty())
                report_.renamed(row);
            w.lineOf.insert(row.number, row.line);
            w.process->write(rowLine(row, header_));
        }
    }

    void answer(Worker& w, const QByteArray& line) {
        const bool ok = line.startsWith("ok ");
        const qsizetype tab = line.indexOf('\t');
        const int number = line.mid(ok ? 3 : 5, ok || tab < 0 ? -1 : tab - 5).trimmed().toInt();
        const auto it = w.lineOf.constFind(number);
        if (it == w.lineOf.constEnd())
            return;
        BatchRow row;
        row.number = number;
        row.line = it.value();
        w.lineOf.erase(it);
        report_.done(row, ok ? QString() : QString::fromUtf8(line.mid(tab + 1)).trimmed());
    }

    // A worker that ended: what it still held was never drawn; the others take the rest.
    void stopped(Worker& w) {
        if (!w.alive)
            return;
        while (w.process->canReadLine())
            answer(w, w.process->readLine());
        w.alive = false;
        for (auto it = w.lineOf.cbegin(); it != w.lineOf.cend(); ++it) {
            BatchRow row;
            row.number = it.key();
            row.line = it.value();
            report_.done(row, workerStopped());
        }
        w.lineOf.clear();
        if (--running_ == 0)
            loop_.quit();
    }

    RowSource& rows_;
    const QStringList& header_;
    BatchReport& report_;
    std::vector<std::unique_ptr<Worker>> workers_;
    QEventLoop loop_;
    int running_ = 0;
    bool exhausted_ = false;
};

} // namespace

// Declared beside the command dispatcher (command_line.cpp).
int runBatchCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    const BatchArgs b = parseBatchArgs(args);
    const BatchSettings& s = b.settings;
    if (b.workerCount > 0)
        return runWorker(s, out);

    BatchNames names;
    const TableSurvey survey = surveyTable(s, names);
    const BatchTemplate templ(s.templatePath, survey.header);
    if (!QDir().mkpath(s.outDir))
        throw FileError(
            QCoreApplication::translate("kelvane::BatchCommand", "%1: the folder cannot be made")
                .arg(s.outDir));
    reserveInputNames(s, names);
    RowSource rows(s, survey, names);
    const int cores = std::max(1, QThread::idealThreadCount());
    const int jobs = std::min<int>(b.jobs > 0 ? b.jobs : cores, std::max(1, survey.rows));
    BatchReport report(s.csvPath, s.format, survey.rows, out, err);
    // Each new seal's own flush to the disk would take about as long as drawing it; the
    // folder is flushed once at the end instead.
    deferFlushOfNewOutputs();
    if (jobs == 1) {
        BatchRow row;
        while (rows.next(row)) {
            if (!row.wish.isEmpty() && row.problem.isEmpty())
                report.renamed(row);
            report.done(row, templ.makeSeal(row, s));
        }
    } else {
        WorkerPool(rows, survey.header, report).run(args, jobs);
    }
    if (const QString why = flushOutputFolder(s.outDir); !why.isEmpty())
        throw FileError(QCoreApplication::translate("kelvane::BatchCommand",
                                                    "%1: the seals could not be saved to disk: %2")
                            .arg(s.outDir, why));
    return report.finish(s.outDir);
}

} // namespace kelvane
