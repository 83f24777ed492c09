/*
 * Turns the keys of an animation into a pose. For each timeline segment finds the keys around the
 * time and the fraction between them, lerp or mixAngle blends the two values, and applyAnimation
 * combines the result with the setup pose. A property without keys is not written and keeps what
 * the pose already held.
 */
#include "engine/skeleton/Timelines.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The key at or before `time` and how far (0..1) the value has gone on to the
// next key; the last key when time is past it, the first before it.
template <class K>
const K* segment(const std::vector<K>& keys, float time, float& t, const K*& next) {
  next = nullptr;
  t = 0;
  if (keys.empty()) return nullptr;
  // Needs keys sorted by time. With keys at 0, 1 and 3 and time 2, the search stops at 3, so the
  // pair is 1 and 3 and t is 0.5. A time exactly on a key picks that key.
  auto it = std::upper_bound(keys.begin(), keys.end(), time,
                             [](float v, const K& k) { return v < k.time; });
  // next stays null here, which tells the caller to take the key's value unblended.
  if (it == keys.begin()) return &keys.front();
  const K* at = &*(it - 1);
  if (it == keys.end() || at->curve == Curve::Stepped) return at;
  next = &*it;
  const float span = next->time - at->time;
  t = span > 0 ? (time - at->time) / span : 1;
  return at;
}

float lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

}  // namespace

float mixAngle(float a, float b, float t) {
  // From 350 to 10 the difference is -340, which becomes 20, so halfway gives 360. The result is
  // not wrapped back into one turn.
  float d = std::fmod(b - a, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return a + d * t;
}

float animationTime(const Animation& animation, float trackTime, bool loop) {
  const float d = animation.duration;
  // Also keeps a zero duration away from fmod, which would give NaN.
  if (d <= 0) return 0;
  if (!loop) return std::min(trackTime, d);
  // With duration 2, a track time of 5 gives 1, 4 gives 2 and 0 gives 0.
  const float t = std::fmod(trackTime, d);
  // A loop's end shows its last pose, not its first, when time lands on it exactly.
  return t == 0 && trackTime > 0 ? d : t;
}

void applyAnimation(const Animation& animation, float time, Skeleton& skeleton) {
  const SkeletonData& data = skeleton.data();
  float t;
  for (const BoneTimeline& tl : animation.bones) {
    const BoneData& setup = data.bones[static_cast<size_t>(tl.bone)];
    BonePose& pose = skeleton.bones[static_cast<size_t>(tl.bone)];
    const FloatKey* rn;
    if (const FloatKey* r = segment(tl.rotate, time, t, rn))
      pose.rotation = setup.rotation + (rn ? mixAngle(r->value, rn->value, t) : r->value);
    const PairKey* pn;
    if (const PairKey* p = segment(tl.translate, time, t, pn)) {
      pose.x = setup.x + (pn ? lerp(p->x, pn->x, t) : p->x);
      pose.y = setup.y + (pn ? lerp(p->y, pn->y, t) : p->y);
    }
    if (const PairKey* s = segment(tl.scale, time, t, pn)) {
      // Scale keys are factors, not offsets: a setup scale of 2 with a key of 1.5 gives 3.
      pose.scaleX = setup.scaleX * (pn ? lerp(s->x, pn->x, t) : s->x);
      pose.scaleY = setup.scaleY * (pn ? lerp(s->y, pn->y, t) : s->y);
    }
  }
  for (const SlotTimeline& tl : animation.slots) {
    SlotPose& pose = skeleton.slots[static_cast<size_t>(tl.slot)];
    const AttachmentKey* an;
    if (const AttachmentKey* a = segment(tl.attachment, time, t, an))
      pose.attachment = a->name.empty() ? -1 : skeleton.attachmentFor(tl.slot, a->name);
    const ColorKey* cn;
    if (const ColorKey* c = segment(tl.color, time, t, cn)) {
      pose.color = cn ? Color{lerp(c->color.r, cn->color.r, t), lerp(c->color.g, cn->color.g, t),
                              lerp(c->color.b, cn->color.b, t), lerp(c->color.a, cn->color.a, t)}
                      : c->color;
    }
  }
}

}  // namespace engine
