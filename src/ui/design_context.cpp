#include "ui/design_context.h"

#include "platform/errors.h"
#include "ui/number_field_feedback.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace kelvane {

namespace {

// The line edit that has the keyboard, the edit of a focused combo box included.
QLineEdit* focusedEdit() {
    QWidget* focus = QApplication::focusWidget();
    if (auto* combo = qobject_cast<QComboBox*>(focus))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(focus);
}

} // namespace

void DesignContext::guard(const std::function<void()>& body) const {
    try {
        body();
        // The field being typed in was read: a mark left by an earlier keystroke goes,
        // and so does its message in the status bar ("'-' is not a valid ...").
        if (QLineEdit* field = focusedEdit(); isMarkedNotTaken(field)) {
            markNumberTaken(field);
            if (setStatus)
                setStatus(QString());
        }
    } catch (const ConversionError& e) {
        // A number being typed into a field is shown as not taken, without a box; texts
        // from anywhere else (a file, a program step) get the box.
        if (QLineEdit* field = loadingParameters ? nullptr : fieldBeingTyped(e))
            markNumberNotTaken(field, e.message(), {setStatus, showError});
        else if (showError)
            showError(e.message());
    } catch (const KelvaneError& e) {
        if (showError)
            showError(e.message());
    } catch (const std::exception& e) {
        if (showError)
            showError(QString::fromLocal8Bit(e.what()));
    }
}

} // namespace kelvane
