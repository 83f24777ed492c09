// The washing game's theme: the spots taken from a picture lie on it and
// the check of the spot table reports every point off its figure and every
// short record; an MP3 loop says exactly how long it is, so decoders play it
// without a gap, and names no encoder.
#include <gtest/gtest.h>

#include <cmath>

#include "themegen/cleaning/cleaning.h"
#include "themegen/common/checker.h"
#include "themegen/common/sound_files.h"

namespace themegen::cleaning {
namespace {

// A picture whose figure is a ring (a thick one) and a thin stalk below it.
Alpha ring() {
  Alpha a;
  a.width = 300;
  a.height = 260;
  a.a.resize(static_cast<size_t>(a.width * a.height));
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const double d = std::hypot(x - 150, y - 110);
      const bool on = (d > 40 && d < 100) || (std::abs(x - 150) < 4 && y > 210 && y < 250);
      a.a[static_cast<size_t>(y * a.width + x)] = on ? 255 : 0;
    }
  }
  return a;
}

nlohmann::json record(const PictureSpots& s) {
  auto list = [](const std::vector<Spot>& v) {
    nlohmann::json a = nlohmann::json::array();
    for (const Spot& p : v) a.push_back({{"x", p.x}, {"y", p.y}});
    return a;
  };
  return {{"stains", list(s.stains)}, {"leafs", list(s.leafs)}};
}

TEST(ThemeCleaning, SpotsLieWellInsideTheFigureAndSpreadOverIt) {
  const Alpha a = ring();
  const PictureSpots s = spots_from_alpha(a);
  ASSERT_EQ(s.stains.size(), static_cast<size_t>(kStainPoints));
  ASSERT_EQ(s.leafs.size(), static_cast<size_t>(kLeafPoints));
  EXPECT_TRUE(spot_problems("ring", record(s), a).empty());
  // Every point lies on the ring, away from its edges, none in the hole.
  int left = 0, right = 0;
  for (const auto* list : {&s.stains, &s.leafs}) {
    for (const Spot& p : *list) {
      const double d = std::hypot(spot_px(a, p.x) - 150, spot_py(a, p.y) - 110);
      EXPECT_GT(d, 40 + 3) << p.x << ", " << p.y;
      EXPECT_LT(d, 100 - 3) << p.x << ", " << p.y;
      (p.x < 0 ? left : right) += 1;
    }
  }
  EXPECT_GT(left, 10);
  EXPECT_GT(right, 10);
}

TEST(ThemeCleaning, TheSpotCheckReportsPointsOffTheFigureAndShortRecords) {
  const Alpha a = ring();
  nlohmann::json good = record(spots_from_alpha(a));
  struct Case {
    const char* what;
    std::function<void(nlohmann::json&)> spoil;
    const char* reported;
  };
  const Case cases[] = {
      {"a stain in the hole",
       [](nlohmann::json& r) {
         r["stains"][0] = {{"x", 0}, {"y", -22}};
       },
       "stains point (0, -22) is off the figure"},
      {"a leaf beyond the picture",
       [](nlohmann::json& r) {
         r["leafs"][3] = {{"x", 200}, {"y", 0}};
       },
       "leafs point (200, 0) is off the figure"},
      {"seven stains",
       [](nlohmann::json& r) {
         auto& a = r["stains"];
         a.erase(a.begin() + 7, a.end());
       },
       "fewer than 8 stains"},
      {"no leaves", [](nlohmann::json& r) { r.erase("leafs"); }, "fewer than 15 leafs"},
      {"a point in halves",
       [](nlohmann::json& r) {
         r["leafs"][0] = {{"x", 1.5}, {"y", 0}};
       },
       "whole numbers"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    nlohmann::json r = good;
    c.spoil(r);
    const auto problems = spot_problems("07", r, a);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(c.reported), std::string::npos) << problems[0];
  }
}

TEST(ThemeCleaning, AnMp3LoopSaysItsExactLengthAndNamesNoEncoder) {
  ScratchDir scratch;
  for (size_t n : {22050u, 12345u}) {
    SCOPED_TRACE(n);
    Samples s(n);
    for (size_t i = 0; i < n; ++i) s[i] = 0.5f * static_cast<float>(std::sin(i * 0.05));
    const std::string loop = encode_mp3_loop(s, kEffectRate, 64, scratch);
    const auto length = mp3_length(loop);
    ASSERT_TRUE(length);
    EXPECT_EQ(length->samples(), static_cast<long>(n)) << "no silence before or after";
    EXPECT_TRUE(length->crc_ok);
    EXPECT_EQ(loop.find("LAME"), std::string::npos);
    EXPECT_FALSE(mp3_length(encode_mp3(s, kEffectRate, 64, scratch))) << "plain ones carry none";
    write_file(scratch.path(), "loop.mp3", loop);
    write_file(scratch.path(), "plain.mp3", encode_mp3(s, kEffectRate, 64, scratch));
    Checker c(scratch.path().string());
    c.mp3_loop("loop.mp3");
    c.mp3("plain.mp3");
    EXPECT_TRUE(c.problems.empty()) << c.problems.front();
    c.mp3_loop("plain.mp3");
    c.mp3("loop.mp3");
    ASSERT_EQ(c.problems.size(), 2u);
    EXPECT_NE(c.problems[0].find("without a length frame"), std::string::npos);
    EXPECT_NE(c.problems[1].find("Info"), std::string::npos);
  }
}

}  // namespace
}  // namespace themegen::cleaning
