#pragma once
// The exit codes of the commands: 0 done or nothing found, 1 something found (check,
// check-art, fit, verify), 2 the command could not run (an unreadable file, a bad
// option), so that a script can tell a finding from a failure.
#include "platform/errors.h"

#include <QTextStream>

namespace kelvane {

constexpr int kExitNothingFound = 0;
constexpr int kExitFound = 1;
constexpr int kExitCannotRun = 2;

// Runs body; an error it throws is reported on err and ends the command with
// kExitCannotRun.
template <typename Body> int runFinding(QTextStream& err, Body body) {
    try {
        return body();
    } catch (const KelvaneError& e) {
        err << "kelvane: " << e.message() << "\n";
        err.flush();
        return kExitCannotRun;
    }
}

} // namespace kelvane
