/*
 * Gathers a password from a file, the environment, the terminal or a window's text into a
 * SecretText. Its buffer is sized once to kMaxBytes plus a terminating zero and is cleansed with
 * OPENSSL_cleanse on wipe, destruction and move assignment. File and terminal input is read one
 * byte at a time up to the first newline. Every source refuses over-long text rather than cutting
 * it, and line ends are dropped from file and terminal input only.
 */
#include "pdfsign/secret_text.h"

#include "platform/errors.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdlib>
#include <fcntl.h>
#include <openssl/crypto.h>
#include <termios.h>
#include <unistd.h>

namespace kelvane {

namespace {

// Reads fd to its end or its first line end into secret, a byte at a time so that nothing
// past the line sits in a buffer of its own. Returns false when the text is too long.
bool readLine(int fd, SecretText& secret) {
    char c = 0;
    // Stops at end of file or a read error as well as at the newline, which is not stored; the
    // local byte is zeroed on every way out.
    while (::read(fd, &c, 1) == 1) {
        if (c == '\n')
            break;
        if (!secret.append(&c, 1)) {
            c = 0;
            return false;
        }
    }
    c = 0;
    return true;
}

// The terminal's echo turned off for as long as it lives.
class EchoOff {
public:
    explicit EchoOff(int fd) : fd_(fd) {
        if (tcgetattr(fd_, &saved_) == 0) {
            termios quiet = saved_;
            quiet.c_lflag &= ~tcflag_t(ECHO);
            // TCSAFLUSH also throws away input typed before the prompt; if fd is no terminal,
            // tcgetattr fails and nothing is changed or restored.
            active_ = tcsetattr(fd_, TCSAFLUSH, &quiet) == 0;
        }
    }
    ~EchoOff() {
        if (active_)
            tcsetattr(fd_, TCSAFLUSH, &saved_);
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    int fd_;
    termios saved_{};
    bool active_ = false;
};

} // namespace

// One byte beyond kMaxBytes stays zero because append stops at kMaxBytes, which keeps c_str
// terminated.
SecretText::SecretText() : bytes_(kMaxBytes + 1, '\0') {}

SecretText::~SecretText() {
    wipe();
}

SecretText::SecretText(SecretText&& other) noexcept
    : bytes_(std::move(other.bytes_)), size_(other.size_) {
    // The moved-from object gets a fresh zeroed buffer, so its c_str and append still work.
    other.bytes_.assign(kMaxBytes + 1, '\0');
    other.size_ = 0;
}

SecretText& SecretText::operator=(SecretText&& other) noexcept {
    if (this != &other) {
        wipe();
        // After wipe, the swap hands other this object's zeroed buffer, so no copy of the old
        // secret stays behind.
        bytes_.swap(other.bytes_);
        size_ = other.size_;
        other.size_ = 0;
    }
    return *this;
}

bool SecretText::append(const char* data, std::size_t size) {
    // Written as a subtraction so size_ + size cannot overflow: with size_ 1000, 30 more bytes
    // fail since 30 > 24.
    if (size > kMaxBytes - size_)
        return false;
    std::copy(data, data + size, bytes_.begin() + std::ptrdiff_t(size_));
    size_ += size;
    return true;
}

void SecretText::chopLineEnd() {
    // Each trailing \n or \r is zeroed, so "pw\r\n" becomes "pw" and the terminator stays in
    // place.
    while (size_ > 0 && (bytes_[size_ - 1] == '\n' || bytes_[size_ - 1] == '\r'))
        bytes_[--size_] = '\0';
}

void SecretText::wipe() {
    // The whole buffer is cleansed, not just its first size_ bytes.
    if (!bytes_.empty())
        OPENSSL_cleanse(bytes_.data(), bytes_.size());
    size_ = 0;
}

SecretText secretFromFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw FileError(
            QCoreApplication::translate("kelvane::SecretText", "Cannot read the password file %1")
                .arg(path));
    SecretText secret;
    const bool fits = readLine(fd, secret);
    ::close(fd);
    if (!fits)
        throw KelvaneError(QCoreApplication::translate("kelvane::SecretText",
                                                       "The password in %1 is longer than %2 bytes")
                               .arg(path)
                               .arg(SecretText::kMaxBytes));
    secret.chopLineEnd();
    return secret;
}

SecretText secretFromEnvironment(const QString& name) {
    const char* value = std::getenv(name.toLocal8Bit().constData());
    if (!value)
        throw KelvaneError(QCoreApplication::translate("kelvane::SecretText",
                                                       "The environment variable %1 is not set")
                               .arg(name));
    SecretText secret;
    if (!secret.append(value, std::strlen(value)))
        throw KelvaneError(QCoreApplication::translate("kelvane::SecretText",
                                                       "The password in %1 is longer than %2 bytes")
                               .arg(name)
                               .arg(SecretText::kMaxBytes));
    return secret;
}

SecretText secretFromTerminal(const QString& prompt) {
    // /dev/tty reaches the user even when standard input or output is redirected; O_NOCTTY keeps
    // it from becoming the controlling terminal.
    const int fd = ::open("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (fd < 0 || !isatty(fd)) {
        if (fd >= 0)
            ::close(fd);
        throw KelvaneError(QCoreApplication::translate(
            "kelvane::SecretText", "No terminal to ask for the password on: give it with "
                                   "--password-file or --password-env"));
    }
    const QByteArray text = prompt.toLocal8Bit();
    [[maybe_unused]] const ssize_t shown = ::write(fd, text.constData(), size_t(text.size()));
    SecretText secret;
    bool fits = false;
    {
        // The block ends before the newline is written, so echo is restored first; the newline
        // stands in for the unechoed Enter.
        EchoOff quiet(fd);
        fits = readLine(fd, secret);
    }
    [[maybe_unused]] const ssize_t newline = ::write(fd, "\n", 1);
    ::close(fd);
    if (!fits)
        throw KelvaneError(QCoreApplication::translate("kelvane::SecretText",
                                                       "The password is longer than %1 bytes")
                               .arg(SecretText::kMaxBytes));
    secret.chopLineEnd();
    return secret;
}

SecretText secretFromText(QString& text) {
    QByteArray bytes = text.toUtf8();
    SecretText secret;
    const bool fits = secret.append(bytes.constData(), size_t(bytes.size()));
    // Both copies are cleansed before the length is judged, so refused text is overwritten too;
    // the QString's byte count is its size times sizeof(QChar).
    OPENSSL_cleanse(bytes.data(), size_t(bytes.size()));
    OPENSSL_cleanse(text.data(), size_t(text.size()) * sizeof(QChar));
    text.clear();
    if (!fits)
        throw KelvaneError(QCoreApplication::translate("kelvane::SecretText",
                                                       "The password is longer than %1 bytes")
                               .arg(SecretText::kMaxBytes));
    return secret;
}

} // namespace kelvane
