#include "app/recovery_file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace kelvane {

namespace {

bool writeWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

} // namespace

RecoveryFile::RecoveryFile(QString folder) : folder_(std::move(folder)) {}

QString RecoveryFile::designPath() const {
    return QDir(folder_).filePath(QStringLiteral("recovery.kvf"));
}

QString RecoveryFile::namePath() const {
    return QDir(folder_).filePath(QStringLiteral("recovery.name"));
}

bool RecoveryFile::write(const QByteArray& design, const QString& originalName) const {
    if (!QDir().mkpath(folder_))
        return false;
    // The name first: a copy found without its name is still offered, as "Untitled".
    return writeWhole(namePath(), originalName.toUtf8()) && writeWhole(designPath(), design);
}

std::optional<LeftBehindDesign> RecoveryFile::leftBehind() const {
    if (!QFile::exists(designPath()))
        return std::nullopt;
    LeftBehindDesign d{designPath(), QString()};
    QFile name(namePath());
    if (name.open(QIODevice::ReadOnly))
        d.originalName = QString::fromUtf8(name.readAll());
    return d;
}

void RecoveryFile::remove() const {
    QFile::remove(designPath());
    QFile::remove(namePath());
}

} // namespace kelvane
