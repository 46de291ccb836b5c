#pragma once
// A password held only as long as it is needed. Its bytes live in one buffer that never
// grows (so no copy is left behind by a reallocation) and are overwritten when it goes.
#include <QString>
#include <cstddef>
#include <vector>

namespace kelvane {

class SecretText {
public:
    // Longest password kept; longer input is refused rather than cut.
    static constexpr std::size_t kMaxBytes = 1024;

    SecretText();
    ~SecretText();
    SecretText(const SecretText&) = delete;
    SecretText& operator=(const SecretText&) = delete;
    SecretText(SecretText&& other) noexcept;
    SecretText& operator=(SecretText&& other) noexcept;

    // Appends bytes; false (and nothing appended) when they would pass kMaxBytes.
    bool append(const char* data, std::size_t size);
    // Zero-terminated, for the libraries that take a C string.
    const char* c_str() const { return bytes_.data(); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // Drops a trailing line end, as a password file written by an editor has.
    void chopLineEnd();
    void wipe();

private:
    std::vector<char> bytes_;
    std::size_t size_ = 0;
};

// The first line of a file. Throws FileError.
SecretText secretFromFile(const QString& path);

// The value of an environment variable. Throws KelvaneError when it is not set.
SecretText secretFromEnvironment(const QString& name);

// Asks on the terminal without echo. Throws KelvaneError when there is no terminal.
SecretText secretFromTerminal(const QString& prompt);

// A text typed into a window's password field; the QString is overwritten afterwards.
SecretText secretFromText(QString& text);

} // namespace kelvane
