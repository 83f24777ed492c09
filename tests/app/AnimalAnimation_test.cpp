// The celebrating mascot on the virtual clock: its rise, its performance and
// voice, the hold and the sinking, and what ends when its screen is left.
#include <gtest/gtest.h>

#include "app/AppScene.h"
#include "app/Classes/AnimalAnimation.h"
#include "components_fixture.h"
#include "engine/skeleton/SkeletonData.h"

namespace {

using app::AnimalAnimation;

struct Mascot : comptest::Components {
  engine::Group view;
  std::vector<std::string> events;  // "<ms> <event>"

  float H() { return p.runtime.display().actualContentHeight; }
  // A mascot of the "puzzle" kind drawn with the first seed that gives a row playing `plays` times.
  std::shared_ptr<AnimalAnimation> make(int plays, const char* kind = "puzzle") {
    for (uint64_t seed = 1;; ++seed) {
      p.runtime.random().seed(seed);
      auto m = AnimalAnimation::construct(*ctx, view, kind);
      if (m->row().acount == plays) return listen(m);
      m->removeSelf();
    }
  }
  std::shared_ptr<AnimalAnimation> listen(std::shared_ptr<AnimalAnimation> m) {
    for (const char* name : {"onAnimationEnded", "onAnimationSeqFinished"}) {
      m->addEventListener(name, [this](engine::Event& e) {
        events.push_back(std::to_string(static_cast<int>(p.runtime.now())) + " " + e.name);
        return false;
      });
    }
    return m;
  }
  // Plays of the mascot's voice so far, as "<channel> <file>".
  std::vector<std::string> voices() const {
    std::vector<std::string> out;
    for (const auto& l : p.sound->log)
      if (l.rfind("play ", 0) == 0 && l.find("Assets/Character/audio/") != std::string::npos)
        out.push_back(l.substr(5, l.find(" loops") - 5));
    return out;
  }
  // The authored length of the mascot's animation.
  static double seconds(const AnimalAnimation& m) {
    return m.skeletonGroup()->skeleton().data().findAnimation(m.row().aname)->duration;
  }
};

TEST(AnimalAnimation, RisesPerformsItsRowWithItsVoiceHoldsAndSinksOnce) {
  Mascot t;
  auto m = t.make(2);
  ASSERT_TRUE(m->skeletonGroup());
  EXPECT_EQ(m->x, 100);
  EXPECT_EQ(m->y, t.H() + 255);
  EXPECT_GE(m->contentBounds().yMin, t.H());  // out of sight: the whole figure below the screen
  EXPECT_FLOAT_EQ(app::AnimalCharacter::animationScale, 0.75f);

  const int voiceChannel = t.ctx->sound_controls->effectCounter();
  const double start = t.p.runtime.now();
  m->startPuzzleAnimation();
  t.p.runtime.step(760);
  EXPECT_NEAR(m->y, t.H(), 1e-3);  // arrived, its root on the bottom edge
  EXPECT_TRUE(m->isAnimationActive());
  // Twice played at 1.2 times its authored speed, speaking at each play.
  const double performance = Mascot::seconds(*m) * 2 / 1.2 * 1000;
  t.p.runtime.step(performance + 1000 + 500 + 100);
  const std::string voice = "Assets/Character/audio/" + m->row().aname + ".mp3";
  const auto played = t.voices();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0], std::to_string(voiceChannel) + " " + t.p.resources.resolve(voice));
  EXPECT_EQ(played[1], std::to_string(voiceChannel + 1) + " " + t.p.resources.resolve(voice));
  ASSERT_EQ(t.events.size(), 2u);
  // The end after both plays (within a frame or two), the finish 1500 ms later.
  const double ended = std::stod(t.events[0]) - start, finished = std::stod(t.events[1]) - start;
  EXPECT_EQ(t.events[0].substr(t.events[0].find(' ') + 1), "onAnimationEnded");
  EXPECT_NEAR(ended, 750 + performance, 3 * engine::Runtime::kFrameMs);
  EXPECT_EQ(t.events[1].substr(t.events[1].find(' ') + 1), "onAnimationSeqFinished");
  EXPECT_NEAR(finished - ended, 1500, 2 * engine::Runtime::kFrameMs);
  EXPECT_EQ(m->y, t.H() + 255);
  EXPECT_FALSE(m->isAnimationActive());
  EXPECT_EQ(m->playCounter(), 1);

  // Nothing runs any more; a second start replays the same row to a second finish.
  const float pose = m->skeletonGroup()->skeleton().bones[2].y;
  t.p.runtime.step(3000);
  EXPECT_EQ(t.events.size(), 2u);
  EXPECT_EQ(m->skeletonGroup()->skeleton().bones[2].y, pose);
  m->startPuzzleAnimation();
  t.p.runtime.step(750 + performance + 1500 + 200);
  ASSERT_EQ(t.events.size(), 4u);
  EXPECT_NE(t.events[3].find("onAnimationSeqFinished"), std::string::npos);
  EXPECT_EQ(t.voices().size(), 4u);
}

