#pragma once
// A scene-less showcase of every kind of node, built straight on the stage:
// what the launcher starts until the app's own start-up exists, and the
// fixture that headless screenshots are checked against. A tap on empty
// ground drops a dot of a random colour; the orange handle can be dragged.

#include "desktop/Host.h"

namespace desktop {

void startShowcase(const Host& host);

}  // namespace desktop
