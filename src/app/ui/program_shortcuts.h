#pragma once
// The program's keys (Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+E, Ctrl+P) win over a field's own
// editing key of the same combination: a line edit under some key schemes takes Ctrl+E
// for "end of line", which left "Save seal picture" dead while the caret was in a
// number field.
#include <QList>
#include <QObject>

class QAction;

namespace kelvane {

class ProgramShortcuts : public QObject {
public:
    // Watches the whole application for as long as parent lives.
    ProgramShortcuts(QList<QAction*> actions, QObject* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QAction*> actions_;
};

} // namespace kelvane
