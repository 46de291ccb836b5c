#pragma once
// Loading the program's modules (app/module_entries.h) when one of their parts runs.
#include "app/module_entries.h"

namespace kelvane {

// The address of entry's symbol in its module, loaded on first use from beside the
// program (the build tree) or from the modules' folder of an installed program. Throws
// KelvaneError naming the module and the loader's reason when it cannot be loaded.
void* moduleSymbol(const ModuleEntry& entry);

// The window session (kelvane_window_main) through the window module. Without the module
// it prints the reason and returns the exit code of a command that could not run.
int runWindowModule(int& argc, char** argv);

} // namespace kelvane
