#pragma once
// The language chooser: every language the app offers, each under its English
// name with its native name in its own script, the current one marked. A tap
// stores the choice, rebuilds the word table and goes back to the screen it
// came from; a drag scrolls the list.

#include <memory>
#include <string>
#include <vector>

#include "app/AppScene.h"
#include "app/Classes/Util/SceneNames.h"

namespace engine {
class ScrollView;
}

namespace app {

// The label of a language row: "German (Deutsch)", a name alone when the two
// names are equal, and "English (International)" for English.
std::string languageLabel(const std::string& name, const std::string& value);

class SceneLanguages : public AppScene {
 public:
  static constexpr const char* kName = scene::languages;
  static constexpr float kRowHeight = 60;
  static constexpr float kScrollThreshold = 10;

  using AppScene::AppScene;

  struct Row {
    std::string name, value;
    engine::GroupPtr group;
    engine::ObjectPtr area, label;
  };
  const std::vector<Row>& rows() const { return rows_; }
  const engine::ObjectPtr& checkMark() const { return check_; }
  const engine::ObjectPtr& closeMark() const { return close_; }
  const std::shared_ptr<engine::ScrollView>& scroll() const { return scroll_; }

 protected:
  void create(const SceneParams& params) override;
  void enter(const SceneParams& params) override;

 private:
  void choose(const Row& row);
  static void goBack(AppContext& c);

  std::vector<Row> rows_;
  engine::ObjectPtr check_, close_;
  std::shared_ptr<engine::ScrollView> scroll_;
  bool leaving_ = false;
};

}  // namespace app
