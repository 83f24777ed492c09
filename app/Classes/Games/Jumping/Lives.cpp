/*
 * Builds a row of life slots, each with an empty and a full picture at the same x, and spends them
 * by swapping which of the two shows.
 */
#include "app/Classes/Games/Jumping/Lives.h"

#include <algorithm>

#include "app/Classes/Games/Jumping/JumpingSheet.h"

namespace app::jumping {

namespace {
std::shared_ptr<engine::Image> icon(const SheetModule& sheet, const char* frame) {
  auto image = sheet.newImage(frame);
  return image ? image : std::make_shared<engine::Image>(nullptr, 1, 1);
}
}  // namespace

std::shared_ptr<Lives> Lives::construct(AppContext& ctx) {
  auto lives = std::make_shared<Lives>();
  lives->name = "lives";
  const SheetModule& sheet = JumpingSheet::of(ctx);
  for (int i = 0; i < kLives; ++i) {
    Slot& s = lives->slots_[static_cast<size_t>(i)];
    s.empty = icon(sheet, "life-empty");
    s.full = icon(sheet, "life-full");
    const float x = (s.full->width() + kGap) * static_cast<float>(i);
    s.empty->x = s.full->x = x;
    s.empty->isVisible = false;
    lives->insert(s.empty);
    lives->insert(s.full);
  }
  return lives;
}

void Lives::decrease() {
  // The clamp keeps the index inside the array: the first call gives 1 and so slot 0, while a
  // fourth stays at 3 and sets slot 2 again, changing nothing.
  lostLives_ = std::min(lostLives_ + 1, kLives);
  Slot& s = slots_[static_cast<size_t>(lostLives_ - 1)];
  s.full->isVisible = false;
  s.empty->isVisible = true;
}

}  // namespace app::jumping
