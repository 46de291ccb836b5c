#pragma once
// A page or group of the main window tested on its own: the document, render state and
// raster it works on, and the window's services recorded instead of shown.
#include "test_helpers.h"
#include "ui/design_page.h"

#include <QDir>
#include <QList>
#include <QStringList>
#include <QWidget>

namespace kelvane::test {

struct PageRig {
    ScopedLocale locale{QLocale::c()};
    SealDocument doc;
    RenderState state;
    Canvas raster;
    QWidget window;
    DesignContext ctx{doc, state, raster, QDir::tempPath() + QStringLiteral("/"), &window};
    int redraws = 0;
    QString status;
    QStringList errors;

    PageRig() {
        ctx.showr = [this] { ++redraws; };
        ctx.setStatus = [this](const QString& s) { status = s; };
        ctx.showError = [this](const QString& m) { errors << m; };
    }

    // The start-up steps, each on every page in turn, as the main window runs them.
    static void startup(const QList<DesignPage*>& pages) {
        for (StartupStep step : kStartupSteps)
            for (DesignPage* page : pages)
                page->startup(step);
    }
};

} // namespace kelvane::test
