#pragma once
// The older start-up, which the app does not run (the desktop launcher's
// `--start old` does). It is the start-up of main.h with these differences:
// five grids from "3x2" to "5x4" ("3x2" when none is stored; the stored
// `selected_size` is a grid's label, as the current start-up reads it), only
// the first thirteen common sounds ("break" to "circle-come"), the
// advertising facade used without its `init` (the usage logger is still
// initialised), and the cheers read from the language path as settled at
// start (a stored path included) rather than from the language's own folder.

#include <memory>
#include <vector>

#include "app/main.h"

namespace app {

inline constexpr size_t kOlderStartupSounds = 13;

std::unique_ptr<AppContext> start_old(Platform& platform);

}  // namespace app
