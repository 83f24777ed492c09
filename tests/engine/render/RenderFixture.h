#pragma once
// Helpers of the render tests: a headless renderer, a temporary folder, and
// small images made on the spot.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/core/Runtime.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SdlRenderer.h"

namespace engine::testing {

inline Rgba px(int r, int g, int b, int a = 255) {
  return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b),
          static_cast<uint8_t>(a)};
}

// Channels within one step of each other (rounding in blending).
inline ::testing::AssertionResult near(Rgba got, Rgba want, int tol = 2) {
  auto close = [&](int a, int b) { return std::abs(a - b) <= tol; };
  if (close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b) && close(got.a, want.a))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << "," << int(got.a)
         << ") want (" << int(want.r) << "," << int(want.g) << "," << int(want.b) << ","
         << int(want.a) << ")";
}

inline Bitmap solid(int w, int h, Rgba c) {
  return Bitmap(w, h, c);
}

class TempDir {
 public:
  TempDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            ("pelmo-render-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
             std::to_string(::getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

// A hidden window of w x h pixels, with SDL's video started for it while it
// lives (declare it before the renderer that draws into it).
class HiddenWindow {
 public:
  HiddenWindow(int w, int h) {
    started_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (started_) window_ = SDL_CreateWindow("test", 0, 0, w, h, SDL_WINDOW_HIDDEN);
  }
  ~HiddenWindow() {
    if (window_) SDL_DestroyWindow(window_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  HiddenWindow(const HiddenWindow&) = delete;
  HiddenWindow& operator=(const HiddenWindow&) = delete;
  SDL_Window* get() const { return window_; }

 private:
  bool started_ = false;
  SDL_Window* window_ = nullptr;
};

// A runtime drawing through a headless renderer of w x h pixels, canvas the same.
struct Headless {
  Headless(int w = 64, int h = 64) : renderer(w, h) {
    runtime.setRenderer(&renderer);
    runtime.display() = renderer.display();
  }
  void canvas(float w, float h) {
    renderer.setCanvas(w, h);
    runtime.display() = renderer.display();
  }
  Bitmap frame() {
    runtime.render();
    return renderer.readScreen();
  }
  Runtime runtime{1};
  SdlRenderer renderer;
};

}  // namespace engine::testing
