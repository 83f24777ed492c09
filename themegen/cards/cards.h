// Painting and writing the cards game's assets.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "themegen/cards/manifest.h"
#include "themegen/common/synth.h"
#include "themegen/common/util.h"

namespace themegen::cards {

// The x of card n's cut at height y (sheet pixels): one line from top to
// bottom, a different shape on every card, always within the 22 pixels where
// the halves overlap.
double cut_x(int card, double y);

// Card n whole, in card pixels (kCardWidth x kCardHeight), at the origin.
void paint_card(cairo_t* cr, int card);
// One frame of the sheet in its own pixels: a half of a card, or the slot.
void paint_cards_frame(cairo_t* cr, const FrameSpec& frame);
void write_cards_sheet(const fs::path& root);
void paint_background(cairo_t* cr);

// The sound of a key of cards_sounds().
Samples synth_cards_sound(const std::string& key);

// "cards.png": every card whole and as its two halves, the slot, the
// background and the target and field laid out as the game shows them.
std::vector<std::string> draw_cards_contact_sheets(const fs::path& dir);

}  // namespace themegen::cards
