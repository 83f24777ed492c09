/*
 * Builds three menu groups from images, shapes and switches, and turns touches into sounds,
 * setting changes and events for their owners. Each construct() prepares the click sound first and
 * then wires the listeners. The settings window and the open size fan also push a handler on the
 * back key stack; handlerOnStack_ says whether it is still there, so that it is popped exactly
 * when a tap or a close() ends things before the back key does. The size fan runs on tweens, with
 * busy_ and closing_ deciding which touches and completions still count.
 */
#include "app/Classes/Jigsaw/Menus.h"

#include <cmath>
#include <numbers>

#include "app/AppContext.h"
#include "app/common/comp_backbutton.h"
#include "app/common/comp_sound-control.h"
#include "engine/core/Easing.h"
#include "engine/core/Gestures.h"
#include "engine/render/Text.h"

namespace app::jigsaw {

namespace {

engine::ImagePtr image(AppContext& ctx, const std::string& path, float w, float h) {
  return engine::Image::load(ctx.platform.resources, path, w, h);
}

// The menus' click: the app's button sound, unless a sound is registered under the key.
void prepareClick(AppContext& ctx) {
  if (!ctx.sound_controls->hasSound(kClickSound))
    ctx.sound_controls->prepare_effect({{kClickSound, "Assets/sounds/effects/button.mp3"}});
}

// A touch that ends on `obj` acts; every phase stops there.
void onEnded(engine::DisplayObject& obj, std::function<void()> act) {
  // Returning true in every phase, not just the last, keeps the start and the moves of a touch
  // from reaching what lies beneath. Taps are a separate event and need their own listener for the
  // same reason.
  obj.on<engine::TouchEvent>([act = std::move(act)](engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Ended) act();
    return true;
  });
  obj.on<engine::TapEvent>([](engine::TapEvent&) { return true; });
}

// A full-screen black layer at 75 % that swallows every touch.
std::shared_ptr<engine::Rect> dimLayer(AppContext& ctx) {
  // The rect has no listener of its own: the swallowing comes from the onEnded() that each caller
  // attaches to it or to the group around it.
  const auto& d = ctx.runtime.display();
  auto r = std::make_shared<engine::Rect>(d.screenOriginX, d.screenOriginY, d.actualContentWidth,
                                          d.actualContentHeight);
  r->anchorX = r->anchorY = 0;
  r->setFillColor({0, 0, 0, 0.75f});
  return r;
}

const engine::Color kBrown{43 / 255.0f, 31 / 255.0f, 20 / 255.0f, 1};
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kBlack{0, 0, 0, 1};

// The menus' common tween: times in milliseconds, quick at the start and slow at the end. A
// completion is added by the caller on the returned value.
engine::TweenParams tween(std::vector<std::pair<engine::Prop, float>> props, double ms,
                          double delay = 0) {
  engine::TweenParams t;
  t.props = std::move(props);
  t.time = ms;
  t.delay = delay;
  t.transition = engine::easing::outExpo;
  return t;
}

}  // namespace

// ---- SettingsMenu -------------------------------------------------------------

std::shared_ptr<SettingsMenu> SettingsMenu::construct(AppContext& ctx) {
  prepareClick(ctx);
  auto menu = std::make_shared<SettingsMenu>(ctx);
  menu->init();
  return menu;
}

void SettingsMenu::init() {
  const auto& d = ctx_.runtime.display();
  settingsMenuButton = image(ctx_, "Assets/jigsaw/Common/buttons/settings.png", kSide, kSide);
  // Anchored at its bottom-right corner, so the inset is the gap to both screen edges: on a 480 x
  // 320 content area at origin 0 the corner lies at (472, 312).
  settingsMenuButton->anchorX = settingsMenuButton->anchorY = 1;
  settingsMenuButton->x = d.screenOriginX + d.actualContentWidth - kInset;
  settingsMenuButton->y = d.screenOriginY + d.actualContentHeight - kInset;
  insert(settingsMenuButton);
  onEnded(*settingsMenuButton, [this] {
    ctx_.sound_controls->play_effect(kClickSound);
    SettingSelected e;
    dispatchEvent(e);
  });
}

// ---- SettingsWindow -----------------------------------------------------------

