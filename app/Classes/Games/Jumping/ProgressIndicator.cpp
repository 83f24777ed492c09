/*
 * Lays the bar out from the widths of its pictures and shows progress by resizing the window over
 * a fill that itself stays still. The marker's x is derived from the window's width, so the two
 * have to change together.
 */
#include "app/Classes/Games/Jumping/ProgressIndicator.h"

#include "app/Classes/Games/Jumping/JumpingSheet.h"

namespace app::jumping {

namespace {
std::shared_ptr<engine::Image> topLeft(const SheetModule& sheet, const char* frame) {
  auto image = sheet.newImage(frame);
  if (!image) image = std::make_shared<engine::Image>(nullptr, 1, 1);
  image->anchorX = image->anchorY = 0;
  return image;
}
}  // namespace

std::shared_ptr<ProgressIndicator> ProgressIndicator::construct(AppContext& ctx) {
  auto bar = std::make_shared<ProgressIndicator>();
  bar->name = "progress";
  const SheetModule& sheet = JumpingSheet::of(ctx);
  bar->base_ = topLeft(sheet, "bar-base");
  bar->insert(bar->base_);

  auto fill = topLeft(sheet, "bar-progress");
  bar->window_ = std::make_shared<engine::Container>(kStartWidth, fill->height());
  bar->window_->anchorX = bar->window_->anchorY = 0;
  bar->window_->x = kWindowX;
  bar->window_->y = kWindowY;
  bar->window_->insert(fill);
  bar->insert(bar->window_);

  auto target = topLeft(sheet, "bar-target");
  target->anchorX = 0.5f;
  target->x = bar->base_->width();
  bar->insert(target);

  bar->marker_ = topLeft(sheet, "bar-unicorn");
  bar->marker_->x = bar->window_->width() - bar->marker_->width() / 2;
  bar->marker_->y = kMarkerY;
  bar->insert(bar->marker_);
  return bar;
}

void ProgressIndicator::setPC(float fraction) {
  // On a base 200 wide, 0.5 opens the window to 100 and puts a marker 40 wide at x 80, its middle
  // on 100. The fraction is used as it comes, without a clamp.
  window_->setWidth(base_->width() * fraction);
  marker_->x = window_->width() - marker_->width() / 2;
}

}  // namespace app::jumping
