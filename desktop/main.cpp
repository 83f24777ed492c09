// pelmo: the desktop launcher. Until the app's own start-up is wired in, it
// starts the built-in showcase of the display list.
#include "desktop/Host.h"
#include "desktop/Showcase.h"

int main(int argc, char** argv) { return desktop::run(argc, argv, desktop::startShowcase); }