const std::vector<SettingsWindow::Row>& SettingsWindow::rows() {
  // The actions of the last four rows are looked up in the config by name, and construct()
  // dereferences the result, so a new row of that kind needs a field of the same name there.
  static const std::vector<Row> list = {
      {"Music:", "music", 45, false},       {"Sound:", "sound", 45, false},
      {"Background:", "overlay", 70, true}, {"Border:", "border", 70, true},
      {"Autosnap:", "autosnap", 70, true},  {"Hint:", "hint", 70, true},
  };
  return list;
}

// The label is child 0 and the switch child 1. construct() fetches the switch by that number, so
// the order of the two inserts matters.
std::shared_ptr<engine::Group> SettingsWindow::get_node(AppContext& ctx, const Row& row, bool on) {
  auto node = std::make_shared<engine::Group>();
  node->name = row.action;
  auto label = std::make_shared<engine::Text>(row.label, "", 8);
  label->anchorX = label->anchorY = 0;
  label->setFillColor(kWhite);
  node->insert(label);
  auto sw = std::make_shared<engine::OnOffSwitch>(ctx.runtime, on);
  sw->x = row.left - 20;
  sw->y = -10;
  sw->xScale = sw->yScale = 0.5f;
  node->insert(sw);
  // A plain pointer, because the node holds the switch and the switch holds this listener: a
  // shared pointer here would close a circle and keep all three alive for good.
  engine::Group* n = node.get();
  const std::string action = row.action;
  sw->on<engine::SwitchEvent>([n, action](engine::SwitchEvent& e) {
    OptionUpdate u;
    u.action = action;
    u.value = e.isOn;
    n->dispatchEvent(u);
  });
  return node;
}

// Puts the window into `parent` itself, dim layer first and panel last, so the panel is drawn over
// the layer. The listeners on its children keep a plain pointer to the window that owns them.
std::shared_ptr<SettingsWindow> SettingsWindow::construct(AppContext& ctx, engine::Group& parent) {
  prepareClick(ctx);
  auto w = std::make_shared<SettingsWindow>(ctx);
  parent.insert(w);
  SettingsWindow* self = w.get();

  w->overlay = dimLayer(ctx);
  w->insert(w->overlay);
  onEnded(*w->overlay, [self] {
    self->ctx_.sound_controls->play_effect(kClickSound);
    self->askClose(true);
  });

  w->panel = std::make_shared<engine::Group>();
  auto bg = image(ctx, "Assets/jigsaw/Common/settings_bg.png", kPanelW, kPanelH);
  bg->anchorX = bg->anchorY = 0;
  bg->alpha = 0.9f;
  engine::swallowTouches(*bg);
  w->panel->insert(bg);

  for (const Row& row : rows()) {
    const std::string action = row.action;
    // Music that was never set counts as on, since an empty optional differs from "off". Sound is
    // likewise on for every value but "off".
    const bool on = action == "music"   ? ctx.settings.music != std::optional<std::string>("off")
                    : action == "sound" ? ctx.settings.sound != "off"
                                        : *ctx.settings.config.field(action);
    auto node = get_node(ctx, row, on);
    // The row's number within its own column, from 1. The right column starts at list index 2:
    // "Background:" gives 2 - 2 + 1 = 1 and y = 40 + 1 * 23 = 63, level with "Music:", while
    // "Hint:" gives 5 - 2 + 1 = 4 and y = 132.
    const int i = static_cast<int>(&row - &rows()[0]) - (row.rightColumn ? 2 : 0) + 1;
    node->x = (row.rightColumn ? 120.0f : 20.0f) + 5;
    node->y = 40 + static_cast<float>(i) * (kRowHeight + 5);
    w->panel->insert(node);
    w->switches.push_back(std::static_pointer_cast<engine::OnOffSwitch>(node->child(1)));
    node->on<OptionUpdate>([self](OptionUpdate& e) { self->update(e); });
  }

  w->close_btn = image(ctx, "Assets/jigsaw/Common/pl_close.png", kCloseSide, kCloseSide);
  w->close_btn->anchorX = 1;
  w->close_btn->anchorY = 0;
  // With the anchor at the top-right corner, the button sticks out of the 247.5 wide panel by 12
  // to the right and by 12 at the top.
  w->close_btn->x = 259.5f;
  w->close_btn->y = -12;
  w->panel->insert(w->close_btn);
  onEnded(*w->close_btn, [self] {
    self->ctx_.sound_controls->play_effect(kClickSound);
    self->askClose(true);
  });

  const auto& d = ctx.runtime.display();
  const float left = d.screenOriginX + (d.actualContentWidth - kPanelW) / 2;
  // The enlarged panel grows from its top-left corner. The vertical centring counts k in, but
  // `left` comes from the unscaled width, so the shift of 21 takes back a part of the 61.875
  // gained on the right.
  const float k = ctx.content.aspect == "wi" ? 1.25f : 1.0f;
  w->panel->xScale = w->panel->yScale = k;
  w->panel->x = k > 1 ? left - 21 : left;
  w->panel->y = d.screenOriginY + (d.actualContentHeight - kPanelH * k) / 2;
  w->insert(w->panel);

  // The stack may keep the handler longer than the window lives, so it holds a weak pointer; a
  // window still alive but already removed is passed over as well.
  std::weak_ptr<SettingsWindow> weak = w;
  ctx.backbutton->push([weak] {
    auto s = weak.lock();
    if (!s || s->isRemoved()) return;
    // Cleared before askClose(), because the owner may answer at once with close(), which pops
    // whenever the flag is set and would then take somebody else's handler.
    s->handlerOnStack_ = false;  // the stack drops it itself
    s->askClose(false);
  });
  w->handlerOnStack_ = true;
  return w;
}

