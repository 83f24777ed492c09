// Checks a generated tree against the manifest: every file there, every
// fixed rectangle and size exact, every layout rule holding.
#pragma once

#include <string>
#include <vector>

namespace themegen {

// One line per problem; empty when the tree is complete and right.
std::vector<std::string> validate_theme(const std::string& root);

// The pixel size of a PNG file (from its header); false when it is not a PNG.
bool png_size(const std::string& bytes, int* width, int* height);
// Chunk types of a PNG file, in order.
std::vector<std::string> png_chunks(const std::string& bytes);

}  // namespace themegen
