// The whole generation run and the overview sheets.
#pragma once

#include <string>

namespace themegen {

// Generates every asset into `out`, on `jobs` workers; false when a task failed.
bool generate_theme(const std::string& out, unsigned jobs, bool verbose);

// Draws "puzzles.png" (the thirty pictures) and "interface.png" (the
// interface sheets and shell images) into `dir`.
bool write_contact_sheets(const std::string& dir);

}  // namespace themegen
