#pragma once
// The racing ground: the level's smoothed outline cut into pieces of up to
// ten thousand points, each a textured fill with a stroked edge line that
// carries the static body "ground". Only the first piece and at most two
// more exist at a time: the next one is built when the screen's right edge
// nears the end of the current one, and the current one is dropped again
// when the camera goes back past the one before it. The first piece carries
// an invisible start wall; every piece built going forward an end wall at
// the far end of the track.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Classes/Games/Racing/GroundShapes.h"
#include "app/Classes/Games/Racing/LevelUtils.h"
#include "engine/core/Group.h"
#include "engine/core/Shapes.h"
#include "engine/physics/Body.h"

namespace app {

class AppContext;

// Dispatched on the ground for every piece it builds.
struct PolygonGenerated : engine::Event {
  static constexpr const char* kName = "onPolygonGenerated";
  PolygonGenerated() : engine::Event(kName) {}
  float x = 0, y = 0;        // the fill's left x and bottom y (the piece's first point)
  float xmax = 0, ymax = 0;  // x plus the fill's width, y plus its height
  std::shared_ptr<GroundLine> trace;
};

// One piece of ground, back to front: its edge line, its fill, its wall.
class TrackPiece : public engine::Group {
 public:
  int number = 0;  // from 1
  std::shared_ptr<GroundLine> line;
  std::shared_ptr<TiledFill> fill;
  std::shared_ptr<engine::Rect> wall;  // the start wall, an end wall, or none
  // The fill's left and right x.
  float left() const { return fill->x; }
  float right() const { return fill->x + fill->width(); }
};

class LevelPolygon : public engine::Group {
 public:
  static constexpr float kDensity = 1.6f, kFriction = 0.95f, kBounce = 0.1f;
  static constexpr float kStrokeWidth = 8;
  static constexpr float kTile = 100;
  static constexpr float kWallWidth = 10, kWallHeight = 400;
  static constexpr float kEndWallY = 100;
  // The start wall stands this far left of the point ajust_start is given.
  static constexpr float kStartWallLeft = 250;
  static constexpr float kStartWallRise = 300;  // its bottom centre this far above the given y
  static constexpr const char* kStrokeImage = "stroke.png";
  static constexpr const char* kFillImage = "Road/River/base.png";

  // `folder` is the racing asset folder ("Assets/Pelmo/Games/Racing/");
  // `points` the smoothed outline, whose first point is the bottom-left
  // corner; `levelHeight` is kept but not used. Builds piece 1 with the start
  // wall (its "onPolygonGenerated" goes out before anyone can listen).
  static std::shared_ptr<LevelPolygon> construct(AppContext& ctx, const std::string& folder,
                                                 LevelUtils::Points points, double levelHeight);
  LevelPolygon(AppContext& ctx, std::string folder);

  // Builds and drops pieces for the track group's new x.
  void update(float stageX);
  // The first and last x of the outline.
  std::pair<float, float> getBounds() const { return bounds_; }
  // Places the start wall by its bottom centre at (x - kStartWallLeft,
  // y - kStartWallRise): the track gives the start flag's right edge and top,
  // so the wall hangs above the rise behind the start, which holds a
  // reversing car.
  void ajust_start(float x, float y);

  // State, for the track and tests.
  int current() const { return c_; }
  size_t pieceCount() const { return outlines_.size(); }
  const std::vector<LevelUtils::Points>& outlines() const { return outlines_; }
  // The pieces that exist, in the order they stand in the group.
  std::vector<std::shared_ptr<TrackPiece>> pieces() const;
  const std::shared_ptr<TrackPiece>& firstPiece() const { return first_; }
  const std::shared_ptr<TrackPiece>& currentPiece() const { return current_; }
  const std::shared_ptr<TrackPiece>& previousPiece() const { return previous_; }
  const std::shared_ptr<engine::Rect>& startWall() const { return startWall_; }
  double levelHeight() const { return levelHeight_; }
  float screenWidth() const { return screenWidth_; }

 private:
  enum class Wall { Start, End, None };
  std::shared_ptr<TrackPiece> build(int k, Wall wall);

  AppContext& ctx_;
  std::string folder_;
  std::vector<LevelUtils::Points> outlines_;
  std::pair<float, float> bounds_{0, 0};
  double levelHeight_ = 0;
  float screenWidth_ = 0;
  int c_ = 1;
  std::shared_ptr<TrackPiece> first_, current_, previous_;
  std::shared_ptr<engine::Rect> startWall_;
};

}  // namespace app
