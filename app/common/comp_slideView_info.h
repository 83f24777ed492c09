#pragma once
// A row of full-width pages shown one at a time. The finger drags them
// sideways; a drag of more than 40 points turns to the next or previous page.
// Optional arrows and page dots under the pages show and change the page.
//
// Pages are the caller's objects, numbered from 1, each placed by its top-left
// corner. The view is a group holding the touch area (under the pages), the
// pages and the page bar; the caller inserts it into its screen. Each view
// keeps its own state, so two views never disturb each other.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Gestures.h"
#include "engine/core/Runtime.h"
#include "engine/render/Resources.h"

namespace app {

// Dispatched on the view each time the current page changes (drag, arrow,
// jumpToImage, quickJumpTo), as the page's animation starts.
struct SlideEvent : engine::Event {
  static constexpr const char* kName = "onSlide";
  SlideEvent() : engine::Event(kName) {}
  int index = 1;  // the new current page
};

class SlideViewInfo : public engine::Group {
 public:
  static constexpr float kGap = 20;
  static constexpr float kTurnDistance = 40;  // a drag beyond this turns the page
  static constexpr float kArrowSlop = 15;     // an arrow acts when the finger moved less
  static constexpr double kSlideMs = 400;

  struct Options {
    bool shownav = false;   // previous and next arrows
    bool showpage = false;  // page dots
  };
  // Plays a sound effect by key ("swipe").
  using PlayEffect = std::function<void(const std::string& key)>;

  // The slide view's constructor: pages, options, an optional background
  // image for the touch area, and the top and bottom insets.
  static std::shared_ptr<SlideViewInfo> make(engine::Runtime& rt, engine::Resources& res,
                                             std::vector<engine::ObjectPtr> pages, Options options,
                                             std::optional<std::string> background = {},
                                             float top = 0, float bottom = 0,
                                             PlayEffect playEffect = {});

  SlideViewInfo(engine::Runtime& rt, engine::Resources& res, Options options,
                PlayEffect playEffect);
  ~SlideViewInfo() override;

  // Puts every page at once in its place for page n, makes it current,
  // refreshes the dots and arrows and dispatches "onSlide".
  void jumpToImage(int n);
  // Puts the pages in place for page n and lets them settle; false (doing
  // nothing) while an earlier quick jump is still settling.
  bool quickJumpTo(int n);
  // Stops the touch handling of the touch area and the arrows.
  void cleanUp();

  int current() const { return current_; }
  int count() const { return static_cast<int>(pages_.size()); }
  bool quickJumpSettling() const { return quickJump_; }

  const std::vector<engine::ObjectPtr>& pages() const { return pages_; }
  const engine::ObjectPtr& touchArea() const { return area_; }
  const engine::GroupPtr& pageBar() const { return bar_; }
  const engine::ObjectPtr& prevArrow() const { return prev_; }
  const engine::ObjectPtr& nextArrow() const { return next_; }
  const std::vector<engine::ObjectPtr>& activeDots() const { return activeDots_; }

  // Left edges of a page of width w.
  float shownX(float w) const { return W_ / 2 - w / 2; }
  float parkedRightX(float w) const { return 1.5f * W_ + kGap - w / 2; }
  float parkedLeftX(float w) const { return -(W_ / 2 + kGap + w / 2); }

 private:
  void build(std::vector<engine::ObjectPtr> pages, const std::optional<std::string>& background,
             float top, float bottom);
  void buildBar();
  engine::ObjectPtr page(int n) const { return pages_[static_cast<size_t>(n - 1)]; }
  float widthOf(int n) const { return page(n)->width(); }

  void nextPage();
  void prevPage();
  void arrangeNeighbours(int i);
  void refresh();
  void settle();
  void jumpPlacement(int n);
  void slide(const engine::ObjectPtr& obj, float toX, bool settling);
  void stopSlides();
  void dispatchSlide(int index);
  void play(const std::string& key);

  bool onAreaTouch(const engine::TouchEvent& e);
  bool watch(const engine::TouchEvent& e);
  void endDrag(float moved);
  bool onArrowTouch(const engine::ObjectPtr& arrow, bool next, const engine::TouchEvent& e);

  engine::Runtime& rt_;
  engine::Resources& res_;
  Options options_;
  PlayEffect playEffect_;
  float W_ = 0, H_ = 0;
  std::string tag_;  // the tag of this view's slide animations

  std::vector<engine::ObjectPtr> pages_;
  std::vector<engine::TweenId> slides_;  // running slide animations
  std::map<engine::TweenId, const engine::DisplayObject*> slideTargets_;
  engine::ObjectPtr area_;
  engine::GroupPtr bar_;
  engine::ObjectPtr prev_, next_;
  std::vector<engine::ObjectPtr> inactiveDots_, activeDots_;
  int current_ = 1;
  bool quickJump_ = false;

  // The drag on the touch area: pressed there, followed by the watcher; the
  // first finger keeps it.
  engine::Drag drag_{{.owner = engine::DragOwner::First}};
  engine::ListenerId watcher_ = 0;

  // The arrow being pressed; it holds the touch to the end, and a cancel acts
  // as a release would.
  engine::TapMark arrowMark_{{.slop = kArrowSlop, .focus = &rt_.input(), .cancelActs = true}};
  std::vector<std::pair<engine::WeakObject, engine::ListenerId>> listeners_;
};

}  // namespace app
