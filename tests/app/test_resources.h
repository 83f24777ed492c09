#pragma once
// The generated theme the app's tests run on: the build's resource folder,
// which every test binary knows (tests/test_environment.cpp).

#include <cstdlib>
#include <string>

namespace apptest {

inline std::string resourceDir() {
  const char* r = std::getenv("PELMO_RESOURCES");
  return r ? r : "";
}

}  // namespace apptest
