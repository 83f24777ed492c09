#pragma once
// What SDL's software renderer (2.26) can draw of a textured triangle, and
// how a draw call is kept to it.
//
// The software renderer draws two triangles that make an upright rectangle
// as one scaled copy of the image, and every other triangle with its own
// rasterizer (SDL_SW_BlitTriangle). That rasterizer works in 32-bit integers
// on positions in half pixels: the triangle's doubled area is 8 times its area
// in pixels, and before interpolating texture coordinates it multiplies that
// area by the texel column and row of the triangle's third vertex
// (`s2_x_area`, 32 bits, while the interpolation itself is in 64). When the
// product passes 2^31 it wraps, the texel read is far off (hundreds of texels
// before the image's first pixel), and reading it faults: a 1080-pixel right
// triangle of a 1024-texel-wide image is already too much, which is a tile
// of the jumping game's scenery on a screen 1080 pixels tall.
//
// The renderer keeps every triangle the rasterizer gets within that limit:
// a triangle past it is turned so that the vertex with the smallest texel
// coordinates comes third (the same pixels: the edge functions and the
// interpolated values do not depend on which vertex is first), and when no
// vertex is small enough it is cut into three at its centre, again and
// again, each part with its own copies of the points so that no part is
// taken for half of a rectangle. Edge functions overflow too, for triangles
// past about 16,000 pixels across; the renderer contract's clipping keeps
// triangles far below that.

#include <SDL.h>

#include <vector>

namespace engine::raster {

// Whether the rasterizer may draw the triangle (a, b, c), in this order, of a
// texture of texW x texH texels without its texel arithmetic overflowing.
bool fits(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int texW, int texH);

// Makes a textured call safe to draw: every triangle the rasterizer would
// draw itself that does not fit is turned or cut (its vertices added at the
// end). Triangles that fit, and rectangles drawn as image copies, keep their
// order and their indices, so their pixels stay what they were. False when
// nothing changed.
// Parts of a cut triangle wholly outside the target (targetW x targetH
// pixels) are left out.
bool keepWithinLimits(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int texW,
                      int texH, int targetW, int targetH);

}  // namespace engine::raster
