#pragma once
// The celebrating mascot's performer: plays one named animation of the
// mascot's skeleton a given number of times, speaks from the skeleton's key
// events ("snd_" ...: the voice "Assets/Character/audio/<animation>.mp3" on
// the effect key `character_sound`) and reports the end of a performance
// with "onAnimationEnded". `clean` ends everything it runs: the per-frame
// step, the skeleton and a voice still sounding. A mascot whose group leaves
// the display list stops its step and drops its skeleton by itself.

#include <memory>
#include <string>

#include "app/Classes/SkeletonPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/core/Group.h"

namespace app {

class AppContext;

struct AnimationEnded : engine::Event {
  static constexpr const char* kName = "onAnimationEnded";
  AnimationEnded() : engine::Event(kName) {}
};

class AnimalCharacter : public engine::Group {
 public:
  static constexpr const char* kFolder = "Assets/Character";
  static constexpr const char* kAtlas = "TOBRIK.atlas";
  static constexpr const char* kSkeleton = "TOBRIK.json";
  static constexpr const char* kVoiceKey = "character_sound";
  static constexpr int kTrack = 1;
  // The scale the mascot's skeleton is read at; every construction sets it.
  static inline float animationScale = 0.75f;

  // The mascot group; nothing is loaded yet.
  static std::shared_ptr<AnimalCharacter> construct(AppContext& ctx, std::string animationName);

  AnimalCharacter(AppContext& ctx, std::string animationName);
  ~AnimalCharacter() override;

  // Loads the skeleton, shows it mirrored (upright) at the group's origin in
  // the first pose of its animation, standing still.
  void prepareAnimation();
  // Reads the skeleton (from `folder`, at `scale`, the group at x, y) with an
  // animation state of no mix whose completions go to callbacks.onComplete
  // and whose key events speak; sets `animationName` on track 1, not looping.
  LoadedSkeleton loadSkeleton(const std::string& atlasFile, const std::string& skeletonFile,
                              float x, float y, float scale, const std::string& animationName,
                              const std::string& skin, const std::string& folder,
                              const SkeletonCallbacks& callbacks);
  // The next performance: `name` from its first frame, `count` plays.
  void setAnimation(const std::string& name, int count);
  // Plays it; without a skeleton (missing or unreadable files) the
  // performance ends at once with "onAnimationEnded".
  void playAnimation();
  void stopAnimation();
  bool isAnimationActive() const { return player_.active(); }
  virtual void clean();
  float getAbsWidth() const { return contentBounds().width(); }
  float getAbsHeight() const { return contentBounds().height(); }

  // For owners and tests.
  const std::string& animationName() const { return name_; }
  engine::SkeletonGroup* skeletonGroup() const;
  const engine::AnimationState* animationState() const;
  int playCounter() const { return counter_; }

 protected:
  // Ties clean to the group's removal; called once the object is shared.
  void cleanOnRemoval();
  AppContext& ctx_;

 private:
  void completed();
  void keyEvent(const engine::AnimationNotice& notice);

  std::string name_;
  int target_ = 1;
  int counter_ = 1;
  SkeletonPlayer player_;
  engine::Playback voice_;
};

}  // namespace app
