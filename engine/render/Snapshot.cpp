/*
 * Renders a group's children into one image and draws that image as a tinted quad. redraw()
 * gathers runs of ordinary children, draws each run offscreen and lays it over an accumulated
 * bitmap; a source-in child is drawn alone and composed against what has accumulated so far.
 * draw() redraws only while dirty_ is set, and a failed redraw leaves it set, so the next draw
 * tries again.
 */
#include "engine/render/Snapshot.h"

#include "engine/core/Geometry.h"
#include "engine/core/Trace.h"
#include "engine/render/Compose.h"

namespace engine {
namespace {

// What `draw` draws into a transparent image of the area; empty when it could not.
Bitmap drawn(Renderer& r, const Bounds& area, float scale, const std::function<void()>& draw) {
  SdlTexture layer{Bitmap()};
  if (!r.drawOffscreen(layer, area, scale, draw)) return {};
  return std::move(layer.edit());
}

}  // namespace

Snapshot::Snapshot(float w, float h) : w_(w), h_(h) {
  texture_->keepPixels();
  group_->anchorX = 0;
  group_->anchorY = 0;
}

void Snapshot::setSourceIn(const ObjectPtr& child, bool on) {
  if (on) {
    sourceIn_.insert(child.get());
  } else {
    sourceIn_.erase(child.get());
  }
  invalidate();
}

bool Snapshot::redraw(Renderer& r, float scale) {
  if (!r.drawsOffscreen()) return false;
  if (scale <= 0) scale = r.pixelScale();
  // For 200 x 100 units this spans -100 to 100 across and -50 to 50 down.
  const Bounds area = Bounds::of(-w_ / 2, -h_ / 2, w_, h_);
  if (area.empty() || w_ <= 0 || h_ <= 0) return false;
  const Affine world = group_->localTransform();
  Bitmap acc;
  std::vector<ObjectPtr> chunk;
  auto drawChunk = [&](const std::vector<ObjectPtr>& objs) {
    return drawn(r, area, scale, [&] {
      for (const auto& o : objs) o->render(r, world, group_->alpha);
    });
  };
  auto flush = [&] {
    if (chunk.empty()) return;
    Bitmap b = drawChunk(chunk);
    chunk.clear();
    if (acc.empty()) {
      acc = std::move(b);
    } else {
      compose::over(acc, b);
    }
  };
  const auto children = group_->children();  // a copy: drawing may not change the list
  for (const auto& c : children) {
    if (!sourceIn_.count(c.get())) {
      chunk.push_back(c);
      continue;
    }
    // What came before must be in acc first, as it decides where this child shows.
    flush();
    Bitmap b = drawChunk({c});
    if (acc.empty()) acc = Bitmap(b.width(), b.height());
    compose::sourceIn(acc, b);
  }
  flush();
  if (acc.empty()) return false;
  texture_->update(std::move(acc));
  dirty_ = false;
  return true;
}

bool Snapshot::save(const std::string& path) const {
  if (texture_->pixels().empty()) {
    console("snapshot: nothing drawn yet to save as " + path);
    return false;
  }
  return texture_->pixels().savePng(path);
}

void Snapshot::draw(DrawContext& ctx) {
  if (dirty_) redraw(ctx.renderer);
  // The width stays 0 until a redraw succeeds; after that a failed one still leaves the previous
  // image to draw.
  if (texture_->width() <= 0) return;
  Color c = fill_;
  c.a *= ctx.alpha;
  const Bounds b = localBounds();
  geometry::drawQuad(ctx, texture_.get(), b, c, blendMode);
}

}  // namespace engine
