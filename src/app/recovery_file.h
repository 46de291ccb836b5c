#pragma once
// The recovery copy of a design with unsaved changes: written now and then while the
// design has changes, removed when it is saved or its changes are discarded, and offered
// back at the next start when the program ended without either (a crash, a kill, a
// power cut).
//
//   <folder>/recovery.kvf    the design, as a parameter file
//   <folder>/recovery.name   the file the design was opened from or saved to (may be empty)
//
// Both are written through a temporary file that replaces the old one only when complete,
// so an interrupted write leaves the previous copy whole.
#include <QByteArray>
#include <QString>
#include <optional>

namespace kelvane {

struct LeftBehindDesign {
    QString designPath;   // the recovery copy to read
    QString originalName; // the design's own file; empty for a design never saved
};

class RecoveryFile {
public:
    // folder: normally QStandardPaths::AppDataLocation; created when needed.
    explicit RecoveryFile(QString folder);

    // Writes the design's bytes and its own file name. Returns false when either cannot be
    // written (the previous copy then stays).
    bool write(const QByteArray& design, const QString& originalName) const;
    // The copy a previous run left behind, if any.
    std::optional<LeftBehindDesign> leftBehind() const;
    // Removes the copy (nothing happens when there is none).
    void remove() const;

    QString designPath() const;

private:
    QString namePath() const;
    QString folder_;
};

} // namespace kelvane