// Only asks: the window stays until the owner calls close(). A tap takes the back key handler off
// first, so the key cannot ask a second time. The event goes out last, as the owner may remove the
// window while handling it.
void SettingsWindow::askClose(bool fromTap) {
  if (fromTap && handlerOnStack_) {
    ctx_.backbutton->pop();
    handlerOnStack_ = false;
  }
  CloseAsked e;
  dispatchEvent(e);
}

// Also works without a preceding askClose(): a handler still on the stack is popped here, and one
// already gone is left alone.
void SettingsWindow::close() {
  if (handlerOnStack_) {
    ctx_.backbutton->pop();
    handlerOnStack_ = false;
  }
  removeSelf();
}

// Reached from each row's switch. The click is asked for before anything changes, so the tap that
// turns the sounds off asks for it while they are still on. An action without a config field gets
// a null pointer and skips that write.
void SettingsWindow::update(const OptionUpdate& e) {
  ctx_.sound_controls->play_effect(kClickSound);
  if (bool* field = ctx_.settings.config.field(e.action)) *field = e.value;
  if (e.action == "music") {
    ctx_.settings.setMusic(e.value);
    if (e.value)
      ctx_.sound_controls->play_music();
    else
      ctx_.sound_controls->stop_music();
  } else if (e.action == "sound") {
    if (e.value)
      ctx_.sound_controls->enable_sounds();
    else
      ctx_.sound_controls->disable_sounds();
  } else {
    ctx_.settings.setJigsawOption(e.action, e.value);
  }
}

// ---- SizeMenu -----------------------------------------------------------------

std::shared_ptr<SizeMenu> SizeMenu::construct(AppContext& ctx, float x, float y,
                                              std::vector<GridSize> sizes) {
  prepareClick(ctx);
  auto m = std::make_shared<SizeMenu>(ctx, sizes.empty() ? sizeConf() : std::move(sizes));
  // The centre has to be set before init(), which places the button there.
  m->cx_ = x;
  m->cy_ = y;
  m->init();
  return m;
}

void SizeMenu::init() {
  button = std::make_shared<engine::Group>();
  button->x = cx_;
  button->y = cy_;
  button->insert(image(ctx_, "Assets/Images/Common/button-size.png", kButtonW, kButtonH));
  insert(button);
  // The button must exist by now, since the label is inserted into it.
  update_label();
  onEnded(*button, [this] { tapButton(); });
}

// The image cannot change its picture here, so the old label is removed and a new one is loaded by
// the name of the selected size. There is no old one on the first call from init().
void SizeMenu::update_label() {
  if (label) label->removeSelf();
  label = image(ctx_, "Assets/Images/Common/" + ctx_.settings.selected_size.label + ".png", kLabelW,
                kLabelH);
  label->xScale = label->yScale = 1.3f;
  label->setFillColor(kBrown);
  button->insert(label);
}

