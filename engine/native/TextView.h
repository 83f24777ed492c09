#pragma once
// The desktop's web view: a panel over the stage that shows a text in a
// vertical scroll view, with a close mark at its top right. A tap on the mark
// calls the close action; the owner removes the view.
//
// Placed by its top-left corner; the geometry is that of the request.

#include <functional>
#include <memory>
#include <string>

#include "engine/native/NativeServices.h"
#include "engine/widgets/ScrollView.h"

namespace engine {

class TextView : public Group {
 public:
  static constexpr float kPadding = 12;
  static constexpr float kTextSize = 18;
  static constexpr float kCloseRadius = 16;

  TextView(Runtime& rt, const WebViewRequest& request, const std::string& text,
           std::function<void()> onClose);

  ScrollView& scroll() { return *scroll_; }
  // The close mark, for tests and drivers: tapping its centre closes the view.
  const ObjectPtr& closeMark() const { return close_; }

 private:
  void fill(const std::string& text, Color color, float boxWidth);

  std::shared_ptr<ScrollView> scroll_;
  ObjectPtr close_;
};

}  // namespace engine
