#pragma once
// The script driver's language, one command a line (blank lines and lines
// starting with '#' are skipped), canvas coordinates, virtual time:
//   wait MS                   let MS milliseconds pass (a whole number, at most kMaxScriptMs)
//   tap X Y                   press and release at (X, Y)
//   drag X1 Y1 X2 Y2 MS       press at the first point, move to the second over MS
//                             (a whole number, at most kMaxScriptMs), release
//   key NAME                  press and release a key ("back", "volumeUp", "volumeDown")
//   screenshot FILE           save the whole screen as a PNG
//   expect scene NAME         fail the run unless NAME is the current scene

#include <optional>
#include <string>
#include <vector>

namespace desktop {

// The longest wait or drag of one line: ten minutes of the virtual clock.
inline constexpr double kMaxScriptMs = 600000;

struct ScriptCommand {
  enum class Kind { Wait, Tap, Drag, Key, Screenshot, ExpectScene };
  Kind kind = Kind::Wait;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double ms = 0;
  std::string text;  // key name, file or scene name
  int line = 0;      // 1-based line in the file
};

// The commands of a script, or nothing (and the line at fault in *error).
std::optional<std::vector<ScriptCommand>> parseScript(const std::string& text, std::string* error);

}  // namespace desktop
