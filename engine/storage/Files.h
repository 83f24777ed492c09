#pragma once
// The app's folders and the file operations it needs. App code names files by
// a path relative to one of the roots; a path that is absolute or climbs out
// of its root with ".." is refused with a console line.
//   Resources  the read-only folder of the app's assets
//   Data       the user's data folder (preferences), made when missing
//   Temporary  a private folder for copies and cached renders, with owner-only
//              rights: "tmp" under the data folder, kept across runs; without
//              a data folder, a fresh folder made with mkdtemp and removed again
//              when this object goes

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
 public:
  enum class Root { Resources, Data, Temporary };

  Files(std::filesystem::path resources, std::filesystem::path data);
  ~Files();
  Files(const Files&) = delete;
  Files& operator=(const Files&) = delete;

  const std::filesystem::path& root(Root r) const;
  // The full path of a file under a root, or nothing when the path is refused.
  std::optional<std::filesystem::path> path(Root r, std::string_view relative) const;

  bool exists(Root r, std::string_view relative) const;
  // The whole file, or nothing (with a console line) when it cannot be read.
  std::optional<std::string> read(Root r, std::string_view relative) const;
  // Atomic writes and copies; the resource folder is never written.
  bool write(Root r, std::string_view relative, std::string_view bytes) const;
  bool copy(Root from, std::string_view source, Root to, std::string_view destination) const;
  // Makes a folder and its parents (owner-only rights for new ones).
  bool makeFolders(Root r, std::string_view relative) const;

 private:
  std::optional<std::filesystem::path> writable(Root r, std::string_view relative) const;

  std::filesystem::path resources_;
  std::filesystem::path data_;
  std::filesystem::path temporary_;
  bool ownsTemporary_ = false;  // made with mkdtemp: removed in the destructor
};

// Makes `folder` if missing and makes sure it is a real folder of this user
// with owner-only rights. False (with a console line) when it cannot be.
bool makePrivateFolder(const std::filesystem::path& folder);

}  // namespace engine
