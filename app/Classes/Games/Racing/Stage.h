#pragma once
// The race track of one level, built from the parallax file (the far
// background layers every level shares) and the level file (the level's own
// image layers, its coins, big coin, start and end flags, obstacles and
// sensor zones, and the polygon text of its ground). Coins, flags, obstacles
// and sensors become static bodies named for the car's contact handling; the
// ground is a LevelPolygon. The race scrolls the track with moveTo, which
// also moves the background layers at their parallax rates and lets the
// ground build and drop its pieces.
//
// Track coordinates are content units, x to the right, y downwards; the
// numbers of both files are used as they stand.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Assets/PhysicsShapeData.h"
#include "app/Classes/Games/Racing/LevelPolygon.h"
#include "engine/core/Group.h"
#include "engine/core/Shapes.h"
#include "engine/data/Value.h"
#include "engine/render/Image.h"

namespace app {

class AppContext;

// An obstacle of the level: `name` is "obsticle", `oname` its kind ("o1" ..).
class Obsticle : public engine::Image {
 public:
  using engine::Image::Image;
  std::string oname;
};

class Stage : public engine::Group {
 public:
  static constexpr const char* kFolder = "Assets/Pelmo/Games/Racing/";
  static constexpr const char* kParallaxFile = "Assets/Pelmo/Games/Racing/Levels/paralax.json";
  static constexpr const char* kHillsImage = "Assets/Pelmo/Games/Racing/Road/River/Pattern.png";
  static constexpr const char* kEndingImage = "Assets/Pelmo/Games/Racing/Ending.png";
  static constexpr float kHillsWidth = 20000, kHillsHeight = 512, kHillsY = 150, kHillsTile = 512;
  static constexpr float kEndSensorWidth = 30, kEndSensorHeight = 1000;
  static constexpr float kEndingWidth = 116.5f, kEndingHeight = 136.5f;
  static constexpr float kStartInset =
      10;  // the start point lies this far left of the flag's right
  static constexpr float kBackgroundRise = 150;  // the background layers stand this much higher
  // The layers that move at their own rate, and their rates.
  struct Parallax {
    const char* layer;
    float xRate, yRate;
  };
  static constexpr Parallax kParallax[] = {
      {"clouds", 1.05f, 0.95f}, {"hills", 1.1f, 0.93f}, {"pattern", 1.25f, 0.9f}};

  // "Assets/Pelmo/Games/Racing/Levels/<level>.json".
  static std::string levelFile(int level);
  // Reads both files and builds the track.
  static std::shared_ptr<Stage> construct(AppContext& ctx, int level);
  // The track of decoded files (nothing stands for a file that could not be read).
  static std::shared_ptr<Stage> build(AppContext& ctx, const engine::Value& parallax,
                                      const engine::Value& level);
  explicit Stage(AppContext& ctx);

  // Scrolls the track to (x, y), the background layers at their rates.
  void moveTo(float x, float y);
  engine::Vec2 getXY() const { return {x, y}; }
  int getCoinsCount() const { return coins_; }
  engine::Vec2 getStartPoint() const { return start_; }
  std::pair<float, float> getBounds() const;

  // A layer's group by name (nothing when the files have no such layer).
  engine::Group* layer(const std::string& name) const;

  std::shared_ptr<LevelPolygon> poly_layer;
  std::shared_ptr<engine::Group> fobsticles;  // the front obstacle layer
  std::shared_ptr<engine::Rect> endSensor;    // the tall invisible sensor at the end flag
  std::shared_ptr<engine::Image> ending;      // the finish picture
  // The race's camera memory.
  std::optional<float> lastX, lastY, lastScale;

 private:
  void makeLayer(const std::string& name, const engine::Value& elements);
  void initCoins();

  AppContext& ctx_;
  ShapeTable obstacles_;
  std::map<std::string, std::shared_ptr<engine::Group>> layers_;
  engine::Vec2 start_{150, 300};
  int coins_ = 0;
  // Where the track and the background layers stood at first.
  float initialY_ = 0;
  std::map<std::string, engine::Vec2> initial_;
};

}  // namespace app
