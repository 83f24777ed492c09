// The whole theme: every folder's activity, the generation run, the check of
// a generated tree and the overview sheets.
#pragma once

#include <string>
#include <vector>

#include "themegen/common/activity.h"

namespace themegen {

// Every folder, in the order of themegen/activities.inc.
const std::vector<Activity>& activities();
// Every sheet of the theme, of all folders.
std::vector<const SheetSpec*> all_sheets();

// Generates every asset into `out`, on `jobs` workers; false when a task failed.
bool generate_theme(const std::string& out, unsigned jobs, bool verbose);

// One line per problem; empty when the tree is complete and right.
std::vector<std::string> validate_theme(const std::string& root);

// Draws every folder's overview sheets into `dir`.
bool write_contact_sheets(const std::string& dir);

}  // namespace themegen
