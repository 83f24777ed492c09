#pragma once
// The jumping dino: a group holding one sprite of the jumping sheet, scaled
// 1.25 and centred on the group's origin (so the group is 113.75 x 93.75).
// It never moves sideways: a hop lifts the sprite inside the group and
// brings it down again while the row moves under it. At the top of each hop
// it dispatches "onLanded", the moment the game decides where it came down.
//
// The sequences, written into the sheet when a dino is made, take two dino
// frames in turn, one pair after another: "jump" is ("dino1", "dino2") five
// times and then "dino1"; "single-jump" is ("dino1", "dino2") three times and
// then "dino1" three times. Each lasts the jump time less 200 ms, played once.

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Group.h"
#include "engine/render/Sprite.h"

namespace app {
class AppContext;
}

namespace app::jumping {

struct Landed : engine::Event {
  static constexpr const char* kName = "onLanded";
  Landed() : engine::Event(kName) {}
};

class Pony : public engine::Group {
 public:
  static constexpr float kScale = 1.25f;
  static constexpr float kLongHeight = 50, kShortHeight = 25;
  static constexpr double kSequenceShortfallMs = 200;

  static std::shared_ptr<Pony> construct(AppContext& ctx, double jumpTime);
  // Writes "jump" and "single-jump" into the sheet (replacing what it held).
  static void injectSpriteData(AppContext& ctx, double jumpTime);

  Pony(AppContext& ctx, double jumpTime) : ctx_(ctx), jumpTime_(jumpTime) {}

  // Two fields: up 50 in half the jump time, "onLanded", down again in the
  // other half. One field: up 25 and down in a quarter each. Nothing while a
  // hop is under way.
  void jumpLong();
  void jumpShort();
  bool canJump() const { return readyToJump_; }
  // Four dancing hops with a tilt of its own drawing, and the sound "happy".
  void happy();

  const std::shared_ptr<engine::Sprite>& sprite() const { return sprite_; }

 private:
  void hop(const char* sequence, const char* sound, float height, double halfMs);

  AppContext& ctx_;
  double jumpTime_;
  std::shared_ptr<engine::Sprite> sprite_;
  bool readyToJump_ = true;
};

}  // namespace app::jumping
