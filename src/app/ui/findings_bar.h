#pragma once
// The line under the pages that tells what in the seal cannot be read: the count of
// layout findings, live as the design changes, and, opened, the list of them with "Fit"
// for the chosen one and the short legal form where nothing else fits. No modal box: the
// user reads it while typing on.
#include "layout/layout_finding.h"

#include <QWidget>
#include <vector>

class QListWidget;
class QPushButton;
class QToolButton;

namespace kelvane {

class ElidingLabel;

class FindingsBar : public QWidget {
    Q_OBJECT
public:
    explicit FindingsBar(QWidget* parent = nullptr);

    void setFindings(std::vector<LayoutFinding> findings);
    const std::vector<LayoutFinding>& findings() const { return findings_; }
    bool isOpen() const;
    void setOpen(bool open);
    // The finding Fit acts on: the selected one, else the first Fit can mend; -1: none.
    int chosenFinding() const;
    // The outlines of the letters concerned, mm from the seal's centre; empty when closed.
    QPainterPath marks() const;

    QToolButton* toggle() const { return toggle_; }
    QPushButton* fitButton() const { return fit_; }
    QPushButton* shortFormButton() const { return shortForm_; }
    QListWidget* list() const { return list_; }

signals:
    void fitRequested(int index);
    void shortFormRequested(int index);
    // Opened or closed, or the findings changed: the outlines to show are new.
    void marksChanged();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void updateControls();
    // The open list as high as the findings it can show whole.
    void fitListHeight();

    std::vector<LayoutFinding> findings_;
    QToolButton* toggle_;
    ElidingLabel* summary_;
    QPushButton* fit_;
    QPushButton* shortForm_;
    QListWidget* list_;
};

} // namespace kelvane
