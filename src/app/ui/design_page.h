#pragma once
// Base of every page (and of every self-contained group a page hosts). The main window
// finds all DesignPage widgets below it and, at start-up, calls startup(step) on each for
// step = 1..34 in turn, so that every control gets its start-up value in the order the
// start-up sequence gives, whichever page it sits on. A page acts on the steps that set
// its own controls and ignores the others.
#include "app/ui/design_context.h"

#include <QWidget>

namespace kelvane {

class DesignPage : public QWidget {
    Q_OBJECT
public:
    DesignPage(DesignContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {}

    // One step of the start-up sequence (1..34).
    virtual void startup(int step) { Q_UNUSED(step); }
    // The notebook switched to page index; a page may refresh what it shows.
    virtual void pageShown(int index) { Q_UNUSED(index); }

protected:
    DesignContext& ctx_;
};

} // namespace kelvane
