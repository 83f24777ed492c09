#include "app/Classes/Puzzle/PuzzleHard.h"

#include "app/AppContext.h"
#include "app/Classes/Text.h"
#include "app/common/comp_device.h"
#include "engine/core/Trace.h"
#include "engine/render/Image.h"
#include "engine/render/Snapshot.h"

namespace app {

std::shared_ptr<PuzzleHard> PuzzleHard::construct(AppContext& ctx, const std::string& id) {
  auto layout = readPuzzle(ctx, id, {kWood});
  if (!layout) return nullptr;
  auto board = std::make_shared<PuzzleHard>(ctx, std::move(*layout));
  board->build();
  return board;
}

PuzzleHard::PuzzleHard(AppContext& ctx, PuzzleLayout layout)
    : Puzzle(ctx, std::move(layout)), runtime_(ctx.runtime) {
  // One colour for the board, drawn before any record is read.
  const auto i = ctx.runtime.random().integer(1, static_cast<int64_t>(colors.size()));
  color_ = Text::hexColor(std::string(colors[static_cast<size_t>(i - 1)]));
  resume_ =
      ctx.runtime.events().on<engine::SystemEvent>([this](engine::SystemEvent& e) { onSystem(e); });
}

// The board may outlive the context on the stage; the runtime outlives both.
PuzzleHard::~PuzzleHard() {
  runtime_.removeEventListener(resume_);
}

void PuzzleHard::makePiece(PuzzleEntry& piece, const LayoutEntry&) {
  piece.data.source = entryImage(id(), piece.name);
  piece.data.color = color_;
  render(piece);
}

void PuzzleHard::render(PuzzleEntry& piece) {
  engine::Resources& res = ctx_.platform.resources;
  auto own = engine::Image::load(res, piece.data.source);  // at its own size
  const float w0 = own->width(), h0 = own->height();
  auto silhouette = std::make_shared<engine::Snapshot>(2 * w0, 2 * h0);
  silhouette->anchorX = silhouette->anchorY = 0;
  engine::Group& layers = silhouette->group();
  layers.insert(own);
  layers.insert(engine::Image::load(res, piece.data.source, 2 * w0, 2 * h0));
  auto grain = engine::Image::load(res, kWood, kWoodSize, kWoodSize);
  grain->anchorX = grain->anchorY = 0;
  grain->x = -2 * w0;
  grain->y = -2 * h0;
  grain->setFillColor(piece.data.color);
  layers.insert(grain);
  silhouette->setSourceIn(grain);
  if (piece.color) piece.color->removeSelf();
  piece.color = silhouette;
  piece.insert(silhouette);
}

void PuzzleHard::fitted() {
  // Each silhouette is drawn once, at the resolution the board shows it at,
  // and keeps only its pixels. Without a screen to draw with (tests) the
  // layers stay and are drawn at the first frame that has one.
  engine::Renderer* r = ctx_.runtime.renderer();
  if (!r || !r->drawsOffscreen()) return;
  for (const auto& p : pieces()) {
    if (p->color && p->color->redraw(*r, scale() * r->pixelScale())) p->color->group().clear();
  }
}

void PuzzleHard::openingPose() {
  // The silhouettes stand assembled on the outline; the picture stays hidden.
  solution().toFront();
  solution().isVisible = false;
}

void PuzzleHard::onSystem(const engine::SystemEvent& e) {
  if (e.type != "applicationResume") return;
  if (ctx_.device->isApple || ctx_.settings.dificulty != "hard" || complete_) return;
  for (const auto& p : pieces()) render(*p);
  fitted();
}

void PuzzleHard::clean() {
  runtime_.removeEventListener(resume_);
  resume_ = 0;
  Puzzle::clean();
}

}  // namespace app
