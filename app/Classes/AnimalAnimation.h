#pragma once
// The celebrating mascot: built with a kind, it draws one of the kind's
// rows (an animation and how many times it plays) and waits out of sight,
// its feet 255 units below the bottom edge of the screen. startPuzzleAnimation
// raises it, plays the row, holds the last pose for a second, lowers it out
// of sight again and then dispatches "onAnimationSeqFinished", once per call.
// A mascot whose skeleton cannot be read rises, holds and sinks all the same,
// so the sequence ends as if it had performed.
//
// Given the screen's scope, it ends with the screen: the scope's end cleans
// it (its tweens, its listener, its per-frame step and its voice).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Classes/AnimalCharacter.h"
#include "engine/core/Scope.h"
#include "engine/core/Tweens.h"

namespace app {

struct AnimationSeqFinished : engine::Event {
  static constexpr const char* kName = "onAnimationSeqFinished";
  AnimationSeqFinished() : engine::Event(kName) {}
};

class AnimalAnimation : public AnimalCharacter {
 public:
  static constexpr float kX = 100;
  static constexpr float kBelow = 255;  // how far below the screen it waits
  static constexpr double kRiseMs = 750, kHoldMs = 1000, kSinkMs = 500;

  struct Row {
    std::string aname;
    int acount = 1;
  };
  // The kinds and their rows.
  static const std::map<std::string, std::vector<Row>>& kinds();

  // Builds the mascot into `parent` and prepares it; an unknown kind takes
  // the "puzzle" rows (after a console line).
  static std::shared_ptr<AnimalAnimation> construct(AppContext& ctx, engine::Group& parent,
                                                    const std::string& kind,
                                                    engine::Scope* scope = nullptr);

  AnimalAnimation(AppContext& ctx, Row row);

  void animateAnimal();
  void startPuzzleAnimation();
  void clean() override;

  const Row& row() const { return row_; }

 private:
  void arrived();
  float bottom() const;

  Row row_;
  engine::TweenId tween_ = 0;
  engine::ListenerId ended_ = 0;
};

}  // namespace app
