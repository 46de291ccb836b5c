#pragma once
// A number field that holds a text the program cannot take: a red frame and the
// conversion message in the status bar while the user types, nothing modal. A half-typed
// number ("-", "0.", "") is the normal way to reach "-8" or "0.5"; the value in force
// stays until the text reads. A text that can never be a number gets its message box
// once, when the user leaves the field or presses Enter.
#include <QString>
#include <functional>

class QLineEdit;

namespace kelvane {

class ConversionError;

struct NumberFieldMessages {
    std::function<void(const QString&)> setStatus;
    std::function<void(const QString&)> showError;
};

// The field the user is typing the failed text into: the focused line edit (or the edit
// of a focused combo box) whose text is error.text(); null when the text came from
// anywhere else (a file, a program step).
QLineEdit* fieldBeingTyped(const ConversionError& error);

// Marks field as not taken and says why in the status bar.
void markNumberNotTaken(QLineEdit* field, const QString& message,
                        const NumberFieldMessages& messages);
// The field's text was taken: the mark goes.
void markNumberTaken(QLineEdit* field);
bool isMarkedNotTaken(const QLineEdit* field);

} // namespace kelvane
