#pragma once
// What a skeleton file holds, read once and shared by every skeleton made
// from it: the bone tree with each bone's setup pose, the slots in draw order,
// the skins' region attachments and the animations with their keyed
// timelines. The JSON form is in docs/skeleton.md.
//
// Coordinates are y-up: a bone's rotation turns counter-clockwise as seen
// with y up. A display group that shows the skeleton upright on the y-down
// canvas has a vertical scale of -1 (the mirrored form).

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Types.h"

namespace engine {

class Atlas;

struct BoneData {
  std::string name;
  int parent = -1;  // an earlier bone, or -1 for a root
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
  std::string name;
  int bone = 0;
  Color color;
  std::string attachment;  // shown in the setup pose; empty for none
};

// An image of the atlas placed in its bone's space: centred at (x, y),
// turned by rotation, width x height before its own scale.
struct RegionAttachment {
  std::string name;    // its key within its slot
  std::string region;  // the atlas region it shows
  int regionIndex = -1;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
  // Its corners in the bone's space: top-left, bottom-left, bottom-right, top-right.
  Vec2 corners[4];
};

struct Skin {
  std::string name;
  // Per slot: attachment name -> index in SkeletonData::attachments.
  std::vector<std::map<std::string, int, std::less<>>> slots;
};

enum class Curve { Linear, Stepped };

struct FloatKey {
  float time = 0, value = 0;
  Curve curve = Curve::Linear;  // how the value goes on to the next key
};
struct PairKey {
  float time = 0, x = 0, y = 0;
  Curve curve = Curve::Linear;
};
struct ColorKey {
  float time = 0;
  Color color;
  Curve curve = Curve::Linear;
};
struct AttachmentKey {
  float time = 0;
  std::string name;  // empty: the slot shows nothing
  static constexpr Curve curve = Curve::Stepped;
};
struct EventKey {
  float time = 0;
  std::string name;
};

// Keys of one bone. Rotation is added to the setup rotation, translation to
// the setup position, and scale multiplies the setup scale.
struct BoneTimeline {
  int bone = 0;
  std::vector<FloatKey> rotate;
  std::vector<PairKey> translate, scale;
};
struct SlotTimeline {
  int slot = 0;
  std::vector<AttachmentKey> attachment;
  std::vector<ColorKey> color;
};

struct Animation {
  std::string name;
  float duration = 0;  // the time of its last key
  std::vector<BoneTimeline> bones;
  std::vector<SlotTimeline> slots;
  std::vector<EventKey> events;  // in time order
};

class SkeletonData {
 public:
  // Largest length, time or scale the reader accepts (after the load scale).
  static constexpr float kMaxMagnitude = 1e6f;
  // Most bones, slots and declared events it accepts.
  static constexpr size_t kMaxNamed = 1000;

  // Reads the JSON form with every length multiplied by `scale`. With an
  // atlas, every region an attachment names must be in it. Nothing, and the
  // reason in *error, when the text is not JSON, leaves out what is needed,
  // or names a bone, slot, attachment, region or event that is not there.
  static std::shared_ptr<const SkeletonData> parse(std::string_view json, float scale,
                                                   const Atlas* atlas, std::string* error);

  std::vector<BoneData> bones;
  std::vector<SlotData> slots;  // in draw order, the first drawn first
  std::vector<RegionAttachment> attachments;
  std::vector<Skin> skins;  // the first is the default skin
  std::vector<std::string> events;
  std::vector<Animation> animations;

  int findBone(std::string_view name) const;
  int findSlot(std::string_view name) const;
  const Skin* findSkin(std::string_view name) const;
  const Animation* findAnimation(std::string_view name) const;
  // The attachment of a slot by name in `skin`, else in the default skin; -1 when none.
  int findAttachment(const Skin* skin, int slot, std::string_view name) const;
};

}  // namespace engine
