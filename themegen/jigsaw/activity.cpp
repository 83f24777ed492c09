// The jigsaw: its eight pictures, the piece shapes and effects of every grid,
// the board, tray, chooser and settings images, and their checks.
#include <algorithm>
#include <cmath>

#include "themegen/common/activity.h"
#include "themegen/jigsaw/interface.h"
#include "themegen/jigsaw/manifest.h"
#include "themegen/jigsaw/pictures.h"
#include "themegen/jigsaw/pieces.h"

namespace themegen {

namespace {

void add_tasks(Plan& plan) {
  for (const auto& e : jigsaw_entries()) {
    plan.add("jigsaw picture " + e.name + " (" + e.subject + ")",
             [e](const Output& out) { write_jigsaw_picture(out.root, e); });
  }
  for (const auto& g : jigsaw_grids()) {
    // One task writes a grid's complete set of pieces, which is 64 edge combinations for each of
    // the four grids.
    plan.add("jigsaw pieces " + g.label(), [g](const Output& out) {
      for (const PieceEdges& e : piece_edge_sets(g)) write_piece(out.root, g, e);
    });
  }
  for (const auto& im : jigsaw_images()) {
    plan.add("image " + im.path, [im](const Output& out) { write_jigsaw_image(out.root, im); });
  }
}

// Every image of the folder, for the generic checks of files and sizes.
std::vector<ImageSpec> images() {
  std::vector<ImageSpec> v = jigsaw_images();
  for (const auto& e : jigsaw_entries()) {
    // The expected figure size comes from place_figure, not straight from the entry, so the check
    // follows the size the placement works out.
    const FigurePlacement at = place_figure(e, make_subject(e.subject));
    v.push_back({picture_background(e.name), kPictureWidth, kPictureHeight, "", 0, false});
    v.push_back({picture_figure(e.name), at.w, at.h, "", 0, false});
    v.push_back({picture_thumb(e.name), kThumbWidth, kThumbHeight, "", 0, true});
  }
  for (const auto& g : jigsaw_grids()) {
    // Sizes are rounded up to whole pixels. Taking off 1e-9 first keeps a rounding error from
    // adding a pixel: 173.0000000001 stays 173 instead of becoming 174, while 173.2 still becomes
    // 174.
    const int w = static_cast<int>(std::ceil(g.piece_w() - 1e-9));
    const int h = static_cast<int>(std::ceil(g.piece_h() - 1e-9));
    for (const PieceEdges& e : piece_edge_sets(g)) {
      v.push_back({piece_shape_path(g, e), w, h, "", 0, false});
      v.push_back({piece_effect_path(g, e), w, h, "", 0, false});
    }
  }
  return v;
}

void check_pictures(Checker& c) {
  c.theme_config([&](const nlohmann::json& conf) {
    const auto& jl = conf.at("themeConf").at("jigsaw");
    const auto& entries = jigsaw_entries();
    if (jl.size() != entries.size()) c.fail("ThemeConfig: not 8 jigsaw pictures");
    // The loop stops at the shorter list, so a wrong count is reported once and the entries
    // present are still compared without reading past the end.
    for (size_t i = 0; i < std::min(entries.size(), jl.size()); ++i) {
      const auto& e = entries[i];
      // jigsaw_config writes the coordinates as strings, so they are compared as strings: an x of
      // 111 must appear as "111". Entries are matched by position, so a changed order fails too.
      if (jl[i].at("name") != e.name || jl[i].at("x") != std::to_string(e.x) ||
          jl[i].at("y") != std::to_string(e.y)) {
        c.fail("ThemeConfig: jigsaw picture " + std::to_string(i + 1) + " is wrong");
      }
    }
  });
  // The figure's box stays inside its background.
  for (const auto& e : jigsaw_entries()) {
    int w = 0, h = 0;
    const std::string figure = picture_figure(e.name);
    // w and h are only used once png_size has succeeded; a figure it can't measure is skipped
    // here. Touching the edge is allowed, since only a sum greater than the picture's size fails.
    if (png_size(c.bytes(figure), &w, &h) && (e.x + w > kPictureWidth || e.y + h > kPictureHeight))
      c.fail(figure + ": the figure at " + std::to_string(e.x) + ", " + std::to_string(e.y) +
             " leaves the picture");
  }
  // Exactly the names the toss can give, in every grid's two folders.
  for (const auto& g : jigsaw_grids()) {
    for (const char* set : {"pieces", "effect"}) {
      const fs::path folder = c.root() / "Assets/jigsaw" / set / g.label();
      const size_t expected = piece_edge_sets(g).size();
      // With the error code, a folder that can't be opened yields no entries instead of throwing,
      // and is then reported as 0 files against the expected 64.
      std::error_code ec;
      size_t found = 0;
      for (const auto& f : fs::directory_iterator(folder, ec)) found += f.is_regular_file();
      // Only the number is compared here. The single paths are listed by images(), so a missing
      // piece shows there and a surplus file shows in this count.
      if (found != expected)
        c.fail("Assets/jigsaw/" + std::string(set) + "/" + g.label() + ": " +
               std::to_string(found) + " files, expected " + std::to_string(expected));
    }
  }
}

}  // namespace

Activity jigsaw_activity() {
  return {.name = "jigsaw",
          .tasks = add_tasks,
          .images = images,
          .checks = check_pictures,
          .contact_sheets = draw_jigsaw_contact_sheets};
}

}  // namespace themegen
