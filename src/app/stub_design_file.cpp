// TEMPORARY: replaced by the parameter file reader.
#include "app/design_loading.h"
#include "platform/errors.h"
namespace kelvane {
// Every call throws KelvaneError with path in its message and leaves the document as it was.
void loadDesignFile(SealDocument&, const QString& path) {
    throw KelvaneError(
        QStringLiteral("%1: reading parameter files is not available yet").arg(path));
}
} // namespace kelvane
#include <QTextStream>
namespace kelvane {
// Both commands ignore their arguments and output stream, write one line to err and return exit
// status 1.
int runInfoCommand(const QStringList&, QTextStream&, QTextStream& err) {
    err << "kelvane: info is not available yet\n";
    return 1;
}
int runCheckCommand(const QStringList&, QTextStream&, QTextStream& err) {
    err << "kelvane: check is not available yet\n";
    return 1;
}
} // namespace kelvane
