#pragma once
// The content configuration: the canvas every screen lays out against, the
// screen-shape globals, the palette, the theme key and the picture-sound picker.
// Computed once at start, before anything else of the app.

#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Easing.h"
#include "engine/core/Random.h"
#include "engine/core/Tweens.h"

namespace app {

struct ContentConfig {
  double aspectRatio = 0;   // long side over short side, rounded down to one decimal
  std::string aspect;       // "wi" above 1.5, else "sq"
  float contentWidth = 0;   // the canvas's long side
  float contentHeight = 0;  // the canvas's short side
};

// The canvas for a screen of the given pixel size (either orientation).
ContentConfig computeContent(int pixelWidth, int pixelHeight);

inline constexpr float globalScale = 1.25f;
inline constexpr std::array<std::string_view, 10> colors = {"8229b0", "00d000", "d70000", "f13bd6",
                                                            "05bdd8", "1515e0", "e1e10f", "f56606",
                                                            "5f3408", "040404"};
inline constexpr std::string_view current_teheme = "Pelmo";
inline constexpr std::string_view first_file = "pufferfish.mp3";
// Image variants: "-hd" from a content scale of 1.3, "-ipadhd" from 1.7.
inline constexpr double hdScale = 1.3, ipadhdScale = 1.7;
inline constexpr int fps = 60;

// A picture id or slide as the callers pass it: text and numbers never match
// each other ("1" is not 1).
using SoundId = std::variant<std::monostate, std::string, double>;

// The recorded clip key of a picture ("d3", "d13a", "rand7", ...) for the kinds
// "puzzle", "memory", "shadow" and "jigsaw"; any other kind gets a random clip.
std::string get_dino_sound(engine::Random& random, const SoundId& id, std::string_view kind,
                           const SoundId& slide = {});

// Tweens an object's fill (or text) colour from one colour to another.
engine::TweenId fromtocolor(engine::Tweens& tweens, const engine::ObjectPtr& object,
                            engine::Color from = {1, 1, 1, 1}, engine::Color to = {0, 0, 0, 1},
                            double time = 1000, double delay = 0,
                            engine::easing::Curve easing = engine::easing::linear);

}  // namespace app
