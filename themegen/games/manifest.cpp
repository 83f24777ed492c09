/*
 * Holds the effects sheet as data: its size and a fixed rectangle for each frame. The description
 * is built on the first call and then shared by reference, so writing and overview work from the
 * same places.
 */
#include "themegen/games/manifest.h"

namespace themegen {

const SheetSpec& fx_sheet() {
  static const SheetSpec sheet = [] {
    SheetSpec s{"FX", "Assets/Pelmo/Games/Fx", 1020, 183, {}, "fx"};
    struct Place {
      const char* name;
      int x, y, w, h;
    };
    // The seven stages of a puff, then the particles.
    for (const Place& p :
         {Place{"ex1", 850, 107, 75, 74}, Place{"ex2", 850, 2, 107, 103},
          Place{"ex3", 708, 2, 140, 140}, Place{"ex4", 544, 2, 162, 161},
          Place{"ex5", 183, 2, 177, 175}, Place{"ex6", 362, 2, 180, 173},
          Place{"ex7", 2, 2, 179, 176}, Place{"heart", 744, 144, 18, 18},
          Place{"particle-circle", 708, 144, 34, 34}, Place{"particle-cloud", 959, 2, 59, 40},
          Place{"particle-star-small", 959, 44, 54, 57},
          Place{"particle-star", 927, 107, 60, 60}}) {
      // Place lists the position before the size, but frame_at takes the size first.
      s.frames.push_back(frame_at(p.name, p.w, p.h, p.x, p.y));
    }
    return s;
  }();
  return sheet;
}

}  // namespace themegen
