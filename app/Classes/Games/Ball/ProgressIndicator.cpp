/*
 * Builds a progress bar from four sheet images and shows a share by resizing the clipping window
 * over its fill; when an image is missing, the bar stays empty and setPC() does nothing.
 */
#include "app/Classes/Games/Ball/ProgressIndicator.h"

#include <algorithm>

#include "app/AppContext.h"
#include "app/Assets/Interface/SpriteSheetData.h"
#include "app/Classes/Games/Ball/BallThrow.h"

namespace app::ball {

namespace {
void topLeft(engine::DisplayObject& o, float x, float y) {
  o.anchorX = o.anchorY = 0;
  o.x = x;
  o.y = y;
}
}  // namespace

std::shared_ptr<ProgressIndicator> ProgressIndicator::construct(AppContext& ctx) {
  const SheetModule sheet = sheetModule(ctx.platform.resources, kSheetImage);
  auto bar = std::make_shared<ProgressIndicator>();
  bar->name = "progress";
  bar->base = sheet.newImage("bar-base");
  bar->fill = sheet.newImage("bar-progress");
  bar->target = sheet.newImage("bar-target");
  bar->marker = sheet.newImage("progress-ball");
  if (!bar->base || !bar->fill || !bar->target || !bar->marker) return bar;

  topLeft(*bar->base, 0, 0);
  bar->insert(bar->base);
  bar->window = std::make_shared<engine::Container>(kStartWidth, bar->fill->height());
  topLeft(*bar->window, kFillX, kFillY);
  topLeft(*bar->fill, 0, 0);
  bar->window->insert(bar->fill);
  bar->insert(bar->window);
  bar->target->anchorX = 0.5f;
  bar->target->anchorY = 0;
  bar->target->x = bar->base->width();
  bar->target->y = -1;
  bar->insert(bar->target);
  topLeft(*bar->marker, kStartWidth - bar->marker->width() / 2, -7);
  bar->insert(bar->marker);
  return bar;
}

// The share is clamped, so a value outside 0 to 1 can't take the fill past the base. The marker is
// anchored at its left edge, hence the half width: with a base of 400 and a marker of 30, a share
// of 0.25 gives a window of 100 and the marker at 85.
void ProgressIndicator::setPC(float fraction) {
  if (!window) return;
  const float f = std::clamp(fraction, 0.0f, 1.0f);
  window->setWidth(base->width() * f);
  marker->x = window->width() - marker->width() / 2;
}

}  // namespace app::ball
