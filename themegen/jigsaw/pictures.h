// The eight jigsaw pictures: a scene painted into the background, the
// animal of the picture as its own figure layer at its place, and the
// thumbnail of the whole picture.
#pragma once

#include <cairo.h>

#include "themegen/common/subjects.h"
#include "themegen/common/util.h"
#include "themegen/jigsaw/manifest.h"

namespace themegen {

// Where the animal lands in the picture: its image's top-left and pixel size,
// and the transform from the subject's own units into the image.
struct FigurePlacement {
  int x, y, w, h;
  double scale, dx, dy;
};
FigurePlacement place_figure(const JigsawEntry& entry, const Subject& subject);

// The scene behind the figure, in the picture's 1024 x 768 units.
void paint_scene(cairo_t* cr, const JigsawEntry& entry, const FigurePlacement& at);
// The figure alone, in its image's units.
void paint_figure(cairo_t* cr, const Subject& subject, const FigurePlacement& at);
// The whole picture (scene and figure) in 1024 x 768 units.
void paint_whole_picture(cairo_t* cr, const JigsawEntry& entry);

// The background, the figure and the thumbnail (with its "-hd" twin).
void write_jigsaw_picture(const fs::path& root, const JigsawEntry& entry);

}  // namespace themegen
