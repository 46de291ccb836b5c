#include "app/ui/main_window.h"

#include "app/design_loading.h"

#include <QApplication>

namespace kelvane {

TForm1::TForm1() {
    loadStartupDesign(doc_);
    setWindowTitle(QStringLiteral("Kelvane 1.2"));
}

TForm1::~TForm1() = default;

int runMainWindow(QApplication& app) {
    TForm1 w;
    w.show();
    return app.exec();
}

} // namespace kelvane
