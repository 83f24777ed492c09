#pragma once
// Playing a skeleton's animations on numbered tracks. Each track plays one
// animation at a time, looping or not, from its start; a higher track's keys
// win over a lower one's. Setting an animation on a track that plays one
// cross-fades from the old to the new over the default mix time (linearly;
// 0: at once). A play that does not loop completes once at its end and then
// holds its last pose; a looping one completes at each loop's end. Key
// events carry their name and the animation that fired them.
//
// update() advances the tracks and collects what happened; only then, after
// the update, are the notifications delivered, in time order. A handler may
// set or clear animations (notifications still due from an animation it
// replaced are dropped) or destroy the state itself (the rest are dropped).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/Skeleton.h"

namespace engine {

struct TrackEntry {
  int track = 0;
  const Animation* animation = nullptr;
  bool loop = false;
  float time = 0;  // seconds played
  // The animation it fades from, and how far the fade has come.
  std::shared_ptr<TrackEntry> from;
  float mixTime = 0, mixDuration = 0;
  bool started = false;    // has been advanced once
  bool completed = false;  // a play that does not loop has reached its end
  bool replaced = false;   // no longer on its track
};

struct AnimationNotice {
  int track = 0;
  std::string animation;
  std::string event;  // the key event's name; empty for a completion
};

class AnimationState {
 public:
  // Loop ends handled in one update at most; the rest of a huge step is skipped.
  static constexpr int kMaxLoopsPerUpdate = 64;

  explicit AnimationState(std::shared_ptr<const SkeletonData> data);
  ~AnimationState();
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  void setDefaultMix(float seconds) { defaultMix_ = seconds > 0 ? seconds : 0; }
  float defaultMix() const { return defaultMix_; }

  // Starts the named animation on a track from its first frame. Null (with
  // a console line) when the skeleton has no such animation; the track then
  // keeps what it plays.
  const TrackEntry* setAnimation(int track, const std::string& name, bool loop);
  void clearTrack(int track);
  void clearTracks();
  const TrackEntry* current(int track) const;

  // Advances every track by `seconds`, then delivers the notifications.
  void update(float seconds);
  // Poses the skeleton: the setup pose, then each track from the lowest up.
  void apply(Skeleton& skeleton) const;

  std::function<void(const AnimationNotice&)> onComplete;
  std::function<void(const AnimationNotice&)> onEvent;

 private:
  struct Pending {
    std::shared_ptr<TrackEntry> entry;
    std::string event;  // empty: completion
  };
  void advance(const std::shared_ptr<TrackEntry>& e, float seconds);
  void fire(const std::shared_ptr<TrackEntry>& e, float from, float to, bool fromIncluded);
  void deliver();

  std::shared_ptr<const SkeletonData> data_;
  std::vector<std::shared_ptr<TrackEntry>> tracks_;
  std::vector<Pending> pending_;
  float defaultMix_ = 0;
  std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

}  // namespace engine
