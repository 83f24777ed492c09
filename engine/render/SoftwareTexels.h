#pragma once
// SDL's software renderer maps a texture onto a triangle in 32-bit integers.
// For each triangle it works out a corner's texel coordinate times the
// triangle's doubled area in half pixels (SDL 2.26, SDL_triangle.c,
// SDL_SW_BlitTriangle: `s2_x_area.x = s2->x * area`), and past 2^31 that
// product wraps: the texels it then reads lie outside the texture, and the
// read runs off the end of its pixels. A full-screen quad of an image as wide
// as the screen gets there from about 1000 x 600 pixels (a window's scaled
// copy of a dimmed backdrop at 1280 x 720), and any image stretched along a
// long strip does.
//
// Geometry whose product could wrap is cut, before SDL gets it, along a grid
// of square cells small enough for its texture; the pieces share their cut
// points exactly (each cut is worked out the same way from the same edge), so
// no seam opens between them. Geometry that fits is left as it is, so what
// drew right before draws the same pixels.

#include <SDL.h>

#include <span>
#include <vector>

namespace engine::software {

// Whether SDL's software path maps a texture of this size over these
// triangles without wrapping (no indices: the vertices taken in threes).
// Positions are in pixels, texture coordinates 0..1.
bool texelsFit(std::span<const SDL_Vertex> vertices, std::span<const int> indices, int textureWidth,
               int textureHeight);

// The same triangles cut along a grid fine enough that every piece fits, as
// vertices taken in threes; cells wholly outside `area` (in pixels, with a
// pixel to spare) are left out, since nothing drawn there shows.
std::vector<SDL_Vertex> cutToFit(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                                 int textureWidth, int textureHeight, const SDL_Rect& area);

}  // namespace engine::software
