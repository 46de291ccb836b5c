/*
 * Throws FileError with outputRefusal's reason, and an empty reason means the path may be written.
 */
#include "cli/output_target.h"

#include "platform/errors.h"
#include "platform/output_file.h"

namespace kelvane {

void checkOutputTarget(const QString& path, const QStringList& inputs) {
    const QString why = outputRefusal(path, inputs);
    if (!why.isEmpty())
        throw FileError(why);
}

} // namespace kelvane
