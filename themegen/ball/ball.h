// Painting and writing the ball game's assets.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "themegen/ball/manifest.h"
#include "themegen/common/synth.h"
#include "themegen/common/util.h"

namespace themegen::ball {

// In the frame's own pixels, at the origin.
void paint_dino(cairo_t* cr, int n, double w, double h);
void paint_ball(cairo_t* cr, int n, double side);
void paint_shrub(cairo_t* cr, double w, double h);
void paint_bar(cairo_t* cr, const std::string& part, double w, double h);
void paint_frame(cairo_t* cr, const FrameSpec& frame);
// The tiles, in their own pixels.
void paint_background(cairo_t* cr, double w, double h);
void paint_wall(cairo_t* cr, double w, double h);
void paint_wallcap(cairo_t* cr, double w, double h);

void write_ball_sheet(const fs::path& root);
// `dinopolygons`: "dino_1" .. "dino_6", one circle each (density 2, no
// friction or bounce, colliding with everything).
std::string shape_module();

Samples synth_ball_sound(const std::string& key);

// "ball.png": the sheet, each figure with its circle as the game places it,
// and a screen of the game as a 16:9 phone shows it.
std::vector<std::string> draw_ball_contact_sheets(const fs::path& dir);

}  // namespace themegen::ball
