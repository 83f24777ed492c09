// Property lists of one dictionary of strings.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace themegen {

// A property list of one dictionary of strings, entries in the given order.
std::string plist(const std::vector<std::pair<std::string, std::string>>& entries);

}  // namespace themegen
