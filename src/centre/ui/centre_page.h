#pragma once
// "Center of the seal": the centre text controls on top (a box of the text subsystem,
// hosted here), the centre picture controls below.
#include "ui/design_page.h"

namespace kelvane {

class CentrePictureBox;

class CentrePage : public DesignPage {
    Q_OBJECT
public:
    CentrePage(DesignContext& ctx, QWidget* parent);

    // The upper half; the page takes ownership. Replaces any box set before.
    void setTextBox(QWidget* box);
    QWidget* textBox() const { return textBox_; }
    CentrePictureBox* pictureBox() const { return pictureBox_; }

private:
    QWidget* textBox_ = nullptr;
    CentrePictureBox* pictureBox_ = nullptr;
};

} // namespace kelvane
