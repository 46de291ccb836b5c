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

// A text that is not a number.
class ConversionError : public KelvaneError {
public:
    using KelvaneError::KelvaneError;
};

// A file that cannot be opened, read or written.
class FileError : public KelvaneError {
public:
    using KelvaneError::KelvaneError;
};

} // namespace kelvane
