#pragma once
// What the window knows about the design on screen beyond its values: the file it was
// last saved to or opened from, and whether it has changed since. The window asks before
// a design with changes is set aside, shows the state in its title and keeps a recovery
// copy while there are changes.
#include <QString>
#include <QStringList>
#include <functional>

namespace kelvane {

class DesignState {
public:
    // An edit reached the document.
    void markChanged();
    // The design on screen is what fileName holds (saved or opened); an empty name is a
    // new design that was never saved.
    void markClean(const QString& fileName);
    // A design brought back from a recovery copy: it still has to be saved, under the name
    // it had (empty when it had none).
    void markRecovered(const QString& fileName);

    bool isModified() const { return modified_; }
    const QString& fileName() const { return fileName_; }
    // The file name without its folder, or "Untitled".
    QString displayName() const;

    // Called after every change of the modified flag or the file name (the window title).
    std::function<void()> changed;

private:
    void notify();
    QString fileName_;
    bool modified_ = false;
};

// The window title for a design: its name, the placeholder where Qt shows the modified
// mark, and the program.
QString designWindowTitle(const QString& displayName, const QString& program);

// The recent-files list after fileName was opened or saved: it comes first, once, and the
// list keeps at most limit entries.
constexpr int kRecentFileCount = 8;
QStringList withRecentFile(QStringList recent, const QString& fileName,
                           int limit = kRecentFileCount);

} // namespace kelvane
