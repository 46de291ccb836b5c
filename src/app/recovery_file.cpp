#include "app/recovery_file.h"

#include "platform/whole_file_writing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>

namespace kelvane {

namespace {

constexpr char kPrefix[] = "recovery";

// A lock is judged by its process alone: a window may run for days without a new write.
std::unique_ptr<QLockFile> lockFor(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

RecoveryFile::RecoveryFile(QString folder)
    : folder_(std::move(folder)), id_(QStringLiteral("%1-%2")
                                          .arg(QCoreApplication::applicationPid())
                                          .arg(QRandomGenerator::global()->generate(), 0, 36)) {}

RecoveryFile::~RecoveryFile() = default;

// "recovery-<id>.kvf"; the empty id names the single copy older versions wrote.
QString RecoveryFile::pathOf(const QString& id, const char* extension) const {
    const QString stem =
        id.isEmpty() ? QLatin1String(kPrefix) : QStringLiteral("%1-%2").arg(kPrefix, id);
    return QDir(folder_).filePath(stem + QLatin1Char('.') + QLatin1String(extension));
}

QString RecoveryFile::designPath() const {
    return pathOf(id_, "kvf");
}

bool RecoveryFile::lockOwn() {
    if (lock_)
        return true;
    auto lock = lockFor(pathOf(id_, "lock"));
    if (!lock->tryLock(0))
        return false;
    lock_ = std::move(lock);
    return true;
}

bool RecoveryFile::write(const QByteArray& design, const QString& originalName) {
    if (!QDir().mkpath(folder_) || !lockOwn())
        return false;
    // The name first: a copy found without its name is still offered, as "Untitled".
    return writeWholeFile(pathOf(id_, "name"), originalName.toUtf8()).isEmpty() &&
           writeWholeFile(designPath(), design).isEmpty();
}

std::optional<LeftBehindDesign> RecoveryFile::leftBehind() {
    claimedLock_.reset(); // a copy found before and not dropped stays for the next look
    claimedId_.clear();
    const QStringList copies =
        QDir(folder_).entryList({QStringLiteral("%1*.kvf").arg(kPrefix)}, QDir::Files, QDir::Time);
    for (const QString& copy : copies) {
        QString id = QFileInfo(copy).completeBaseName().mid(int(std::size(kPrefix)) - 1);
        if (id.startsWith(QLatin1Char('-')))
            id.remove(0, 1);
        else if (!id.isEmpty())
            continue; // not a name this class writes
        if (id == id_)
            continue;
        auto lock = lockFor(pathOf(id, "lock"));
        if (!lock->tryLock(0))
            continue; // its window still runs
        claimedId_ = id;
        claimedLock_ = std::move(lock);
        LeftBehindDesign d{pathOf(id, "kvf"), QString()};
        QFile name(pathOf(id, "name"));
        if (name.open(QIODevice::ReadOnly))
            d.originalName = QString::fromUtf8(name.read(64 * 1024));
        return d;
    }
    return std::nullopt;
}

void RecoveryFile::dropLeftBehind() {
    if (!claimedLock_)
        return;
    QFile::remove(pathOf(claimedId_, "kvf"));
    QFile::remove(pathOf(claimedId_, "name"));
    claimedLock_.reset(); // unlocking removes the lock file
    claimedId_.clear();
}

void RecoveryFile::remove() {
    QFile::remove(designPath());
    QFile::remove(pathOf(id_, "name"));
    lock_.reset(); // held only while there is a copy: a crash then leaves no lock behind
}

} // namespace kelvane
