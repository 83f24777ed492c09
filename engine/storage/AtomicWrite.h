#pragma once
// Writing a file so that a crash at any moment leaves either the old content
// or the new one, never a mix: the bytes go to a temporary file in the same
// folder, are flushed to the disk, and only then renamed over the target.

#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

// A test seam: called with the temporary file once it is complete and synced,
// just before the rename. Answering false stops there, as a crash would: the
// target keeps its old content and the temporary file stays behind.
using BeforeRename = std::function<bool(const std::filesystem::path& temporary)>;

// Writes `bytes` to `file` atomically (the file gets owner-only rights).
// A failure writes a console line naming the file and answers false.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         const BeforeRename& beforeRename = {});
// The same, for a thread that may not write console lines: the line that the
// failure would write goes to `failure` instead (left as it is on success, and
// on a stop by the hook).
bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         const BeforeRename& beforeRename, std::string& failure);

// The name prefix of the temporary files made for `file` (".<name>.tmp-"),
// so that an owner can clear what an interrupted write left behind.
std::string temporaryPrefix(const std::filesystem::path& file);

}  // namespace engine
