/*
 * Gives the skeleton tests one atlas and one skeleton, parsed from text held in memory, so that no
 * image is needed. fixtureData makes the atlas first, since the skeleton parser is handed it along
 * with the JSON, and returns shared read-only data that several skeletons may pose. ConsoleLines
 * catches what is logged meanwhile, and near compares points with a tolerance.
 */
#pragma once
// A small skeleton for the runtime's tests: a root bone and an arm 10 units
// to its right, a hand slot on the arm showing a 4 x 2 box centred 5 units
// along it, and a few animations that key each kind of timeline.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Trace.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine::testing {

// On the 64 x 32 page the box covers u 8/64 to 24/64 and v 4/32 to 12/32. Its 16 x 8 pixels differ
// from the 4 x 2 units it has in the skeleton.
inline const char* kAtlasText =
    "fixture.png\n"
    "size: 64, 32\n"
    "box\n"
    "  xy: 8, 4\n"
    "  size: 16, 8\n"
    "dot\n"
    "  xy: 30, 4\n"
    "  size: 4, 4\n";

// The tests rely on these numbers: wave turns the arm 60 degrees a second from -30, lift holds 60
// for a length of 2, and spot names no attachment, so it shows nothing until a test gives it one.
inline const char* kSkeletonJson = R"({
 "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10}],
 "slots": [{"name": "hand", "bone": "arm", "attachment": "box"},
           {"name": "spot", "bone": "root", "color": "ff000080"}],
 "skins": {"default": {"hand": {"box": {"x": 5, "width": 4, "height": 2},
                                "dot": {"width": 1, "height": 1}},
                       "spot": {"dot": {"width": 2, "height": 2}}}},
 "events": {"snd_hi": {}, "tick": {}},
 "animations": {
  "turn": {"bones": {"root": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 10, "y": 0}]},
                     "arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}],
                             "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 2, "y": 2}]}}},
  "step": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0, "curve": "stepped"}, {"time": 1, "angle": 90}],
                             "translate": [{"time": 0, "x": 0, "y": 0, "curve": "stepped"}, {"time": 1, "x": 0, "y": 8}]}},
           "slots": {"hand": {"attachment": [{"time": 0, "name": "box"}, {"time": 0.5, "name": "dot"}, {"time": 0.75, "name": null}]},
                     "spot": {"color": [{"time": 0, "color": "ff000000"}, {"time": 1, "color": "ff0000ff"}]}}},
  "wave": {"bones": {"arm": {"rotate": [{"time": 0, "angle": -30}, {"time": 1, "angle": 30}]}},
           "events": [{"time": 0, "name": "snd_hi"}, {"time": 0.5, "name": "tick"}]},
  "lift": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 60}, {"time": 2, "angle": 60}]}}}
 }
})";

// A texture that is only a size.
struct FakeTexture : Texture {
  // Must agree with the size line in kAtlasText.
  int width() const override { return 64; }
  int height() const override { return 32; }
};

inline std::shared_ptr<const Atlas> fixtureAtlas() {
  std::string error;
  auto atlas = Atlas::parse(kAtlasText, &error);
  EXPECT_TRUE(atlas) << error;
  atlas->loadPages([](const std::string&) { return std::make_shared<FakeTexture>(); }, &error);
  return std::make_shared<const Atlas>(std::move(*atlas));
}

inline std::shared_ptr<const SkeletonData> fixtureData(float scale = 1) {
  std::string error;
  auto atlas = fixtureAtlas();
  auto data = SkeletonData::parse(kSkeletonJson, scale, atlas.get(), &error);
  EXPECT_TRUE(data) << error;
  return data;
}

// Console lines written while it lives.
struct ConsoleLines {
  std::vector<std::string> lines;
  ConsoleLines() {
    // The sink keeps a pointer to this object, so it must stay where it was made while it listens.
    setConsoleSink([this](const std::string& l) { lines.push_back(l); });
  }
  // Clears the sink and restores no earlier one, so two of these must not overlap.
  ~ConsoleLines() { setConsoleSink(nullptr); }
};

// Each coordinate may be off by tol on its own. A NaN fails, since its comparison is false.
inline ::testing::AssertionResult near(Vec2 got, Vec2 want, float tol = 1e-3f) {
  if (std::fabs(got.x - want.x) <= tol && std::fabs(got.y - want.y) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got (" << got.x << ", " << got.y << ") want (" << want.x << ", " << want.y << ")";
}

}  // namespace engine::testing
