// The jigsaw's piece shapes: the outline of a piece of a grid with its four
// edges, and the two images of every piece (its shape, opaque where the
// piece is, and its relief and border, laid over the picture).
#pragma once

#include <cairo.h>

#include "themegen/common/util.h"
#include "themegen/jigsaw/manifest.h"

namespace themegen {

// The piece's outline in its image's own units (the cell from tab / 2 to
// tab / 2 + the cell's size on each axis). A tab bulges out of the cell by
// nearly tab / 2, a blank is the same curve turned inwards, so a tab is the
// exact mirror of its neighbour's blank along their shared edge.
void piece_path(cairo_t* cr, const JigsawGrid& grid, const PieceEdges& edges);

// Writes the shape and the effect image of one piece (and their "-hd" twins).
void write_piece(const fs::path& root, const JigsawGrid& grid, const PieceEdges& edges);

}  // namespace themegen