engine::Vec2 SizeMenu::itemOffset(int i, int n) {
  const double pi = std::numbers::pi;
  // Angles in radians, with y growing downwards, so negative sines lie above the button. The fan
  // starts at about -133 degrees and steps by 112.5 / n degrees. For n = 5 the step is 22.5: item
  // 1 goes to about (-102, -110) and item 5, at -43 degrees, to about (110, -102).
  const double a = -1.45 - 50 * pi / 180 + (i - 1) * 2.5 * pi / (4.0 * n);
  return {static_cast<float>(kRadius * std::cos(a)), static_cast<float>(kRadius * std::sin(a))};
}

// Taps during an animation are dropped. The fan is inserted in front of the button, which is then
// raised again so that it stays bright and can be tapped to close.
void SizeMenu::tapButton() {
  if (busy_) return;
  if (open_) return closeFan(true);
  ctx_.sound_controls->play_effect(kClickSound);
  openFan();
  button->toFront();
  open_ = true;
}

// Sets busy_ until the last item has arrived, which blocks taps on the button, the dim layer and
// the items. The back key is the one way to interrupt it.
void SizeMenu::openFan() {
  busy_ = true;
  closing_ = false;
  engine::Tweens& tweens = ctx_.runtime.tweens();
  fan = std::make_shared<engine::Group>();
  insert(fan);
  // The group's alpha runs from 0 to 1 while the rect inside keeps its own 0.75, so the fade ends
  // at the layer's normal darkness.
  dim = std::make_shared<engine::Group>();
  dim->insert(dimLayer(ctx_));
  dim->alpha = 0;
  fan->insert(dim);
  onEnded(*dim, [this] {
    if (!busy_) closeFan(true);
  });
  tweens.to(dim, tween({{engine::Prop::Alpha, 1}}, 1000));

  bigCircle = image(ctx_, "Assets/Images/Common/circle-big.png", kBigCircle, kBigCircle);
  bigCircle->alpha = 0.5f;
  bigCircle->x = cx_;
  bigCircle->y = cy_;
  bigCircle->xScale = bigCircle->yScale = 0;
  fan->insert(bigCircle);
  tweens.to(bigCircle, tween({{engine::Prop::XScale, 1}, {engine::Prop::YScale, 1}}, 700));

  items.clear();
  const int n = static_cast<int>(sizes_.size());
  for (int i = 1; i <= n; ++i) {
    const GridSize& size = sizes_[static_cast<size_t>(i - 1)];
    Item item;
    item.group = std::make_shared<engine::Group>();
    item.group->x = cx_;
    item.group->y = cy_;
    item.group->alpha = 0;
    item.circle = image(ctx_, "Assets/Images/Common/circle.png", kItemSide, kItemSide);
    item.label =
        image(ctx_, "Assets/Images/Common/" + size.label + ".png", kItemLabelW, kItemLabelH);
    item.group->insert(item.circle);
    item.group->insert(item.label);
    fan->insert(item.group);
    items.push_back(item);
    // Works through the index, so the item has to be in the list already. The listener below keeps
    // the index too, as the growing vector may move its elements.
    mark(items.size() - 1, size.label == ctx_.settings.selected_size.label);
    const size_t index = items.size() - 1;
    onEnded(*item.group, [this, index] {
      if (!busy_) choose(index);
    });
    const engine::Vec2 to = itemOffset(i, n);
    // Each item takes 100 ms longer than the one before, after a common delay of 300 ms. The last
    // is therefore the one to end the opening: with five items, after 300 + 400 + 500 = 1200 ms.
    auto t = tween(
        {{engine::Prop::X, cx_ + to.x}, {engine::Prop::Y, cy_ + to.y}, {engine::Prop::Alpha, 1}},
        400 + 100.0 * i, 300);
    if (i == n)
      t.onComplete = [this](engine::DisplayObject*) {
        // Once a close has begun, busy_ belongs to it and must stay set until the fan is gone.
        if (!closing_) busy_ = false;
      };
    tweens.to(item.group, std::move(t));
  }

  std::weak_ptr<SizeMenu> weak = std::static_pointer_cast<SizeMenu>(shared_from_this());
  ctx_.backbutton->push([weak] {
    auto m = weak.lock();
    if (!m || m->isRemoved()) return;
    m->handlerOnStack_ = false;  // the stack drops it itself
    m->backKey();
  });
  handlerOnStack_ = true;
}

