#pragma once
// A row of pages, one screen wide each, that the child swipes through or
// jumps between with dots and arrows. The items on a page keep their own
// touch handlers: the slider only moves pages and claims no phase of a touch
// on the strip, so every phase still reaches what lies under the finger.

#include <memory>
#include <optional>
#include <vector>

#include "app/Classes/Button.h"
#include "engine/core/Gestures.h"
#include "engine/core/Group.h"
#include "engine/core/Input.h"
#include "engine/core/Shapes.h"

namespace app {

class AppContext;

// Dispatched on the slider at the end of every jumpToSlide.
struct SlideJump : engine::Event {
  static constexpr const char* kName = "onSlideJump";
  explicit SlideJump(int i) : engine::Event(kName), index(i) {}
  int index;  // the page now shown, from 1
};

struct SliderOptions {
  std::vector<engine::GroupPtr> images;  // one content group a page
  double slideTime = 500;                // ms of a page change
  float sensitivity = 40;                // drag beyond which a release changes page
  float pagination_padding = 10;         // gap between dots
  float pagination_top_padding = 20;     // gap between the first page's content and the dots
  float slideTopPadding = 0;             // vertical offset of the page strip
  bool showNext = false;                 // the neighbouring pages peek in
  bool nextAndPrevRepos = false;         // the arrows go to (nextX, nextY) and (prevX, prevY)
  float nextX = 0, nextY = 0, prevX = 0, prevY = 0;
};

class Slider : public engine::Group {
 public:
  // The slider, or nothing (with the console line "invalid slider config")
  // when there are no options or no pages.
  static std::shared_ptr<Slider> construct(AppContext& ctx,
                                           const std::optional<SliderOptions>& options);

  // Shows page `index` (1 to the page count) in `time` ms (default slideTime).
  void jumpToSlide(int index, std::optional<double> time = std::nullopt);
  // The top and bottom edges, on screen, of the first page's content.
  float getMinHeight() const;
  float getMaxHeight() const;
  // Detaches the handlers of the dots and the arrows.
  void clean();

  int current() const { return current_; }
  int pageCount() const { return static_cast<int>(pages_.size()); }
  engine::Group& strip() const { return *strip_; }
  engine::Group& pagination() const { return *pagination_; }
  // Dot i (from 1): its "on" and "off" looks.
  engine::DisplayObject& dotOn(int i) const { return *dots_.at(i - 1).on; }
  engine::DisplayObject& dotOff(int i) const { return *dots_.at(i - 1).off; }
  engine::DisplayObject& dot(int i) const { return *dots_.at(i - 1).group; }
  engine::DisplayObject& leftArrow() const { return *left_; }
  engine::DisplayObject& rightArrow() const { return *right_; }

  // Made through construct only.
  Slider(AppContext& ctx, SliderOptions options);

 private:
  struct Page {
    engine::GroupPtr group, content;
    float restX = 0, restY = 0, restScale = 1;
  };
  struct Dot {
    engine::GroupPtr group;
    engine::ObjectPtr on, off;
    engine::ListenerId listener = 0;
  };
  void build();
  void buildPagination();
  void onStripTouch(const engine::TouchEvent& e);
  void showPage(int index, double time, bool swipe);
  void swipe();
  void poseContent(Page& page, float x, float y, float scale, double time, bool circular);

  AppContext& ctx_;
  SliderOptions o_;
  float W_ = 0, H_ = 0;
  std::shared_ptr<engine::Rect> area_;
  engine::GroupPtr strip_, pagination_;
  std::vector<Page> pages_;
  std::vector<Dot> dots_;
  std::shared_ptr<Button> left_, right_;
  engine::TapMark leftMark_, rightMark_;
  int current_ = 1;
  // The strip follows every finger; the first to end turns the page.
  engine::Drag drag_{{.owner = engine::DragOwner::Any}};
};

}  // namespace app
