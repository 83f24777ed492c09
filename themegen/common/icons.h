// Simple white pictograms drawn on buttons and tabs.
#pragma once

#include <string>

#include "themegen/common/canvas.h"

namespace themegen {

// Draws the named icon centred on (cx, cy), about `size` across.
// Names: back, next, home, info, heart, star, music, music-off, replay, play,
// plus, more, mail, thumb, close, gear, check.
void icon(cairo_t* cr, const std::string& name, double cx, double cy, double size, Color c);

// A round, glossy button face with a darker rim below it.
void round_button(cairo_t* cr, double cx, double cy, double r, Color fill, double rim = 2.0);
// A pill-shaped button.
void pill_button(cairo_t* cr, double x, double y, double w, double h, Color fill, double rim = 2.0);

}  // namespace themegen
