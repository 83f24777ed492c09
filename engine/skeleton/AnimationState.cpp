/*
 * Plays animations by keeping one entry with its own clock per track. update moves the clocks
 * through advance, which queues key events and completions in pending_; deliver then calls the
 * handlers. apply only reads the clocks and writes the pose, so it shows the state of the last
 * update. An entry taken off its track is marked replaced and lives on while a fade or a queued
 * notice still holds it.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Trace.h"
#include "engine/skeleton/Timelines.h"

namespace engine {

namespace {

// Bounds the growth of tracks_, which is resized to reach the track number asked for.
constexpr int kMaxTracks = 64;

float lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

AnimationState::~AnimationState() = default;

const TrackEntry* AnimationState::setAnimation(int track, const std::string& name, bool loop) {
  if (track < 0 || track >= kMaxTracks) {
    console("skeleton: no track " + std::to_string(track));
    return nullptr;
  }
  const Animation* animation = data_->findAnimation(name);
  if (!animation) {
    console("skeleton: no animation \"" + name + "\"");
    return nullptr;
  }
  if (tracks_.size() <= static_cast<size_t>(track)) tracks_.resize(static_cast<size_t>(track) + 1);
  auto entry = std::make_shared<TrackEntry>();
  entry->track = track;
  entry->animation = animation;
  entry->loop = loop;
  std::shared_ptr<TrackEntry>& slot = tracks_[static_cast<size_t>(track)];
  if (slot) {
    slot->replaced = true;
    if (defaultMix_ > 0) {
      // Dropping the older fade also keeps the entries from forming an ever longer chain.
      slot->from.reset();  // a fade already under way gives way to the new one
      entry->from = slot;
      entry->mixDuration = defaultMix_;
    }
  }
  slot = entry;
  // Borrowed: the entry lives only while its track, a fade or a queued notice holds it.
  return entry.get();
}

void AnimationState::clearTrack(int track) {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
  // The slot stays in place as null, so other tracks keep their numbers. No fade is made; the next
  // apply simply leaves this track out.
  if (auto& e = tracks_[static_cast<size_t>(track)]) {
    e->replaced = true;
    e.reset();
  }
}

void AnimationState::clearTracks() {
  for (size_t i = 0; i < tracks_.size(); ++i) clearTrack(static_cast<int>(i));
}

const TrackEntry* AnimationState::current(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<size_t>(track)].get();
}

void AnimationState::update(float seconds) {
  // A bad step counts as 0, yet the first update still fires the keys at time 0.
  if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
  // Handlers run only in deliver(), so the tracks stay as they are meanwhile.
  for (const auto& e : tracks_)
    if (e) advance(e, seconds);
  deliver();
}

void AnimationState::advance(const std::shared_ptr<TrackEntry>& e, float dt) {
  if (e->from) {
    // The fading animation keeps moving but fires no keys, as only its clock is advanced.
    e->from->time += dt;
    e->mixTime += dt;
    if (e->mixTime >= e->mixDuration) e->from.reset();
  }
  const float old = e->time, now = old + dt;
  e->time = now;
  // Steps cover the time after old up to and including now, so a key on the border fires once.
  // Only the first step includes its start, or a key at 0 would be lost.
  const bool first = !e->started;
  e->started = true;
  const float d = e->animation->duration;
  if (!e->loop) {
    if (e->completed) return;
    fire(e, old, std::min(now, d), first);
    if (now >= d) {
      e->completed = true;
      pending_.push_back({e, {}});
    }
    return;
  }
  if (d <= 0) {  // a loop of no length ends at every step
    if (first) fire(e, 0, 0, true);
    if (dt > 0 || first) pending_.push_back({e, {}});
    return;
  }
  // With d 1, old 0.75 and now 2.5, k0 is 0 and k1 is 2: the rest of loop 0 fires and completes,
  // loop 1 fires whole and completes, then 0 to 0.5 of loop 2 fires.
  const double k0 = std::floor(old / d), k1 = std::floor(now / d);
  if (k1 == k0) {
    fire(e, static_cast<float>(old - k0 * d), static_cast<float>(now - k0 * d), first);
    return;
  }
  fire(e, static_cast<float>(old - k0 * d), d, first);
  pending_.push_back({e, {}});
  // The loop finished above counts as one, so at most 63 whole ones follow.
  const double whole = std::min<double>(k1 - k0 - 1, kMaxLoopsPerUpdate - 1);
  for (int i = 0; i < whole; ++i) {
    fire(e, 0, d, true);
    pending_.push_back({e, {}});
  }
  fire(e, 0, static_cast<float>(now - k1 * d), true);
}

void AnimationState::fire(const std::shared_ptr<TrackEntry>& e, float from, float to,
                          bool fromIncluded) {
  for (const EventKey& k : e->animation->events) {
    // Stopping here relies on the events being sorted by time.
    if (k.time > to) break;
    if (fromIncluded ? k.time >= from : k.time > from) pending_.push_back({e, k.name});
  }
}

void AnimationState::deliver() {
  if (pending_.empty()) return;
  std::vector<Pending> due;
  // Swapped out so that a handler calling update fills a new list instead of the one being walked.
  due.swap(pending_);
  // Copies: a handler may replace the handlers or destroy this state.
  const auto complete = onComplete;
  const auto event = onEvent;
  // alive_ dies with the state, so this expires once a handler has destroyed it. The loop uses
  // only locals and therefore can notice that and stop.
  const std::weak_ptr<char> life = alive_;
  for (const Pending& p : due) {
    if (life.expired()) return;
    if (p.entry->replaced) continue;
    const AnimationNotice n{p.entry->track, p.entry->animation->name, p.event};
    if (p.event.empty()) {
      if (complete) complete(n);
    } else if (event) {
      event(n);
    }
  }
}

void AnimationState::apply(Skeleton& skeleton) const {
  skeleton.setToSetupPose();
  for (const auto& e : tracks_) {
    if (!e) continue;
    const float t = animationTime(*e->animation, e->time, e->loop);
    if (!e->from) {
      applyAnimation(*e->animation, t, skeleton);
      continue;
    }
    // A fade: the old animation's pose and the new one's over the same
    // starting pose, mixed by how far the fade has come.
    const float alpha = std::clamp(e->mixTime / e->mixDuration, 0.0f, 1.0f);
    // Holds the pose left by the lower tracks. Both animations start from it, so a bone that
    // neither of them moves keeps that pose.
    const std::vector<BonePose> baseBones = skeleton.bones;
    const std::vector<SlotPose> baseSlots = skeleton.slots;
    applyAnimation(*e->from->animation,
                   animationTime(*e->from->animation, e->from->time, e->from->loop), skeleton);
    const std::vector<BonePose> fromBones = skeleton.bones;
    const std::vector<SlotPose> fromSlots = skeleton.slots;
    skeleton.bones = baseBones;
    skeleton.slots = baseSlots;
    applyAnimation(*e->animation, t, skeleton);
    for (size_t i = 0; i < skeleton.bones.size(); ++i) {
      BonePose& to = skeleton.bones[i];
      const BonePose& f = fromBones[i];
      to = {lerp(f.x, to.x, alpha), lerp(f.y, to.y, alpha),
            mixAngle(f.rotation, to.rotation, alpha), lerp(f.scaleX, to.scaleX, alpha),
            lerp(f.scaleY, to.scaleY, alpha)};
    }
    // Only the colour is blended; anything else in a slot comes from the new animation at once.
    for (size_t i = 0; i < skeleton.slots.size(); ++i) {
      Color& to = skeleton.slots[i].color;
      const Color& f = fromSlots[i].color;
      to = {lerp(f.r, to.r, alpha), lerp(f.g, to.g, alpha), lerp(f.b, to.b, alpha),
            lerp(f.a, to.a, alpha)};
    }
  }
}

}  // namespace engine
