// The shared descriptions of what the generator writes: sprite sheets and
// their frames, single images and sounds. Each folder's manifest fills them
// with the names, counts and sizes of its own assets.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace themegen {

inline constexpr const char* kTheme = "Pelmo";
inline constexpr const char* kThemeConfigPath = "Assets/Pelmo/ThemeConfig.json";

// ---- Sprite sheets -------------------------------------------------------

struct FrameSpec {
  std::string name;
  int width = 0, height = 0;  // stored rectangle, in normal-resolution pixels
  bool trimmed = false;       // carries sourceX/Y/Width/Height; false: an untrimmed frame
  int source_x = 0, source_y = 0, source_width = 0, source_height = 0;
  std::optional<std::pair<int, int>> fixed_at;  // a place the sheet must keep
};

// An untrimmed frame of width x height kept at (x, y) of its sheet.
inline FrameSpec frame_at(std::string name, int width, int height, int x, int y) {
  FrameSpec f;
  f.name = std::move(name);
  f.width = width;
  f.height = height;
  f.fixed_at = {{x, y}};
  return f;
}

// A frame sequence of an animated sprite, written into the plain descriptor.
struct SequenceSpec {
  std::string name;
  std::vector<std::string> frames;  // frame names in playing order (repeats allowed)
  std::optional<int> time;          // milliseconds for one pass
  std::optional<int> loop_count;    // passes; 0 for ever
};

struct SheetSpec {
  std::string name;    // module name, e.g. "ui"
  std::string folder;  // e.g. "Assets/Interface"
  int content_width = 0, content_height = 0;
  std::vector<FrameSpec> frames;  // in any order; descriptors sort them
  std::string painter = {};       // key of the painter family for the frames
  std::vector<SequenceSpec> sequences = {};
};

// ---- Single images ---------------------------------------------------------

struct ImageSpec {
  std::string path;           // PNG or JPEG path in the resource folder
  int width = 0, height = 0;  // the plain file's pixels; the "-hd" twin has twice
  std::string painter;        // key in the painter registry
  int variant = 0;            // passed to the painter (e.g. which balloon)
  bool hd = true;             // also write the "-hd" twin
};

std::string hd_path(const std::string& path);  // "a/b.png" -> "a/b-hd.png"

// ---- Sounds ----------------------------------------------------------------

struct SoundSpec {
  std::string key;     // the app's effect key, or the clip key
  std::string path;    // path in the resource folder
  std::string recipe;  // key of the synthesis recipe
};

}  // namespace themegen
