#pragma once
// The privacy notice, shown as a modal overlay above the parents' area: the
// app's "Privacy.txt" in a web view, from a copy "Privacy.htm" in the private
// temporary folder. The copy is made again whenever it differs from the
// resource, atomically (a failed copy leaves no partial file); when it cannot
// be made the notice shows the resource's own file.

#include <filesystem>
#include <string>

#include "app/AppScene.h"
#include "app/Classes/Util/SceneNames.h"
#include "engine/storage/Files.h"

namespace app {

inline constexpr const char* kPrivacySource = "Privacy.txt";
inline constexpr const char* kPrivacyCopy = "Privacy.htm";

// Copies a file between two folders, whole or not at all. False (after one of
// the console lines "writeFileName open error!", "read error!" or
// "write error!", each followed by a line naming the file and what was wrong)
// when the destination cannot be written, the source gives nothing or the
// writing fails; the destination is then left as it was.
bool copyFile(const engine::Files& files, const std::string& source,
              engine::Files::Root sourceFolder, const std::string& destination,
              engine::Files::Root destinationFolder);

// The file the notice shows: the copy in the temporary folder, made again
// when it is missing or its content differs from the resource's; the resource
// itself when the copy cannot be made; nothing when there is no resource or
// it is empty. A resource that is not text is shown as it is, after a
// console line.
std::optional<std::filesystem::path> privacyFile(const engine::Files& files);

class ScenePrivacy : public AppScene {
 public:
  static constexpr const char* kName = scene::privacy;

  using AppScene::AppScene;

  const engine::ObjectPtr& closeMark() const { return close_; }
  const engine::ObjectPtr& layer() const { return layer_; }
  // The notice could not be shown: its line of text, or null.
  const engine::ObjectPtr& failureNote() const { return note_; }

 protected:
  void create(const SceneParams& params) override;
  void enter(const SceneParams& params) override;
  void exit() override;

 private:
  // Takes the notice down: the web view, the overlay.
  static void close(AppContext& c);

  engine::ObjectPtr layer_, close_, note_;
};

}  // namespace app
