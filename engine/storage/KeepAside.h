#pragma once
// A stored file that cannot be used is never overwritten: it is renamed aside
// to "<name>.corrupt-N", the first N from 1 to 999 whose name is free, or,
// when every one is taken, to another free name that the system makes. A
// folder is moved aside the same way.

#include <filesystem>
#include <optional>

namespace engine {

// The name the file now has; nothing when it could not be moved (it then
// stays where it is).
std::optional<std::filesystem::path> keepAside(const std::filesystem::path& file);

// A copy of the file under such a name, the file itself left where it is;
// nothing when no copy could be made.
std::optional<std::filesystem::path> copyAside(const std::filesystem::path& file);

}  // namespace engine
