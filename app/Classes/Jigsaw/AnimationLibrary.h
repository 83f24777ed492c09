#pragma once
// The library of ready-made tween chains beside the jigsaw's pop: fifteen
// numbered shakes ("shake1" .. "shake15"), a head-shake ("shake_no"), a nod
// ("panYes"), the aliases "shake_correct" (shake1) and "shake_incorrect"
// (shake2), thirty moves named after vehicles ("airplane1" .. "ufo2", the
// hyphenated ones by their full names) and a plain move (animate_to). No
// screen plays them; they stand ready for any animated object.
//
//   AnimationLibrary::play(rt, "shake2", figure);        // guarded: refused while one runs
//   AnimationLibrary::play(rt, "police1", figure, 500);  // starts regardless, after 500 ms
//   AnimationLibrary::animate_to(rt, figure, 1000, 100, 200);
//
// Every chain brings the object back as it found it at the call: its
// position, its own rotation and its own scale (an object shown at half size
// stays at half size), a mirrored scale turned back, corner offsets at 0 and
// no blur; only the squashes that move the vertical anchor to the bottom edge
// at the call ("schoolbus1", "tractor2", "train2") leave it there, with the
// former anchor in the guard's `ay` and the object where it was. The shakes, "car1", "car2" and
// "taxi1" are refused while the guard is set; the other vehicles start regardless. The guard clears
// when the last chain running on the object ends. A chain that the tween engine cancels puts the
// object back where it started and releases the guard.
//
// Corner offsets move only on an image ("schoolbus2", "submarine2"), the blur
// only on an effect group ("ufo2", an AnimatedEffectGroup); on anything else
// those parts of the chain are left out and the rest plays.

#include <memory>
#include <string_view>
#include <vector>

#include "app/Classes/Jigsaw/AnimationChain.h"
#include "app/Classes/Jigsaw/Animations.h"
#include "engine/core/Runtime.h"
#include "engine/render/EffectGroup.h"

namespace app::jigsaw {

// An effect group the library can animate, blur and all.
class AnimatedEffectGroup : public engine::EffectGroup, public Animated {};

class AnimationLibrary {
 public:
  // After this wait animate_to starts its move.
  static constexpr double kMoveWaitMs = 250;

  // Every member's name (animate_to aside).
  static const std::vector<std::string_view>& names();
  static bool has(std::string_view name);
  // Whether the member is refused while the guard is set.
  static bool isGuarded(std::string_view name);

  // Plays the named member on the object after `delay` ms; an unknown name
  // plays nothing (a console line).
  template <Animatable T>
  static void play(engine::Runtime& rt, std::string_view name, const std::shared_ptr<T>& object,
                   double delay = 0) {
    if (object) playOn(rt, name, {object, object.get()}, delay);
  }
  static void playOn(engine::Runtime& rt, std::string_view name, const AnimationTarget& target,
                     double delay);

  // After 250 ms, moves the object to (x, y) in `time` ms (exponential
  // ease-out). No guard: it runs beside any chain.
  static void animate_to(engine::Runtime& rt, const engine::ObjectPtr& object, double time, float x,
                         float y);
};

// The members' chains, by family; each lays its steps out on the chain.
namespace chains {
using Build = void (*)(Chain&);
struct Member {
  std::string_view name;
  Build build;
  bool guarded;
};
const std::vector<Member>& shakes();
const std::vector<Member>& vehicles();
// The shakes some vehicles borrow.
void shake1(Chain& c);
void shake7(Chain& c);
}  // namespace chains

}  // namespace app::jigsaw
