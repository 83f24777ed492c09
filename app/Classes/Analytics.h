#pragma once
// The usage-event logger: the plug-in's LogEvent on a device, or a logger that
// drops every event (the simulator environment). The desktop's plug-in writes
// each event to the trace as an "event" line.

#include <string>

#include "engine/native/AdsPlugin.h"

namespace app {

// The usage events of the app: "select_content" with `content_type` and `item_id`.
namespace usage {
inline constexpr const char* kSelectContent = "select_content";

inline constexpr const char* kAppLevel = "app_level";
inline constexpr const char* kSceneEnter = "scene_enter";
inline constexpr const char* kMainMenuSelection = "main_menu_selection";
inline constexpr const char* kPuzzleSelection = "puzzle_selection";

inline constexpr const char* kStart = "start";
inline constexpr const char* kLanding = "Landing";
inline constexpr const char* kMoreAppsShow = "More Apps Show";
inline constexpr const char* kParentsShow = "Parents Show";
inline constexpr const char* kParentsMailOpen = "Parents Mail Open";
inline constexpr const char* kParentsRateOpen = "Parents Rate Open";
inline constexpr const char* kParentsStorePageOpen = "Parents Store Page Open";
inline constexpr const char* kParentsFacebookPageOpen = "Parents Facebook Page Open";

inline std::string shadowSlideSelected(int slide) {
  return "Shadow Slide Selected " + std::to_string(slide);
}
inline std::string jigsawSelected(const std::string& picture) {
  return "Jigsaw " + picture + " Selected";
}
inline std::string languageSelected(const std::string& language) {
  return "Language " + language + " Selected";
}
inline std::string appLinkOpen(const std::string& packageId) {
  return "App Link Open " + packageId;
}
// The older puzzle screens' event name, sent without fields.
inline std::string puzzleCreated(const std::string& puzzleId) {
  return "Puzzle Created " + puzzleId;
}
}  // namespace usage

class Analytics {
 public:
  // Without a plug-in every event is dropped.
  explicit Analytics(engine::AdsPlugin* plugin = nullptr) : plugin_(plugin) {}

  bool isDoNothing() const { return plugin_ == nullptr; }
  // Usage logging ready (the plug-in's ainit).
  void ainit();
  void logEvent(const std::string& name, const engine::EventFields& fields = {});
  // "select_content" with the two fields.
  void selectContent(const std::string& contentType, const std::string& itemId);

 private:
  engine::AdsPlugin* plugin_;
};

}  // namespace app
