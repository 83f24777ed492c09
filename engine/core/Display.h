#pragma once
// Facts about the screen and the canvas, filled in by the backend from the
// canvas size the app asks for and the screen it runs on.

namespace engine {

struct Display {
  int pixelWidth = 0, pixelHeight = 0;                    // the screen (window) in pixels
  float contentWidth = 0, contentHeight = 0;              // the canvas the app lays out in
  float actualContentWidth = 0, actualContentHeight = 0;  // the whole visible screen, canvas units
  float screenOriginX = 0, screenOriginY = 0;             // canvas point at the screen's top left
  float contentScale = 1;                                 // screen pixels per canvas unit
};

}  // namespace engine
