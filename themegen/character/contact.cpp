// The contact sheet of the mascot: each of its twelve animations in six
// poses from its start to its end, posed by the app's own skeletal runtime.
#include "themegen/character/contact.h"

#include "engine/skeleton/Timelines.h"
#include "themegen/character/pelmo.h"
#include "themegen/character/solution_pictures.h"
#include "themegen/common/puzzle_list.h"

namespace themegen::character {

namespace {

// Entries fill two columns row by row: entry 3 goes to column 1, row 1, at x 1060 and y 260.
void mascot_sheet(const fs::path& dir) {
  const Rig& rig = pelmo_rig();
  const auto data = rig_data(rig);
  const int poses = 6, cell = 150, head = 140, row = 250, cols = 2;
  const double k = 0.6;
  // Rounds up so that an odd last animation still gets a row: 12 give (12 + 1) / 2 = 6 rows, 13
  // would give 7.
  const int rows = static_cast<int>((data->animations.size() + cols - 1) / cols);
  const int block = head + poses * cell + 20;
  Canvas c(block * cols, rows * row + 20);
  cairo_t* cr = c.cr();
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  for (size_t i = 0; i < data->animations.size(); ++i) {
    const engine::Animation& a = data->animations[i];
    const double x0 = static_cast<double>(i % cols) * block,
                 y0 = 10 + static_cast<double>(i / cols) * row;
    // The root stands here, 220 pixels below the panel's top. The height limit is 340 * 0.6 = 204
    // pixels above it, so the dashed line falls 16 pixels inside the panel; a larger k needs a
    // taller row.
    const double ground = y0 + row - 30;
    cairo_rectangle(cr, x0 + head, y0, poses * cell, row - 10);
    cairo_set_source_rgb(cr, 0.86, 0.94, 1.0);
    cairo_fill(cr);
    // The height the parked mascot must stay under, and the ground.
    const double dash[] = {6, 6};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, x0 + head, ground - kCharacterMaxHeight * k);
    cairo_line_to(cr, x0 + head + poses * cell, ground - kCharacterMaxHeight * k);
    cairo_set_source_rgba(cr, 0.9, 0.3, 0.3, 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_rectangle(cr, x0 + head, ground, poses * cell, row - 10 - (ground - y0));
    cairo_set_source_rgb(cr, 0.62, 0.86, 0.46);
    cairo_fill(cr);
    text_centered(cr, a.name, x0 + head / 2.0, y0 + row / 2.0 - 10, 22, hex(0x33334a), Font::bold);
    char len[32];
    std::snprintf(len, sizeof len, "%.2f s", a.duration);
    text_centered(cr, len, x0 + head / 2.0, y0 + row / 2.0 + 18, 16, hex(0x66667a), Font::regular);
    for (int p = 0; p < poses; ++p) {
      // Dividing by poses - 1 puts the last pose on the animation's end: 2 s are shown at 0, 0.4,
      // 0.8, 1.2, 1.6 and 2.
      const float t = a.duration * static_cast<float>(p) / (poses - 1);
      // A fresh skeleton for each pose, so that nothing set for an earlier time carries over.
      engine::Skeleton pose(data);
      engine::applyAnimation(a, t, pose);
      pose.updateWorldTransform();
      draw_pose(cr, rig, pose, x0 + head + (p + 0.5) * cell, ground, k);
      char at[32];
      std::snprintf(at, sizeof at, "%.2f", t);
      text_centered(cr, at, x0 + head + (p + 0.5) * cell, ground + 14, 13, hex(0x33334a),
                    Font::regular);
    }
  }
  write_file(dir, "character.png", c.png());
}

// Each animated picture at the start of its loop and at four moments in it.
void pictures_sheet(const fs::path& dir) {
  const int poses = 5, cell = 300, row = 270, head = 80;
  const auto& list = puzzle_animations();
  Canvas c(head + poses * cell, static_cast<int>(list.size()) * row + 10);
  cairo_t* cr = c.cr();
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  for (size_t i = 0; i < list.size(); ++i) {
    const Rig rig = solution_rig(list[i].id);
    const auto data = rig_data(rig);
    const engine::Animation& a = data->animations.front();
    const double y0 = 10 + static_cast<double>(i) * row;
    text_centered(cr, list[i].id, head / 2.0, y0 + row / 2.0 - 5, 24, hex(0x33334a), Font::bold);
    engine::Skeleton setup(data);
    setup.updateWorldTransform();
    const engine::Bounds b = setup.bounds();
    // One scale for all five poses, taken from the setup pose, so that a moving part does not
    // change the picture's size. The smaller ratio wins: bounds of 700 x 400 give min(280 / 700,
    // 240 / 400) = 0.4.
    const double k = std::min((cell - 20) / b.width(), (row - 30) / b.height());
    for (int p = 0; p < poses; ++p) {
      // After the start come the middles of four equal stretches: 0.2, 0.6, 1.0 and 1.4 s of a 1.6
      // s loop. The end is left out because it repeats the first pose.
      const float t = p == 0 ? 0 : a.duration * (2 * p - 1) / (2.0f * (poses - 1));
      engine::Skeleton pose(data);
      engine::applyAnimation(a, t, pose);
      pose.updateWorldTransform();
      const double x = head + p * cell + 10;
      cairo_rectangle(cr, x, y0, b.width() * k, b.height() * k);
      cairo_set_source_rgb(cr, 0.86, 0.94, 1.0);
      cairo_fill(cr);
      // draw_pose maps x to ox + k x and y to oy - k y, so these offsets bring the setup bounds'
      // left edge to x and their top to y0.
      draw_pose(cr, rig, pose, x - b.xMin * k, y0 + b.yMax * k, k);
      char at[32];
      std::snprintf(at, sizeof at, "%.2f", t);
      text_centered(cr, at, x + b.width() * k / 2, y0 + row - 12, 13, hex(0x33334a), Font::regular);
    }
  }
  write_file(dir, "animated-pictures.png", c.png());
}

}  // namespace

std::vector<std::string> write_character_sheets(const fs::path& dir) {
  mascot_sheet(dir);
  pictures_sheet(dir);
  // These must stay the names the two functions write under.
  return {"character.png", "animated-pictures.png"};
}

}  // namespace themegen::character