void SizeMenu::mark(size_t index, bool current) {
  items[index].label->setFillColor(current ? kWhite : kBrown);
  items[index].circle->setFillColor(current ? kBlack : kWhite);
}

// Blocks further taps at once, but reports and closes only after a pause, so the new marking can
// be seen.
void SizeMenu::choose(size_t index) {
  ctx_.sound_controls->play_effect(kClickSound);
  busy_ = true;
  const GridSize& size = sizes_[index];
  for (size_t i = 0; i < items.size(); ++i)
    if (sizes_[i].label == ctx_.settings.selected_size.label) {
      items[i].label->setFillColor(kBlack);
      items[i].circle->setFillColor(kWhite);
    }
  ctx_.settings.setGridSize(size);
  mark(index, true);
  update_label();

  std::weak_ptr<SizeMenu> weak = std::static_pointer_cast<SizeMenu>(shared_from_this());
  // A tween without a target serves as a plain timer. backKey() cancels tweens by their object, so
  // it leaves this one running.
  engine::TweenParams wait;
  wait.time = kChoiceMs;
  wait.onComplete = [weak](engine::DisplayObject*) {
    auto m = weak.lock();
    if (!m || m->isRemoved()) return;
    SizeSelected e;
    m->dispatchEvent(e);
    // Closing takes 750 ms, longer than this wait of 200 ms, so a close begun by the back key
    // meanwhile is still seen here.
    if (m->closing_) return;  // the back key is closing the fan already
    // closeFan() refuses to run while busy_ is set, so the block from choose() is lifted just
    // before it.
    m->busy_ = false;
    m->closeFan(true);
  };
  ctx_.runtime.tweens().to(nullptr, std::move(wait));
}

// Returns without effect during an animation or with no fan. After the back key the handler is
// already off the stack, hence `fromTap`.
void SizeMenu::closeFan(bool fromTap) {
  if (busy_ || !fan) return;
  if (fromTap && handlerOnStack_) {
    ctx_.backbutton->pop();
    handlerOnStack_ = false;
  }
  busy_ = true;
  closing_ = true;
  engine::Tweens& tweens = ctx_.runtime.tweens();
  // The items get 600, 800, 1000 ms and so on, but the fan is removed after 750 ms, when the
  // easing has brought the later ones close to the centre.
  for (size_t i = 0; i < items.size(); ++i)
    tweens.to(items[i].group,
              tween({{engine::Prop::X, cx_}, {engine::Prop::Y, cy_}, {engine::Prop::Alpha, 0.001f}},
                    400 + 200.0 * static_cast<double>(i + 1)));
  tweens.to(bigCircle,
            tween({{engine::Prop::XScale, 0.001f}, {engine::Prop::YScale, 0.001f}}, 500));
  auto fade = tween({{engine::Prop::Alpha, 0.001f}}, 450, 300);
  // Ends after 300 + 450 = 750 ms. Only here are the objects released and the three flags reset,
  // which lets the button open a new fan.
  fade.onComplete = [this](engine::DisplayObject*) {
    fan->removeSelf();
    fan.reset();
    dim.reset();
    bigCircle.reset();
    items.clear();
    open_ = false;
    busy_ = false;
    closing_ = false;
  };
  tweens.to(dim, std::move(fade));
}

void SizeMenu::backKey() {
  // The fan's own animations stop where they stand; a choice's pending
  // report is not one of them.
  engine::Tweens& tweens = ctx_.runtime.tweens();
  // The handler is on the stack only while a fan is open, so these objects exist. Left running,
  // the opening tweens would pull against the closing ones on the same properties.
  tweens.cancel(dim.get());
  tweens.cancel(bigCircle.get());
  for (const Item& item : items) tweens.cancel(item.group.get());
  busy_ = false;
  closeFan(false);
}

}  // namespace app::jigsaw
