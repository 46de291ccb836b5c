#pragma once
// "Check for engraving": the seal with what would not survive engraving marked in a
// contrasting colour, the list of findings, and the three minimums to check against.
#include "app/engraving_review.h"

#include <QDialog>

class QDoubleSpinBox;
class QLabel;
class QListWidget;

namespace kelvane {

struct DesignContext;

class EngravingCheckWindow : public QDialog {
    Q_OBJECT
public:
    EngravingCheckWindow(DesignContext& ctx, QWidget* parent = nullptr);

    // Checks the design now with the minimums shown.
    void check();
    QListWidget* findingsList() const { return findings_; }
    const QImage& markedSeal() const { return marked_; }

private:
    DesignContext& ctx_;
    QDoubleSpinBox* minLine_ = nullptr;
    QDoubleSpinBox* minGap_ = nullptr;
    QDoubleSpinBox* minText_ = nullptr;
    QLabel* seal_ = nullptr;
    QListWidget* findings_ = nullptr;
    QImage marked_;
};

} // namespace kelvane
