#pragma once
// The jigsaw's layout numbers: the play screen sets them whenever it builds a
// board, and its pieces and tray read them. The start-up makes them with
// these values.

namespace app {

struct JigsawLayout {
  float lscalex = 0.65f;  // the scale of a piece in the tray
  float yoffset = 10;     // the board's vertical offset
  float loffsetx = 0;     // the tray's side offsets
  float roffsetx = 0;
};

}  // namespace app
