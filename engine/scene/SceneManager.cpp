/*
 * Runs one scene change or overlay at a time and holds at most one further request. A request
 * passes through request(), which refuses it, parks it in waiting_ or starts it. startChange exits
 * the old scene, loads the new one and either finishes at once or hands over to a tween whose
 * completion calls finishChange. busy_ is the shared gate: handlers run under it can only queue
 * scene changes, and runWaiting restarts the queue once it drops. Discarded scenes pass through
 * graveyard_, which the frame hook empties.
 */
#include "engine/scene/SceneManager.h"

#include <utility>

#include "engine/core/Easing.h"
#include "engine/core/Trace.h"

namespace engine {
namespace {

void resetView(Group& view) {
  view.x = 0;
  view.y = 0;
  view.alpha = 1;
  view.isVisible = true;
}

}  // namespace

SceneManager::SceneManager(Runtime& rt) : rt_(rt), tweens_(rt.clock()) {
  sceneLayer_ = rt.stage().add<Group>();
  sceneLayer_->name = "scenes";
  overlayLayer_ = rt.stage().add<Group>();
  overlayLayer_->name = "overlays";
  // Swallows touches during transitions: invisible, large enough for any
  // screen, and hit-testable only while a transition runs.
  blocker_ = rt.stage().add<Rect>(0.0f, 0.0f, 1e7f, 1e7f);
  blocker_->name = "sceneBlocker";
  blocker_->isVisible = false;
  blocker_->isHitTestable = false;
  blocker_->on<TouchEvent>([](Event&) { return true; });
  blocker_->on<TapEvent>([](Event&) { return true; });
  // The last callback reports when work is next due: immediately while discarded scenes wait to be
  // freed, otherwise when the next tween is due.
  hook_ = rt.addHook(
      Phase::Scenes,
      [this] {
        graveyard_.clear();
        tweens_.update();
      },
      [this] { return graveyard_.empty() ? tweens_.nextDue() : rt_.now(); });
}

SceneManager::~SceneManager() {
  // The hook's callbacks capture this, so it goes before the members they use.
  rt_.removeHook(hook_);
  tweens_.cancelAll();
  sceneLayer_->removeSelf();
  overlayLayer_->removeSelf();
  blocker_->removeSelf();
}

void SceneManager::registerScene(const std::string& name, Factory factory) {
  factories_[name] = std::move(factory);
}

Scene* SceneManager::scene(const std::string& name) const {
  auto it = loaded_.find(name);
  return it == loaded_.end() ? nullptr : it->second.scene.get();
}

bool SceneManager::gotoScene(const std::string& name, std::any params, Transition t) {
  return request({false, name, std::move(params), t});
}

bool SceneManager::showOverlay(const std::string& name, std::any params) {
  return request({true, name, std::move(params), {}});
}

bool SceneManager::request(Request r) {
  if (!isRegistered(r.name)) {
    console("scenes: no scene named \"" + r.name + "\"; the request is ignored");
    return false;
  }
  // Tested before the current-scene check, so a request made during a change is judged only when
  // it runs. While A changes to B, a request for B is accepted here and refused later by
  // runWaiting's call.
  if (busy_) {
    if (waiting_)
      console("scenes: the waiting request for \"" + waiting_->name + "\" is replaced by \"" +
              r.name + "\"");
    waiting_ = std::move(r);
    return true;
  }
  if (r.name == current_) {
    console("scenes: \"" + r.name + "\" is already the current scene; the request is ignored");
    if (!r.overlay) hideOverlay();
    return false;
  }
  if (r.overlay)
    startOverlay(std::move(r));
  else
    startChange(std::move(r));
  return true;
}

void SceneManager::runWaiting() {
  if (busy_ || !waiting_) return;
  // Emptied before request() runs, because handlers started by it may store a new waiting request
  // that a later reset would drop.
  Request r = std::move(*waiting_);
  waiting_.reset();
  request(std::move(r));
}

SceneManager::Loaded& SceneManager::load(const std::string& name, Group& layer, bool& fresh) {
  auto it = loaded_.find(name);
  if (it != loaded_.end() && it->second.view->isRemoved()) {
    // Someone removed the view itself: the scene cannot be shown again as it is.
    it->second.dying = true;
    it->second.scene->scope().end();
    it->second.scene->destroy();
    graveyard_.push_back(std::move(it->second.scene));
    loaded_.erase(name);
    it = loaded_.end();
  }
  if (it != loaded_.end()) {
    fresh = false;
    if (it->second.view->parent() != &layer) layer.insert(it->second.view);
    return it->second;
  }
  fresh = true;
  std::unique_ptr<Scene> s = factories_.at(name)();
  if (!s) {
    console("scenes: the factory of \"" + name + "\" made nothing; an empty scene is shown");
    s = std::make_unique<Scene>();
  }
  auto view = std::make_shared<Group>();
  view->name = name;
  layer.insert(view);
  s->name_ = name;
  s->view_ = view;
  s->manager_ = this;
  s->scope_ = std::make_unique<Scope>(rt_);
  // Map entries keep their address when others are added or erased, so the returned reference
  // lasts until this scene's own entry is erased.
  return loaded_.emplace(name, Loaded{std::move(s), view}).first->second;
}

void SceneManager::startChange(Request r) {
  busy_ = true;
  if (!overlay_.empty()) takeDownOverlay();
  outgoing_ = current_;
  current_ = r.name;
  activeParams_ = std::move(r.params);
  activeTransition_ = r.transition;
  rt_.trace().line("scene", current_);

  if (auto it = loaded_.find(outgoing_); it != loaded_.end()) exitScene(*it->second.scene);

  bool fresh = false;
  Loaded& in = load(current_, *sceneLayer_, fresh);
  GroupPtr inView = in.view;
  resetView(*inView);
  inView->toFront();
  // The parameters stay in activeParams_ because finishChange passes the same ones to enter,
  // possibly many frames later.
  if (fresh) in.scene->create(activeParams_);

  if (activeTransition_.isInstant()) {
    finishChange();
    return;
  }
  GroupPtr outView;
  if (auto it = loaded_.find(outgoing_); it != loaded_.end()) outView = it->second.view;
  const float w = screenWidth(), h = screenHeight();
  // Sets the starting positions now, so the new view is not drawn at its resting place before the
  // first tween step.
  activeTransition_.place(0, outView.get(), inView.get(), w, h);
  setBlocking(true);

  TweenParams p;
  p.time = activeTransition_.time;
  // With outQuad, half the time gives 0.75 progress: on a screen 400 high, a vertical slide has
  // then moved 300.
  p.transition =
      activeTransition_.effect == SceneEffect::CrossFade ? easing::linear : easing::outQuad;
  // Weak references let a view removed during the transition be freed; place accepts a missing
  // one.
  WeakObject weakOut = outView, weakIn = inView;
  p.onStep = [this, weakOut, weakIn, w, h](DisplayObject*, float eased) {
    auto o = weakOut.lock();
    auto i = weakIn.lock();
    activeTransition_.place(eased, o.get(), i.get(), w, h);
  };
  p.onComplete = [this](DisplayObject*) { finishChange(); };
  activeTween_ = tweens_.to(nullptr, std::move(p));
}

void SceneManager::finishChange() {
  if (auto it = loaded_.find(outgoing_); it != loaded_.end() && outgoing_ != current_) {
    resetView(*it->second.view);
    it->second.view->isVisible = false;
  }
  Scene* in = nullptr;
  if (auto it = loaded_.find(current_); it != loaded_.end()) {
    resetView(*it->second.view);
    in = it->second.scene.get();
  }
  setBlocking(false);
  activeTween_ = 0;
  // All state of the change is cleared before enter, since enter may call gotoScene, which then
  // starts at once and fills these same members.
  std::any params = std::move(activeParams_);
  activeParams_.reset();
  outgoing_.clear();
  busy_ = false;
  if (in) in->enter(params);
  runWaiting();
}

void SceneManager::startOverlay(Request r) {
  busy_ = true;
  if (!overlay_.empty()) takeDownOverlay();
  overlay_ = r.name;
  rt_.trace().line("overlay", overlay_);
  bool fresh = false;
  Loaded& o = load(overlay_, *overlayLayer_, fresh);
  resetView(*o.view);
  o.view->toFront();
  // Still comparable after create: a scene discarded there stays in graveyard_ until the next
  // hook, so no replacement can share its address.
  Scene* s = o.scene.get();
  if (fresh) s->create(r.params);
  busy_ = false;
  // Its create may have taken it down again.
  if (overlay_ == r.name && scene(r.name) == s) s->enter(r.params);
  runWaiting();
}

bool SceneManager::hideOverlay() {
  if (overlay_.empty()) return false;
  // Restores the earlier value, so a call from a handler inside a running change does not open the
  // gate early.
  const bool was = busy_;
  busy_ = true;
  takeDownOverlay();
  busy_ = was;
  runWaiting();
  return true;
}

void SceneManager::takeDownOverlay() {
  // overlay_ is cleared before exit runs, so a hideOverlay call from that handler returns false
  // instead of recursing.
  const std::string name = std::move(overlay_);
  overlay_.clear();
  rt_.trace().line("overlay", "hidden " + name);
  auto it = loaded_.find(name);
  if (it == loaded_.end() || it->second.dying) return;
  exitScene(*it->second.scene);
  destroyLoaded(name);
}

void SceneManager::exitScene(Scene& s) {
  // The scope ends after exit, so the handler can still use what the scope holds.
  s.exit();
  s.scope().end();
}

void SceneManager::destroyLoaded(const std::string& name) {
  auto it = loaded_.find(name);
  if (it == loaded_.end() || it->second.dying) return;
  // Marks the entry so that a discard of the same scene from its own destroy handler returns
  // false.
  it->second.dying = true;
  it->second.scene->scope().end();
  it->second.scene->destroy();
  // The handler may have changed the map; find the entry again.
  it = loaded_.find(name);
  if (it == loaded_.end()) return;
  GroupPtr view = it->second.view;
  // Moved out before the erase, so the scene object outlives any of its handlers still on the call
  // stack.
  graveyard_.push_back(std::move(it->second.scene));
  loaded_.erase(it);
  view->removeSelf();
}

bool SceneManager::discard(const std::string& name) {
  auto it = loaded_.find(name);
  if (it == loaded_.end() || it->second.dying) return false;
  // During a change from A to B, discarding A is refused because the transition still shows its
  // view; after finishChange it is allowed.
  if (name == current_ || name == overlay_ || (busy_ && name == outgoing_)) return false;
  destroyLoaded(name);
  return true;
}

int SceneManager::discardAllExceptCurrent() {
  // Names are copied first because discard erases entries and destroy handlers may remove others;
  // a name already gone is not counted.
  std::vector<std::string> names;
  for (const auto& [name, entry] : loaded_) names.push_back(name);
  int n = 0;
  for (const auto& name : names)
    if (discard(name)) ++n;
  return n;
}

void SceneManager::setBlocking(bool on) {
  blocker_->isHitTestable = on;
}

float SceneManager::screenWidth() const {
  const Display& d = rt_.display();
  // Falls back to the content size while the actual size is zero or less, so slides still have a
  // distance to cover.
  return d.actualContentWidth > 0 ? d.actualContentWidth : d.contentWidth;
}

float SceneManager::screenHeight() const {
  const Display& d = rt_.display();
  return d.actualContentHeight > 0 ? d.actualContentHeight : d.contentHeight;
}

}  // namespace engine
