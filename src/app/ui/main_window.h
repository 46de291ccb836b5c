#pragma once
// TForm1: the main window. It owns the document, the render state and the creation
// raster, and only connects things: each tab is a class of its own subsystem.
#include "app/render_state.h"
#include "app/seal_document.h"

#include <QMainWindow>
#include <memory>

class QApplication;

namespace kelvane {

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    SealDocument& document() { return doc_; }
    RenderState& renderState() { return state_; }

private:
    SealDocument doc_;
    RenderState state_;
};

int runMainWindow(QApplication& app);

} // namespace kelvane
