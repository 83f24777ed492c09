/*
 * Builds the picture chooser of the jigsaw game. Each picture of the theme becomes a framed,
 * masked thumbnail, and the thumbnails become the slider's pages in the same order, so one index
 * counted from 1 names the picture, its page and the play screen's choice. A tap on a thumbnail
 * leads to the play screen, while the settings image opens a dialog over the chooser. Entering
 * shows the advertisement panel and takes over the back key; exit hides the panel again.
 */
#include "app/Scenes/Jigsaw/main-menu.h"

#include "app/Assets/ThemeConfig.h"
#include "app/Classes/Ads.h"
#include "app/Classes/Analytics.h"
#include "app/Classes/BackButton.h"
#include "app/Classes/Background.h"
#include "app/Classes/Jigsaw/PuzzleImage.h"
#include "app/Classes/Jigsaw/Settings.h"
#include "app/Classes/Jigsaw/TopLeft.h"
#include "app/Classes/MoreAppsButton.h"
#include "app/Classes/Slider.h"
#include "app/Classes/Util/Director.h"
#include "app/common/comp_backbutton.h"
#include "app/common/comp_sound-control.h"
#include "engine/core/Gestures.h"

namespace app::jigsaw {

namespace {
constexpr const char* kFrame = "Assets/Interface/slider-big-pink.png";
constexpr const char* kMask = "Assets/jigsaw/Common/thumb-clip.png";
constexpr const char* kSettingsImage = "Assets/Interface/settings.png";

}  // namespace

std::shared_ptr<Thumbnail> MainMenu::makeThumbnail(const JigsawEntry& entry, int index) {
  engine::Resources& res = ctx.platform.resources;
  auto thumb = std::make_shared<Thumbnail>();
  thumb->data = entry;
  thumb->index = index;
  thumb->name = "thumbnail " + entry.name;
  thumb->xScale = thumb->yScale = kThumbScale;
  auto picture = topLeft(engine::Image::load(
      res, PuzzleImage::thumbnail(std::string(current_teheme), entry), kThumbWidth, kThumbHeight));
  picture->x = picture->y = 5;
  thumb->insert(picture);
  // Inserted after the picture, so the frame lies over its edges.
  thumb->insert(topLeft(engine::Image::load(res, kFrame, kFrameWidth, kFrameHeight)));
  auto mask = res.texture(kMask);
  if (mask) mask->keepPixels();
  thumb->setMask(mask);
  thumb->maskScaleX = thumb->maskScaleY = kMaskScale;
  thumb->maskX = kFrameWidth / 2;
  thumb->maskY = kFrameHeight / 2;
  // The handler hangs on the thumbnail itself, so a strong pointer in it would be a cycle that
  // keeps the thumbnail alive.
  std::weak_ptr<Thumbnail> weak = thumb;
  engine::onTap(*thumb, {.slop = kTapSlop}, engine::Claim::None, [this, weak] {
    if (auto t = weak.lock()) open(*t);
  });
  return thumb;
}

void MainMenu::open(const Thumbnail& thumb) {
  ctx.sound_controls->play_effect("button");
  ctx.analytics->selectContent(usage::kSceneEnter, usage::jigsawSelected(thumb.data.name));
  SceneParams params;
  params.selected_object_index = thumb.index;
  // The play screen shows this entry as given and uses the index to find the next picture and to
  // return to this page.
  params.selected_object_data = thumb.data;
  ctx.director->animateBottomTo(scene::jigsaw::jigsaw, params);
}

void MainMenu::openSettings() {
  // Closing only takes the dialog off the view and dialog_ still holds it, so the test needs
  // isRemoved too. A tap while it is open does nothing.
  if (dialog_ && !dialog_->isRemoved()) return;
  dialog_ = Settings::construct(ctx);
  view().insert(dialog_);
  std::weak_ptr<Settings> weak = dialog_;
  dialog_->on<CloseAsked>([weak](engine::Event&) {
    if (auto d = weak.lock(); d && !d->isRemoved()) d->removeSelf();
    return true;
  });
}

void MainMenu::create(const SceneParams& params) {
  engine::Group& v = view();
  v.insert(Background::construct(ctx));

  const auto& pictures = ctx.themeConf->jigsaw;
  SliderOptions o;
  for (size_t i = 0; i < pictures.size(); ++i) {
    thumbnails_.push_back(makeThumbnail(pictures[i], static_cast<int>(i) + 1));
    o.images.push_back(thumbnails_.back());
  }
  o.pagination_padding = 10;
  o.pagination_top_padding = 20;
  o.sensitivity = 40;
  o.slideTime = 500;
  o.slideTopPadding = -20;
  o.showNext = true;
  slider_ = Slider::construct(ctx, o);  // nothing (and a console line) without pictures
  if (slider_) {
    slider_->y = -20;
    v.insert(slider_);
    if (params.selected_object_index) {
      const int index = *params.selected_object_index;
      // The index comes back from the play screen. One outside the pages is ignored: with 12
      // pages, 12 jumps and 0 or 13 does not.
      if (index >= 1 && index <= slider_->pageCount()) slider_->jumpToSlide(index, 0);
    }
  }

  BackButtonOptions home;
  home.name = "button-home";
  BackButton::construct(ctx, v, ctx.director->home, home);
  MoreAppsButton::construct(ctx, v, scene::more_apps);

  const float H = ctx.runtime.display().actualContentHeight;
  auto settings = topLeft(
      engine::Image::load(ctx.platform.resources, kSettingsImage, kSettingsSize, kSettingsSize));
  settings->x = kSettingsLeft;
  // Measured from the bottom of the screen, leaving 5 units below the image.
  settings->y = H - kSettingsSize - 5;
  settings->name = "settings";
  v.insert(settings);
  scope().on<engine::TouchEvent>(settings, [this](engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Ended) openSettings();
    return true;
  });
  settingsButton_ = settings;
}

void MainMenu::enter(const SceneParams&) {
  ctx.scenes.discardAllExceptCurrent();
  ctx.ads->showPanel();
  // The play screen's handler may still be on the stack, so it is emptied before this screen's own
  // is pushed.
  ctx.backbutton->reset();
  // The handler takes the context instead of this, so it does not depend on the screen's lifetime.
  AppContext& app = ctx;
  ctx.backbutton->push([&app] { app.director->animateBottomTo(app.director->home); });
}

void MainMenu::exit() {
  ctx.ads->hidePanel();
  // There is no slider when the theme has no pictures.
  if (slider_) slider_->clean();
}

void MainMenu::destroy() {
  thumbnails_.clear();
  slider_.reset();
  dialog_.reset();
}

}  // namespace app::jigsaw
