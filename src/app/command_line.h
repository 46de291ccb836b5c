#pragma once
// The headless commands: kelvane render / info / check / --help.
#include <QStringList>

namespace kelvane {

// True when args (without the program name) ask for a headless command.
bool isCommandLineRequest(const QStringList& args);

// Runs the command; returns the process exit code. Messages go to stdout / stderr.
int runCommandLine(const QStringList& args);

} // namespace kelvane
