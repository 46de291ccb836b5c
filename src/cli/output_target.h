#pragma once
// The checks every command makes of its output before it starts the work, so that a
// target it must not write (a folder, a link, one of its own inputs) is refused at once
// instead of after the drawing.
#include <QString>
#include <QStringList>

namespace kelvane {

// Throws FileError with the reason when path cannot take the output (output_file.h).
void checkOutputTarget(const QString& path, const QStringList& inputs);

} // namespace kelvane
