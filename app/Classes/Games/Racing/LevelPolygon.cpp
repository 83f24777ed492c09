/*
 * Builds a long track piece by piece, each as a drawn line, a fill and static physics bodies.
 * construct splits the whole outline and builds the first piece; update, given the scroll
 * position, then builds the piece ahead or the one behind and removes the one no longer needed.
 * The number c_ belongs to current_, and previous_ is the piece before it, so the three have to
 * change together. update leaves the first piece standing throughout, so up to three pieces exist
 * at once.
 */
#include "app/Classes/Games/Racing/LevelPolygon.h"

#include <cmath>

#include "app/AppContext.h"
#include "engine/core/Trace.h"

namespace app {

namespace {

using engine::Vec2;

// The start wall's body in its own coordinates (around its middle): the
// hull of the wall's outline, clockwise on the screen.
const std::vector<Vec2> kStartWallHull = {{-37, -210}, {37, -210}, {53, 14}, {-23, 174}};

engine::FixtureDef groundMaterial(engine::FixtureDef f) {
  f.material(LevelPolygon::kDensity, LevelPolygon::kFriction, LevelPolygon::kBounce);
  return f;
}

}  // namespace

LevelPolygon::LevelPolygon(AppContext& ctx, std::string folder)
    : ctx_(ctx), folder_(std::move(folder)) {}

std::shared_ptr<LevelPolygon> LevelPolygon::construct(AppContext& ctx, const std::string& folder,
                                                      LevelUtils::Points points,
                                                      double levelHeight) {
  auto ground = std::make_shared<LevelPolygon>(ctx, folder);
  ground->anchorX = ground->anchorY = 0;
  ground->levelHeight_ = levelHeight;
  ground->screenWidth_ = ctx.runtime.display().actualContentWidth;
  // The group returned here has no current piece and no start wall, so update and ajust_start do
  // nothing on it.
  if (points.size() < 2) {
    engine::console("racing ground: the outline has fewer than two points; no ground");
    return ground;
  }
  // Taken from the first and last points, so the outline has to run from left to right; the end
  // wall is placed at the second value.
  ground->bounds_ = {points.front().x, points.back().x};
  ground->outlines_ = LevelUtils::split_polygons(points, points.front().y);
  ground->first_ = ground->current_ = ground->build(1, Wall::Start);
  return ground;
}

std::shared_ptr<TrackPiece> LevelPolygon::build(int k, Wall wall) {
  // Pieces count from 1: piece 3 reads outlines_[2], and a number outside the list makes at()
  // throw.
  const LevelUtils::Points& outline = outlines_.at(static_cast<size_t>(k - 1));
  auto piece = std::make_shared<TrackPiece>();
  piece->anchorX = piece->anchorY = 0;
  piece->number = k;
  piece->name = "piece " + std::to_string(k);
  insert(piece);
  auto& resources = ctx_.platform.resources;
  const engine::Display* display = &ctx_.runtime.display();

  piece->line = std::make_shared<GroundLine>(outline, display);
  piece->line->name = "ground";
  piece->fill = std::make_shared<TiledFill>(outline, display);
  // The outline's first point lies on the bottom line, so the box's bottom-left corner is put
  // there to make the fill meet the line.
  piece->fill->anchorX = 0;
  piece->fill->anchorY = 1;
  piece->fill->x = outline.front().x;
  piece->fill->y = outline.front().y;
  piece->insert(piece->line);
  piece->insert(piece->fill);

  if (wall == Wall::Start) {
    auto w = std::make_shared<engine::Rect>(0, 0, kWallWidth, kWallHeight);
    w->anchorX = w->anchorY = 0;
    w->isVisible = false;
    w->name = "startwall";
    piece->insert(w);
    ctx_.physics.addBody(w, {engine::BodyType::Static,
                             {groundMaterial(engine::FixtureDef::polygon(kStartWallHull))}});
    piece->wall = startWall_ = w;
  } else if (wall == Wall::End) {
    auto w = std::make_shared<engine::Rect>(bounds_.second, kEndWallY, kWallWidth, kWallHeight);
    w->name = "endwall";
    piece->insert(w);
    ctx_.physics.addBody(w, {engine::BodyType::Static, {groundMaterial({})}});
    piece->wall = w;
  }

  // The chain takes the line's full points, not the thinned ones it draws, so thinning does not
  // change what is collided with.
  engine::FixtureDef chain = engine::FixtureDef::chain(piece->line->points());
  chain.inObjectCoordinates = true;
  ctx_.physics.addBody(piece->line, {engine::BodyType::Static, {groundMaterial(chain)}});

  const float width = piece->fill->width(), height = piece->fill->height();
  // A piece taller than it is wide gets larger tiles: 200 by 400 gives twice kTile. A width of 0
  // gives kTile and avoids the division.
  const float tile = width > height ? kTile : (width > 0 ? kTile * height / width : kTile);
  piece->fill->fill.texture = resources.texture(folder_ + kFillImage);
  piece->fill->fill.tileWidth = piece->fill->fill.tileHeight = tile;
  piece->line->stroke.texture = resources.texture(folder_ + kStrokeImage);
  piece->line->strokeWidth = kStrokeWidth;
  piece->line->toBack();

  // Sent last, once the shapes and bodies exist, and sent again whenever a removed piece is
  // rebuilt.
  PolygonGenerated e;
  e.x = outline.front().x;
  e.y = outline.front().y;
  e.xmax = e.x + width;
  e.ymax = e.y + height;
  e.trace = piece->line;
  dispatchEvent(e);
  return piece;
}

void LevelPolygon::update(float stageX) {
  if (!current_) return;
  const float d = std::fabs(stageX);
  // Back: the screen's left edge went left of the piece before the current one.
  if (c_ >= 3 && previous_ && d < previous_->left()) {
    // With piece 5 current, this drops 5, makes 4 current and rebuilds 3. With piece 3 current, it
    // ends at 2 with no previous_, as piece 1 still stands.
    current_->removeSelf();
    current_ = previous_;
    previous_.reset();
    --c_;
    if (c_ >= 3) previous_ = build(c_ - 1, Wall::None);
  }
  // Forward: the screen's right edge reached the end of the current piece.
  // The screen shows its width over the zoom in track units.
  const engine::Affine t = contentTransform();
  // At zoom 0.5 a screen 480 wide shows 960 track units, so a piece ending at 5000 gets its
  // successor once d passes 4040.
  float zoom = std::hypot(t.a, t.b);
  if (!(zoom > 0)) zoom = 1;
  if (c_ < static_cast<int>(outlines_.size()) && d > current_->right() - screenWidth_ / zoom) {
    if (previous_) previous_->removeSelf();
    previous_.reset();
    // Piece 1 is not handed to previous_, because a later step forward would then remove it.
    if (c_ >= 2) previous_ = current_;
    ++c_;
    current_ = build(c_, Wall::End);
  }
}

void LevelPolygon::ajust_start(float x, float y) {
  if (!startWall_) return;
  // The wall's reference point is its bottom centre; the wall itself stays
  // placed by its top-left corner.
  const float bottomX = x - kStartWallLeft, bottomY = y - kStartWallRise;
  startWall_->x = bottomX - kWallWidth / 2;
  startWall_->y = bottomY - kWallHeight;
}

std::vector<std::shared_ptr<TrackPiece>> LevelPolygon::pieces() const {
  std::vector<std::shared_ptr<TrackPiece>> out;
  // Child order need not be track order, since a piece rebuilt on the way back is inserted after
  // the current one; number tells them apart.
  for (const auto& c : children())
    if (auto p = std::dynamic_pointer_cast<TrackPiece>(c)) out.push_back(p);
  return out;
}

}  // namespace app
