#pragma once
// The resource folder and what is loaded from it: images (with the variant
// for the content scale), sprite sheets and masks, each loaded once and kept.
//
// Variants: at a content scale of 1.3 or more an image "a/b.png" is taken
// from "a/b-hd.png", at 1.7 or more from "a/b-ipadhd.png", when that file
// exists; otherwise the next lower one that exists. A "-hd" image has twice
// the plain image's pixels a side, an "-ipadhd" image four times. A variant
// that is there but cannot be read is passed over like a missing one, after
// a console line naming it.

#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/SdlTexture.h"
#include "engine/render/SpriteSheet.h"

namespace engine {

class Resources {
 public:
  static constexpr float kHdScale = 1.3f;
  static constexpr float kIpadHdScale = 1.7f;
  static constexpr size_t kRecentBytes = 24u << 20;

  explicit Resources(std::string root = {}, float contentScale = 1);

  const std::string& root() const { return root_; }
  void setRoot(std::string root);
  float contentScale() const { return contentScale_; }
  void setContentScale(float s) { contentScale_ = s; }

  // A path inside the resource folder (absolute paths stay as they are).
  std::string resolve(const std::string& path) const;
  bool exists(const std::string& path) const;

  // "a/b.png" with "-hd" gives "a/b-hd.png".
  static std::string withSuffix(const std::string& path, const std::string& suffix);
  struct Choice {
    std::string file;  // resolved, empty when no variant exists
    float pixelsPerUnit = 1;
  };
  // The file to load for an image at the current content scale.
  Choice choose(const std::string& path) const;
  // Every variant there is for the scale, the one to load first.
  std::vector<Choice> variants(const std::string& path) const;

  // The image's texture (nullptr, after one console line, when it is missing
  // or unreadable). Loaded once per file chosen and shared while anything
  // holds it. Images nobody shows any more stay for a while, the most recently
  // used first, up to kRecentBytes of pixels; beyond that they are freed and
  // loaded again when next asked for, so memory follows the screens shown.
  TexturePtr texture(const std::string& path);
  // The sheet of an image and the descriptor beside it. A missing or corrupt
  // descriptor or image gives a console line and an empty sheet (no frames).
  SheetPtr sheet(const std::string& imagePath);

  // Forgets what is kept of an image file that has been written anew (or
  // could not be read), so that the next request reads it again. Textures
  // already handed out stay as they are.
  void forget(const std::string& path);
  void clear();

  // The pixel bytes of the images loaded and still held (by a screen, or in
  // the recent list).
  size_t textureBytes() const;

 private:
  std::string root_;
  float contentScale_ = 1;
  std::map<std::string, std::weak_ptr<SdlTexture>> textures_;
  std::map<std::string, std::weak_ptr<SpriteSheet>> sheets_;
  std::set<std::string> missing_;     // reported once
  std::set<std::string> unreadable_;  // variants passed over, reported once
  std::list<TexturePtr> recent_;      // most recently used first
  size_t recentBytes_ = 0;
  void keepRecent(const TexturePtr& tex);
};

}  // namespace engine
