// Linked into every test binary: the build's folders and the headless SDL
// drivers, set before main() unless the caller's environment already has them.
// (Run a test binary by hand and it still finds the generated theme.)
#include <cstdlib>

namespace {

struct TestEnvironment {
  TestEnvironment() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("PELMO_SOURCE_DIR", PELMO_TEST_SOURCE_DIR, 0);
    setenv("PELMO_BUILD_DIR", PELMO_TEST_BUILD_DIR, 0);
    setenv("PELMO_RESOURCES", PELMO_TEST_RESOURCES, 0);
  }
} const environment;

}  // namespace
