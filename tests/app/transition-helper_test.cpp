/*
 * Checks a scene that only passes control on: once entered, it goes to the scene named in
 * next_scene, or home when none is named, handing over the parameters it was given. Probe scenes
 * stand at both ends and write their lifecycle calls to a shared log. Rig registers them with the
 * real helper, opens the cards scene and empties the log, so what is logged afterwards belongs to
 * the change under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Classes/Background.h"
#include "app/Scenes/transition-helper.h"
#include "components_fixture.h"

using namespace app;

namespace {

// Kept outside the scenes because they come and go during a change while the log has to outlast
// them. Each Rig empties it, so two Rigs alive at once would mix their entries.
std::vector<std::string> lifecycle;

// Absent fields become a dash: no parameters give "- -", and a lone level 3 gives "- 3".
std::string describe(const SceneParams& p) {
  return (p.next_scene ? *p.next_scene : "-") + " " + (p.level ? std::to_string(*p.level) : "-");
}

class Probe : public engine::TypedScene<SceneParams> {
 protected:
  void create(const SceneParams& p) override {
    lifecycle.push_back(name() + " create " + describe(p));
  }
  void enter(const SceneParams& p) override {
    lifecycle.push_back(name() + " enter " + describe(p));
  }
  void exit() override { lifecycle.push_back(name() + " exit"); }
  void destroy() override { lifecycle.push_back(name() + " destroy"); }
};

struct Rig : comptest::Components {
  Rig() {
    lifecycle.clear();
    for (const char* n : {kHomeScene, "Scenes.Games.scene-cards"})
      ctx->scenes.registerScene<Probe>(n);
    ctx->scenes.registerScene(kTransitionHelperScene,
                              [this] { return std::make_unique<TransitionHelper>(*ctx); });
    ctx->scenes.gotoScene("Scenes.Games.scene-cards");
    p.runtime.step(engine::Runtime::kFrameMs);
    // Drops the create and enter of the cards scene just opened; otherwise they would head the
    // list that the replay test compares.
    lifecycle.clear();
  }
  void through(const SceneParams& params) {
    ctx->director->animateFadeTo(kTransitionHelperScene, params);
    // One second spans both fades, into the helper and on to the target.
    p.runtime.step(1000);
  }
  std::string current() const { return ctx->scenes.currentSceneName(); }
};

}  // namespace

TEST(TransitionHelper, GoesOnToNextSceneOrHomeWithTheSameParameters) {
  struct Case {
    const char* what;
    std::optional<std::string> next;
    std::optional<int> level;
    const char* lands;
  };
  for (const Case& c :
       {Case{"no parameters", std::nullopt, std::nullopt, kHomeScene},
        Case{"no next_scene", std::nullopt, 3, kHomeScene},
        Case{"next_scene", "Scenes.Games.scene-cards", 2, "Scenes.Games.scene-cards"}}) {
    Rig r;
    SceneParams params;
    params.next_scene = c.next;
    params.level = c.level;
    r.through(params);
    EXPECT_EQ(r.current(), c.lands) << c.what;
    EXPECT_EQ(r.ctx->director->previousScene, kTransitionHelperScene) << c.what;
    ASSERT_FALSE(lifecycle.empty());
    EXPECT_EQ(lifecycle.back(), std::string(c.lands) + " enter " + describe(params)) << c.what;
    // Both sides are C strings, so one is wrapped to compare text and not addresses. The case that
    // lands on the cards is left out, because there that scene is loaded again.
    if (c.lands == std::string(kHomeScene)) {
      EXPECT_FALSE(r.ctx->scenes.isLoaded("Scenes.Games.scene-cards"))
          << c.what << ": the screen left was discarded";
    }
  }
}

TEST(TransitionHelper, ShowsOnlyTheBackgroundAndTheBackKeyDoesNothing) {
  Rig r;
  SceneParams params;
  params.next_scene = kHomeScene;
  r.ctx->director->animateFadeTo(kTransitionHelperScene, params);
  r.p.runtime.step(450);  // the helper has entered; its own fade is under way
  ASSERT_TRUE(r.ctx->scenes.isLoaded(kTransitionHelperScene));
  engine::Group& view = r.ctx->scenes.scene(kTransitionHelperScene)->view();
  ASSERT_EQ(view.children().size(), 1u);
  EXPECT_TRUE(std::dynamic_pointer_cast<Background>(view.children()[0]));

  // Taken before the key press: a handler used up and not added again would leave the count one
  // lower.
  const size_t handlers = r.ctx->backbutton->size();
  ASSERT_GE(handlers, 1u);
  r.p.runtime.input().key("back", true);
  r.p.runtime.step(engine::Runtime::kFrameMs);
  r.p.runtime.input().key("back", false);
  r.p.runtime.step(engine::Runtime::kFrameMs);
  EXPECT_TRUE(r.ctx->backbutton->isLocked()) << "the key was taken (the lock after a back release)";
  EXPECT_EQ(r.ctx->backbutton->size(), handlers) << "the handler put itself back";
  EXPECT_EQ(r.quits(), 0);
  r.p.runtime.step(600);
  EXPECT_EQ(r.current(), kHomeScene) << "the change goes on as it was";
}

TEST(TransitionHelper, AReplayRebuildsTheScreenWithTheNewParameters) {
  Rig r;
  SceneParams replay;
  replay.next_scene = "Scenes.Games.scene-cards";
  replay.level = 5;
  r.through(replay);
  // Keeps the cards scene's entries without their name, which has 24 characters, so substr(25)
  // skips it and the space.
  const std::vector<std::string> cards = [&] {
    std::vector<std::string> out;
    for (const auto& l : lifecycle)
      if (l.rfind("Scenes.Games.scene-cards", 0) == 0) out.push_back(l.substr(25));
    return out;
  }();
  // The old instance is destroyed before the new one is created, so the screen starts afresh and
  // is not merely entered again.
  EXPECT_EQ(cards, (std::vector<std::string>{"exit", "destroy", "create Scenes.Games.scene-cards 5",
                                             "enter Scenes.Games.scene-cards 5"}));
}
