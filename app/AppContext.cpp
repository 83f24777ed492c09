/*
 * Wires the members built here to the platform's runtime and preferences; the shared_ptr services
 * are still null afterwards.
 */
#include "app/AppContext.h"

namespace app {

AppContext::AppContext(Platform& p, const ContentConfig& c)
    : platform(p),
      runtime(p.runtime),
      preference(p.preferences),
      physics(p.runtime),
      content(c),
      settings(p.preferences),
      overlay(p.runtime),
      scenes(p.runtime) {}

AppContext::~AppContext() = default;

}  // namespace app
