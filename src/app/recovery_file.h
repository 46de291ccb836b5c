#pragma once
// The recovery copies of designs with unsaved changes: each window writes its own now and
// then while its design has changes, removes it when the design is saved or its changes
// are discarded, and a window that starts offers back a copy whose window is gone (a
// crash, a kill, a power cut) — never one whose window still runs.
//
//   <folder>/recovery-<id>.kvf    the design, as a parameter file
//   <folder>/recovery-<id>.name   the file the design was opened from or saved to
//   <folder>/recovery-<id>.lock   held by the window that writes the copy (QLockFile:
//                                 its process id; a lock whose process is gone is free)
//
// The id is the process id and a random part, so two windows never share a copy. The
// copies are written through a temporary file that replaces the old one only when
// complete, so an interrupted write leaves the previous copy whole.
#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class QLockFile;

namespace kelvane {

struct LeftBehindDesign {
    QString designPath;   // the recovery copy to read
    QString originalName; // the design's own file; empty for a design never saved
};

class RecoveryFile {
public:
    // folder: normally QStandardPaths::AppDataLocation; created when needed.
    explicit RecoveryFile(QString folder);
    ~RecoveryFile(); // the lock is let go, the copy stays (removed only by remove())

    // Writes the design's bytes and its own file name. Returns false when either cannot be
    // written (the previous copy then stays).
    bool write(const QByteArray& design, const QString& originalName);
    // A copy whose window is no longer running, if any; it is held (locked) for this
    // window until dropLeftBehind(), so that no other window offers it meanwhile.
    std::optional<LeftBehindDesign> leftBehind();
    // Removes the copy that leftBehind() found, once it was restored or declined.
    void dropLeftBehind();
    // Removes this window's own copy (nothing happens when there is none).
    void remove();

    QString designPath() const;

private:
    QString pathOf(const QString& id, const char* extension) const;
    bool lockOwn();

    QString folder_;
    QString id_;
    std::unique_ptr<QLockFile> lock_;
    QString claimedId_;
    std::unique_ptr<QLockFile> claimedLock_;
};

} // namespace kelvane
