// The cards game: its sheet of card halves, its background and its sounds.
#include "themegen/common/activity.h"
#include "themegen/cards/cards.h"
#include "themegen/common/images.h"
#include "themegen/common/sound_files.h"

namespace themegen {

namespace {

void add_tasks(Plan& plan) {
  plan.add("sheet CardsMatch", [](const Output& out) { cards::write_cards_sheet(out.root); });
  plan.add("image " + cards::background_image().path, [](const Output& out) {
    write_picture(out.root, cards::background_image(),
                  [](cairo_t* cr) { cards::paint_background(cr); });
  });
  for (const SoundSpec& s : cards::cards_sounds()) {
    plan.add("sound " + s.path, [s](const Output& out) {
      write_file(out.root, s.path,
                 encode_mp3(cards::synth_cards_sound(s.recipe), kEffectRate, 64, out.scratch));
    });
  }
}

std::vector<const SheetSpec*> cards_sheets() {
  return {&cards::cards_sheet()};
}
std::vector<ImageSpec> cards_images() {
  return {cards::background_image()};
}

void check_cards(Checker& c) {
  for (const SoundSpec& s : cards::cards_sounds()) c.mp3(s.path);
  // Every card's cut stays where its halves overlap, so each half holds its
  // whole side of the card.
  for (int n = 1; n <= cards::kCards; ++n) {
    for (double y = 0; y <= cards::kCardHeight; y += 0.5) {
      const double x = cards::cut_x(n, y);
      if (x < cards::kRightFrom + 1 || x > cards::kLeftWidth - 1) {
        c.fail("cards: the cut of card " + std::to_string(n) + " leaves the overlap");
        break;
      }
    }
  }
}

}  // namespace

Activity cards_activity() {
  return {.name = "cards",
          .tasks = add_tasks,
          .sheets = cards_sheets,
          .images = cards_images,
          .checks = check_cards,
          .contact_sheets = cards::draw_cards_contact_sheets};
}

}  // namespace themegen
