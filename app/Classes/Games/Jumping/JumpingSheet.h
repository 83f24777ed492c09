#pragma once
// The jumping sheet "Jumping", which every figure of the stepping-stone game
// draws from, and what the figures share: the game's folder and its tween
// tag. The sheet is the game's module memory: read when a figure first asks
// for it and dropped when the game is cleaned up (Jumping::clean), so the
// next game reads its descriptor afresh, without the sequences the dino and
// the splash wrote into it.

#include "app/AppContext.h"
#include "app/Assets/Interface/SpriteSheetData.h"

namespace app::jumping {

inline constexpr const char* kTag = "jumping";
inline constexpr const char* kFolder = "Assets/Pelmo/Games/Jumping/";
inline constexpr const char* kSheetImage = "Assets/Pelmo/Games/Jumping/Jumping.png";

struct JumpingSheet {
  explicit JumpingSheet(AppContext& ctx)
      : sheet(sheetModule(ctx.platform.resources, kSheetImage)) {}
  SheetModule sheet;

  static SheetModule& of(AppContext& ctx) { return ctx.modules.of<JumpingSheet>().sheet; }
};

}  // namespace app::jumping
