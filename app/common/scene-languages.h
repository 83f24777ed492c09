#pragma once
// The older language list: the languages' native names in columns over the
// interface background, a check mark before the current one, and a close
// mark at the bottom left. A release on a name chooses that language (stored,
// the words read again) and slides up to the screen named by `coming_from`
// (the home screen by default); the close mark, on its release, slides up to
// it too. The list hears the keys itself: a back press and its release slide
// down home, and every key event while it is shown writes
// "onBackButtonPressed langs" on the console. The rows are 45 points apart,
// as many to a column as the screen holds, and the columns share its width.

#include <memory>
#include <string>
#include <vector>

#include "app/AppScene.h"
#include "engine/core/Input.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"

namespace app::common {

class SceneLanguages : public AppScene {
 public:
  static constexpr const char* kCheck = "common/Images/check.png";
  static constexpr const char* kClose = "common/Images/close.png";
  static constexpr const char* kFont = "Helvetica";
  static constexpr float kRow = 45, kColumn = 225, kLabelWidth = 150, kSize = 22;
  static constexpr float kCloseSize = 42, kMargin = 10;

  struct Entry {
    std::string name, value;
    std::shared_ptr<engine::Text> label;
  };

  using AppScene::AppScene;

  const std::vector<Entry>& entries() const { return entries_; }
  engine::Image* check() const { return check_.get(); }
  engine::Image* closeMark() const { return close_.get(); }

 protected:
  void create(const SceneParams& params) override;
  void enter(const SceneParams& params) override;
  void exit() override;

 private:
  void choose(const Entry& e);
  void leave();
  // Every key event is named on the console; a back press and then its
  // release slide down home. Other keys go on to the system.
  bool onKey(const engine::KeyEvent* key);

  std::string returnScene_;
  std::vector<Entry> entries_;
  std::shared_ptr<engine::Image> check_, close_;
  bool leaving_ = false;
  bool backDown_ = false;
  std::shared_ptr<void> swallow_;
};

}  // namespace app::common
