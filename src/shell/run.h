#pragma once

#include "shell/context/assets.h"

namespace ostrel {

/// Runs the program until its last window closes, and returns its exit status.
int run(char* program_name, const EmbeddedAssets& assets);

} // namespace ostrel
