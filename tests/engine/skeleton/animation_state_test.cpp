// Tracks, completions, key events, their delivery after the update, and mixing.
#include "SkeletonFixture.h"
#include "engine/skeleton/AnimationState.h"

namespace engine::testing {
namespace {

// What a state delivered, one line per notice: "<update> <animation> <event or complete>".
struct Recorder {
  explicit Recorder(AnimationState& s) {
    s.onComplete = [this](const AnimationNotice& n) { log(n); };
    s.onEvent = [this](const AnimationNotice& n) { log(n); };
  }
  void log(const AnimationNotice& n) {
    lines.push_back(std::to_string(updates) + " " + n.animation + " " +
                    (n.event.empty() ? "complete" : n.event) + " @" + std::to_string(n.track));
    if (then) then(n);
  }
  int updates = 0;
  std::vector<std::string> lines;
  std::function<void(const AnimationNotice&)> then;
};

float armRotation(const AnimationState& state, const std::shared_ptr<const SkeletonData>& data) {
  Skeleton s(data);
  state.apply(s);
  return s.bones[1].rotation;
}

TEST(AnimationState, APlayThatDoesNotLoopCompletesOnceAndHoldsItsLastPose) {
  auto data = fixtureData();
  AnimationState state(data);
  Recorder rec(state);
  // The handler runs after the whole update: the track's time is already the update's end.
  float timeSeen = -1;
  rec.then = [&](const AnimationNotice& n) {
    if (n.event.empty()) timeSeen = state.current(0)->time;
  };
  ASSERT_TRUE(state.setAnimation(0, "wave", false));
  for (rec.updates = 1; rec.updates <= 8; ++rec.updates) state.update(0.25f);
  EXPECT_EQ(rec.lines,
            (std::vector<std::string>{"1 wave snd_hi @0", "2 wave tick @0", "4 wave complete @0"}));
  EXPECT_FLOAT_EQ(timeSeen, 1.0f);
  EXPECT_FLOAT_EQ(armRotation(state, data), 30);
}

TEST(AnimationState, ALoopCompletesAtEachLoopEndAndFiresItsEventsAgain) {
  auto data = fixtureData();
  AnimationState state(data);
  Recorder rec(state);
  state.setAnimation(2, "wave", true);
  rec.updates = 1;
  state.update(0);  // a first update of no time already fires the keys at 0
  for (rec.updates = 2; rec.updates <= 9; ++rec.updates) state.update(0.25f);
  EXPECT_EQ(rec.lines,
            (std::vector<std::string>{"1 wave snd_hi @2", "3 wave tick @2", "5 wave complete @2",
                                      "5 wave snd_hi @2", "7 wave tick @2", "9 wave complete @2",
                                      "9 wave snd_hi @2"}));
}

TEST(AnimationState, AHandlerMaySetTheNextAnimationAndWhatTheOldOneStillOwedIsDropped) {
  auto data = fixtureData();
  AnimationState state(data);
  Recorder rec(state);
  rec.then = [&](const AnimationNotice& n) {
    if (n.event.empty()) state.setAnimation(0, "wave", false);  // play it again from the start
  };
  state.setAnimation(0, "wave", true);
  rec.updates = 1;
  state.update(1.0f);  // a whole loop, its end and the next loop's first key, in one update
  rec.updates = 2;
  state.update(0.25f);
  EXPECT_EQ(rec.lines, (std::vector<std::string>{"1 wave snd_hi @0", "1 wave tick @0",
                                                 "1 wave complete @0", "2 wave snd_hi @0"}));
  EXPECT_FALSE(state.current(0)->loop);
}

TEST(AnimationState, AHandlerMayDestroyTheStateItIsCalledFrom) {
  auto data = fixtureData();
  auto state = std::make_unique<AnimationState>(data);
  int calls = 0;
  state->onEvent = [&](const AnimationNotice&) {
    ++calls;
    state.reset();  // as an owner does when it drops its skeleton
  };
  state->onComplete = state->onEvent;
  state->setAnimation(0, "wave", true);
  state->update(1.0f);  // four notices are due; the first handler ends it all
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(state);
}

TEST(AnimationState, MixesLinearlyFromTheOldAnimationToTheNew) {
  auto data = fixtureData();
  AnimationState state(data);
  state.setDefaultMix(0.4f);
  state.setAnimation(0, "lift", true);  // the arm held at 60
  state.update(0.5f);
  EXPECT_FLOAT_EQ(armRotation(state, data), 60);
  state.setAnimation(0, "wave", false);  // -30 at its start, +60 a second
  state.update(0.2f);
  EXPECT_NEAR(armRotation(state, data), (60 + -18) / 2.0f, 1e-3);  // half way through the mix
  state.update(0.2f);
  EXPECT_NEAR(armRotation(state, data), -6, 1e-3);  // the mix is over
}

TEST(AnimationState, AHigherTrackWinsUntilItIsCleared) {
  auto data = fixtureData();
  AnimationState state(data);
  state.setAnimation(0, "wave", true);
  state.setAnimation(1, "lift", true);
  state.update(0.5f);
  EXPECT_FLOAT_EQ(armRotation(state, data), 60);
  state.clearTrack(1);
  EXPECT_FLOAT_EQ(armRotation(state, data), 0);
  ConsoleLines console;
  EXPECT_FALSE(state.setAnimation(0, "nothing", true));
  EXPECT_EQ(console.lines, (std::vector<std::string>{"skeleton: no animation \"nothing\""}));
  EXPECT_EQ(state.current(0)->animation->name, "wave");
}

}  // namespace
}  // namespace engine::testing
