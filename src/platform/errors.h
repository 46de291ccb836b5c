#pragma once
// Errors that a command raises and the window shows in an error box; the value in
// force stays. Every error carries the text the user sees.
#include <QString>
#include <stdexcept>

namespace kelvane {

class KelvaneError : public std::runtime_error {
public:
    explicit KelvaneError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// A text that is not a number. text() is the text that was read, when known, so that
// the window can tell a number still being typed in a field from a wrong one.
class ConversionError : public KelvaneError {
public:
    using KelvaneError::KelvaneError;
    ConversionError(const QString& message, const QString& text)
        : KelvaneError(message), text_(text), hasText_(true) {}
    const QString& text() const { return text_; }
    bool hasText() const { return hasText_; }

private:
    QString text_;
    bool hasText_ = false;
};

// A file that cannot be opened, read or written.
class FileError : public KelvaneError {
public:
    using KelvaneError::KelvaneError;
};

} // namespace kelvane
