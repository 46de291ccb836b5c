#pragma once
// Qt's own notices on standard error that say nothing to a user of the command line.
namespace kelvane {

// Drops Qt's "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to ..." (printed
// wherever that variable is unset: cron, containers, root shells) and passes every
// other message on to the handler that was installed before.
void dropRuntimeDirectoryNotice();

} // namespace kelvane
