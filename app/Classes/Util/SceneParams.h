#pragma once
// The parameters a change of screen hands to the new screen's create and
// enter. Each key is optional; its meaning belongs to the screen that reads it.

#include <optional>
#include <string>

namespace app {

// One picture of the theme's jigsaw list.
struct JigsawEntry {
  std::string name;
  std::string x, y;  // the figure layer's top-left, decimal text
  std::optional<std::string> topx, topy;
};

struct SceneParams {
  std::optional<std::string> next_scene;  // where a transition scene goes on to
  std::optional<std::string> selected_object;
  std::optional<int> selected_object_index;
  std::optional<JigsawEntry> selected_object_data;
  std::optional<int> bobject_index;
  std::optional<int> slide_index;
  std::optional<int> level;
  std::optional<std::string> car;  // a racing car's name
  // The older screens' own keys.
  std::optional<std::string> coming_from;  // where the older language list returns to
  std::optional<std::string> action;       // "next_scene": the older puzzle's next arrow
  std::optional<std::string> object_name;  // the puzzle it came from, and its index
  std::optional<int> object_index;
};

}  // namespace app
