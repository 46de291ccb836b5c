/*
 * Installs a Qt message handler that drops one startup warning and forwards every other message to
 * the handler installed before it, or prints it to standard error itself.
 */
#include "platform/qt_message_filter.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>

namespace kelvane {

namespace {

QtMessageHandler previousHandler = nullptr;

void filterMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    if (previousHandler)
        previousHandler(type, context, text);
    else // Qt's own printing, as without a handler
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

} // namespace

void dropRuntimeDirectoryNotice() {
    // Call once: a second call would save this filter as its own previous handler, and every
    // message would recurse without end.
    previousHandler = qInstallMessageHandler(filterMessage);
}

} // namespace kelvane