TEST(AnimalAnimation, PlayingTwiceRegistersOneStep) {
  Mascot t;
  auto m = t.make(1);
  m->setAnimation(m->row().aname, 1);
  m->playAnimation();
  m->playAnimation();
  t.p.runtime.step(10 * engine::Runtime::kFrameMs + 1);
  // Ten frames: the first advances by nothing, each later one by 0.02 s.
  EXPECT_NEAR(m->animationState()->current(1)->time, 9 * 0.02, 1e-4);
}

TEST(AnimalAnimation, KindsPlayAnimationsTheSkeletonHasEachWithAVoice) {
  Mascot t;
  for (const auto& [kind, rows] : AnimalAnimation::kinds()) {
    auto m = AnimalAnimation::construct(*t.ctx, t.view, kind);
    ASSERT_TRUE(m->skeletonGroup()) << kind;
    const engine::SkeletonData& data = m->skeletonGroup()->skeleton().data();
    for (const auto& row : rows) {
      const engine::Animation* a = data.findAnimation(row.aname);
      ASSERT_TRUE(a) << row.aname;
      bool speaks = false;
      for (const auto& e : a->events) speaks = speaks || e.name.rfind("snd_", 0) == 0;
      EXPECT_TRUE(speaks) << row.aname;
      EXPECT_TRUE(t.p.resources.exists("Assets/Character/audio/" + row.aname + ".mp3"))
          << row.aname;
    }
  }
  t.p.runtime.random().seed(5);
  for (int i = 0; i < 8; ++i) {
    auto m = AnimalAnimation::construct(*t.ctx, t.view, "waiting");
    EXPECT_TRUE(m->row().aname == "hello" || m->row().aname == "hmm");
    EXPECT_EQ(m->row().acount, 1);
  }
}

// A screen that celebrates with the mascot, as the play screens do.
class CelebratingScene : public app::AppScene {
 public:
  using AppScene::AppScene;
  std::shared_ptr<AnimalAnimation> mascot;
  int finished = 0;

 protected:
  void create(const app::SceneParams&) override {
    mascot = AnimalAnimation::construct(ctx, view(), "puzzle", &scope());
    mascot->addEventListener("onAnimationSeqFinished", [this](engine::Event&) {
      ++finished;
      return false;
    });
    mascot->startPuzzleAnimation();
  }
  void exit() override {
    ctx.runtime.tweens().cancelAll();  // as every play screen does; its scope ends after
  }
};

TEST(AnimalAnimation, LeavingTheScreenMidPerformanceEndsItsStepAndItsVoice) {
  Mascot t;
  CelebratingScene* scene = nullptr;
  t.ctx->scenes.registerScene("Scenes.celebrating", [&]() {
    auto s = std::make_unique<CelebratingScene>(*t.ctx);
    scene = s.get();
    return s;
  });
  t.ctx->scenes.registerScene<comptest::Target>("Scenes.next");
  t.ctx->scenes.gotoScene("Scenes.celebrating");
  t.p.runtime.step(1400);  // risen and performing, its voice sounding
  ASSERT_TRUE(scene && scene->mascot->isAnimationActive());
  ASSERT_EQ(t.voices().size(), 1u);
  const std::string channel = t.voices()[0].substr(0, t.voices()[0].find(' '));
  std::weak_ptr<AnimalAnimation> weak = scene->mascot;

  t.ctx->scenes.gotoScene("Scenes.next");
  t.p.runtime.step(100);
  EXPECT_FALSE(weak.lock()->isAnimationActive());
  EXPECT_FALSE(weak.lock()->skeletonGroup());
  EXPECT_FALSE(t.p.sound->channel(std::stoi(channel)).playing);
  t.p.runtime.step(10000);
  EXPECT_EQ(scene->finished, 0);
  EXPECT_EQ(t.voices().size(), 1u);

  // Discarded, the screen and its mascot go; nothing is left to run.
  scene->mascot.reset();
  t.ctx->scenes.discard("Scenes.celebrating");
  t.p.runtime.step(1000);
  EXPECT_TRUE(weak.expired());
}

}  // namespace
