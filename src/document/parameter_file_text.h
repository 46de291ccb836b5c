#pragma once
// Texts of the parameter file: a length byte and that many bytes in the system's 8-bit
// code page. Every "." and "," becomes the locale's decimal separator before writing
// and again after reading, so "0.4" written here reads as "0,4" where the comma is the
// separator (font names go through the same replacement).
#include <QByteArray>
#include <QString>

namespace kelvane {

// The bytes stored for text (without the length byte); a character the code page
// cannot hold becomes "?".
QByteArray fileTextBytes(const QString& text);

// The text that stored bytes stand for.
QString textFromFileBytes(const QByteArray& bytes);

} // namespace kelvane
