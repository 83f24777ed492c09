#pragma once
// The jigsaw picture: composed from its layers ("<name>_bg.jpg", the figure
// "<name>.png" at its place and the optional top layer "<name>_top.png", in
// "Assets/<theme>/Jigsaw/Puzzles/"), rendered at a size into one texture, and
// the end picture shown when a jigsaw is finished.
//
// The render cache: a render asked for with caching is written to
// "<theme>_<name>.png" in the temporary folder, atomically through the
// engine's files, and later cached requests (in this visit, later visits and
// later runs) show that file instead of rendering. The file is trusted only
// when its name is a plain file name and it reads back at the pixel size the
// request would render; otherwise the picture is rendered (and cached) again,
// so a truncated or foreign file never shows a blank board. On screens of
// the "-ipadhd" set the file holds the render at half the screen's resolution.

#include <memory>
#include <optional>
#include <string>

#include "app/Classes/Jigsaw/Animations.h"
#include "app/Classes/Util/SceneParams.h"
#include "engine/core/Group.h"
#include "engine/render/Snapshot.h"

namespace app {
class AppContext;
}

namespace app::jigsaw {

// A tap on the finished picture's figure, dispatched on the picture.
struct ItemTouched : engine::Event {
  static constexpr const char* kName = "onItemTouched";
  ItemTouched() : engine::Event(kName) {}
};

// The end picture: the panel's shape filled with the background, and the
// figure over it, which swells when tapped.
class FinalImage : public engine::Group {
 public:
  explicit FinalImage(AppContext& ctx) : ctx_(ctx) {}
  // The figure swells once (refused while it still swells).
  void shake();
  // Stops the figure's touch handling; the owner removes the group after.
  void clean();

  std::shared_ptr<engine::Snapshot> canvas;
  std::shared_ptr<AnimatedImage> figure;

 private:
  friend class PuzzleImage;
  AppContext& ctx_;
  engine::ListenerId touch_ = 0;
};

class PuzzleImage {
 public:
  static constexpr float kWidth = 1024, kHeight = 768;  // the picture's own size
  static constexpr const char* kEndPanel = "Assets/jigsaw/panel-end.png";

  static std::string folder(const std::string& theme);  // "Assets/<theme>/Jigsaw/Puzzles/"
  static std::string background(const std::string& theme, const JigsawEntry& entry);
  static std::string thumbnail(const std::string& theme, const JigsawEntry& entry);
  // "<theme>_<name>.png", or nothing when theme or name is not a plain name
  // (letters, digits, "_" and "-").
  static std::optional<std::string> cacheFileName(const std::string& theme,
                                                  const JigsawEntry& entry);

  // The picture's layers at their places in its 1024 x 768 units.
  static std::shared_ptr<engine::Group> construct(AppContext& ctx, const std::string& theme,
                                                  const JigsawEntry& entry);
  // The whole picture at w x h, anchored at its top-left corner: the cached
  // file when cache is on and the file holds a good render, else a render.
  static engine::ObjectPtr constructAsSnapShot(AppContext& ctx, const std::string& theme,
                                               const JigsawEntry& entry, float w, float h,
                                               bool cache);
  static std::shared_ptr<FinalImage> constructFinalImage(AppContext& ctx, const std::string& theme,
                                                         const JigsawEntry& entry, float w,
                                                         float h);

  // The pixels per unit of a cached render on this screen.
  static float cacheScale(const AppContext& ctx);
};

}  // namespace app::jigsaw
