/*
 * Parses a skeleton's JSON into the tables that skeletons share, or refuses it whole.
 * SkeletonData::parse builds the JSON tree under a depth limit and hands it to Reader, which fills
 * bones, slots, skins, events and animations in that order, since later steps look names up in the
 * tables made by earlier ones. The small helpers fetch typed members and throw Bad with the place
 * named; parse catches it and drops the half-filled data. The find functions serve both the
 * reading and later use.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "engine/skeleton/Atlas.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;
constexpr int kMaxDepth = 32;

struct Bad : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string inQuotes(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

// Gives a null value both for an absent key and for an explicit null, so callers need one test for
// both. The reference points into obj or at the static null, so it must not outlive the parsed
// tree.
const Json& member(const Json& obj, const char* key, Json::value_t type, const char* what) {
  static const Json none;
  const auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return none;
  // number_float stands for any number here: the parser stores 5 as an integer and 5.0 as a float,
  // and both must pass.
  const bool ok = type == Json::value_t::number_float ? it->is_number() : it->type() == type;
  if (!ok) throw Bad(std::string(what) + ": " + key + " has the wrong type");
  return *it;
}

const Json& objectOf(const Json& obj, const char* key, const char* what) {
  return member(obj, key, Json::value_t::object, what);
}
const Json& arrayOf(const Json& obj, const char* key, const char* what) {
  return member(obj, key, Json::value_t::array, what);
}

float number(const Json& obj, const char* key, float fallback, const std::string& what,
             float scale = 1) {
  const Json& v = member(obj, key, Json::value_t::number_float, what.c_str());
  if (v.is_null()) return fallback;
  // The limit holds after scaling: 600000 at scale 2 is 1200000 and is refused, though the file's
  // own number is below 1e6. Working in double until then means the cast to float cannot overflow.
  const double d = v.get<double>() * scale;
  if (!std::isfinite(d) || std::fabs(d) > SkeletonData::kMaxMagnitude)
    throw Bad(what + ": " + key + " is out of range");
  return static_cast<float>(d);
}

std::string text(const Json& obj, const char* key, const std::string& what, bool required) {
  const Json& v = member(obj, key, Json::value_t::string, what.c_str());
  if (v.is_null()) {
    if (required) throw Bad(what + " needs " + key);
    return {};
  }
  return v.get<std::string>();
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "rrggbbaa"
Color colour(const std::string& s, const std::string& what) {
  if (s.size() != 8) throw Bad(what + ": colour " + inQuotes(s) + " is not rrggbbaa");
  float ch[4];
  for (int i = 0; i < 4; ++i) {
    const int hi = hexDigit(s[2 * i]), lo = hexDigit(s[2 * i + 1]);
    if (hi < 0 || lo < 0) throw Bad(what + ": colour " + inQuotes(s) + " is not rrggbbaa");
    // Two digits make one channel of 0..1: in "ff8000ff" the second pair is 8 * 16 + 0 = 128, and
    // 128 / 255 is about 0.5.
    ch[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return {ch[0], ch[1], ch[2], ch[3]};
}

Curve curve(const Json& key, const std::string& what) {
  const auto it = key.find("curve");
  if (it == key.end() || it->is_null()) return Curve::Linear;
  if (it->is_string() && *it == "stepped") return Curve::Stepped;
  if (it->is_string() && *it == "linear") return Curve::Linear;
  throw Bad(what + ": only linear and stepped keys are supported");
}

// Makes an unknown member an error, so a feature the reader lacks is reported instead of silently
// dropped. Bones, slots and attachments do not go through this; extra members there are ignored.
void onlyKeys(const Json& obj, std::initializer_list<const char*> allowed,
              const std::string& what) {
  for (const auto& [k, v] : obj.items()) {
    bool known = false;
    for (const char* a : allowed) known = known || k == a;
    if (!known) throw Bad(what + ": " + inQuotes(k) + " is not supported");
  }
}

class Reader {
 public:
  Reader(float scale, const Atlas* atlas, SkeletonData& out)
      : scale_(scale), atlas_(atlas), d_(out) {}

  // The order is fixed: slots name bones, skins name slots, and animations name bones, slots,
  // attachments and declared events. An absent section arrives as null, which counts as empty;
  // only bones() refuses that.
  void read(const Json& root) {
    if (!root.is_object()) throw Bad("not a skeleton object");
    onlyKeys(root, {"skeleton", "bones", "slots", "skins", "events", "animations"}, "skeleton");
    bones(arrayOf(root, "bones", "skeleton"));
    slots(arrayOf(root, "slots", "skeleton"));
    skins(objectOf(root, "skins", "skeleton"));
    events(objectOf(root, "events", "skeleton"));
    animations(objectOf(root, "animations", "skeleton"));
  }

 private:
  void bones(const Json& list) {
    if (list.empty()) throw Bad("a skeleton needs at least one bone");
    if (list.size() > SkeletonData::kMaxNamed) throw Bad("too many bones");
    for (const Json& b : list) {
      if (!b.is_object()) throw Bad("a bone is not an object");
      BoneData bone;
      bone.name = text(b, "name", "a bone", true);
      const std::string what = "bone " + inQuotes(bone.name);
      if (d_.findBone(bone.name) >= 0) throw Bad(what + " is named twice");
      const std::string parent = text(b, "parent", what, false);
      if (!parent.empty()) {
        // This bone is not in the table yet, so its parent can only be an earlier one. That rules
        // out cycles and gives each parent a lower index than its child, which
        // Skeleton::updateWorldTransform needs to finish in one pass: a chain of root, arm and
        // hand gets the parents -1, 0 and 1.
        bone.parent = d_.findBone(parent);
        if (bone.parent < 0)
          throw Bad(what + ": no parent bone " + inQuotes(parent) + " before it");
      }
      bone.x = number(b, "x", 0, what, scale_);
      bone.y = number(b, "y", 0, what, scale_);
      bone.rotation = number(b, "rotation", 0, what);
      bone.scaleX = number(b, "scaleX", 1, what);
      bone.scaleY = number(b, "scaleY", 1, what);
      d_.bones.push_back(std::move(bone));
    }
  }

  void slots(const Json& list) {
    if (list.size() > SkeletonData::kMaxNamed) throw Bad("too many slots");
    for (const Json& s : list) {
      if (!s.is_object()) throw Bad("a slot is not an object");
      SlotData slot;
      slot.name = text(s, "name", "a slot", true);
      const std::string what = "slot " + inQuotes(slot.name);
      if (d_.findSlot(slot.name) >= 0) throw Bad(what + " is named twice");
      const std::string bone = text(s, "bone", what, true);
      slot.bone = d_.findBone(bone);
      if (slot.bone < 0) throw Bad(what + ": no bone " + inQuotes(bone));
      const std::string c = text(s, "color", what, false);
      if (!c.empty()) slot.color = colour(c, what);
      // Kept as a name and checked at the end of skins(), as no attachment has been read yet.
      slot.attachment = text(s, "attachment", what, false);
      d_.slots.push_back(std::move(slot));
    }
  }

  void skins(const Json& all) {
    // The default skin is made first even when the file has none, so skins.front() is the default
    // wherever the file lists it. Every skin gets one map per slot, so a valid slot number can
    // index any skin.
    d_.skins.push_back(
        {"default", std::vector<std::map<std::string, int, std::less<>>>(d_.slots.size())});
    for (const auto& [name, skin] : all.items()) {
      if (!skin.is_object()) throw Bad("skin " + inQuotes(name) + " is not an object");
      if (name != "default")
        d_.skins.push_back(
            {name, std::vector<std::map<std::string, int, std::less<>>>(d_.slots.size())});
      // The reference stays valid through the loops below, as attachment() grows d_.attachments
      // and not d_.skins.
      Skin& into = name == "default" ? d_.skins.front() : d_.skins.back();
      for (const auto& [slotName, entries] : skin.items()) {
        const int slot = d_.findSlot(slotName);
        if (slot < 0) throw Bad("skin " + inQuotes(name) + ": no slot " + inQuotes(slotName));
        if (!entries.is_object())
          throw Bad("skin " + inQuotes(name) + ": slot entries are not an object");
        for (const auto& [attName, a] : entries.items()) {
          into.slots[static_cast<size_t>(slot)][attName] = attachment(attName, a);
        }
      }
    }
    // Every setup attachment is in the default skin.
    for (size_t i = 0; i < d_.slots.size(); ++i) {
      // Passing no skin searches the default one alone. A setup attachment found there is found
      // under every skin, because findAttachment falls back to it.
      const std::string& a = d_.slots[i].attachment;
      if (!a.empty() && d_.findAttachment(nullptr, static_cast<int>(i), a) < 0)
        throw Bad("slot " + inQuotes(d_.slots[i].name) + ": no attachment " + inQuotes(a) +
                  " in the default skin");
    }
  }

  // Appends one region attachment and returns its index. The corners are worked out here once, so
  // a skeleton's update has only to apply the bone's world transform to them.
  int attachment(const std::string& name, const Json& a) {
    const std::string what = "attachment " + inQuotes(name);
    if (!a.is_object()) throw Bad(what + " is not an object");
    const std::string type = text(a, "type", what, false);
    if (!type.empty() && type != "region")
      throw Bad(what + ": type " + inQuotes(type) + " is not supported");
    RegionAttachment r;
    r.name = name;
    r.region = text(a, "name", what, false);
    if (r.region.empty()) r.region = name;
    // Without an atlas regionIndex stays -1 and the region's name goes unchecked.
    if (atlas_) {
      r.regionIndex = atlas_->find(r.region);
      if (r.regionIndex < 0)
        throw Bad(what + ": no region " + inQuotes(r.region) + " in the atlas");
    }
    r.x = number(a, "x", 0, what, scale_);
    r.y = number(a, "y", 0, what, scale_);
    r.rotation = number(a, "rotation", 0, what);
    r.scaleX = number(a, "scaleX", 1, what);
    r.scaleY = number(a, "scaleY", 1, what);
    r.width = number(a, "width", 0, what, scale_);
    r.height = number(a, "height", 0, what, scale_);
    // A missing size reads as 0 and fails here too; an image can still be mirrored by a negative
    // scaleX or scaleY.
    if (r.width <= 0 || r.height <= 0) throw Bad(what + " needs a width and a height");
    const Affine local = Affine::make(r.x, r.y, r.rotation, r.scaleX, r.scaleY);
    const float hw = r.width / 2, hh = r.height / 2;
    // Up is +y, so the top corners take +hh. A 200 x 180 region at (10, 0), neither turned nor
    // scaled, has hw 100 and hh 90 and gets (-90, 90), (-90, -90), (110, -90) and (110, 90).
    r.corners[0] = local.apply(Vec2{-hw, hh});
    r.corners[1] = local.apply(Vec2{-hw, -hh});
    r.corners[2] = local.apply(Vec2{hw, -hh});
    r.corners[3] = local.apply(Vec2{hw, hh});
    d_.attachments.push_back(std::move(r));
    return static_cast<int>(d_.attachments.size()) - 1;
  }

  void events(const Json& all) {
    if (all.size() > SkeletonData::kMaxNamed) throw Bad("too many events");
    for (const auto& [name, e] : all.items()) {
      if (!e.is_object()) throw Bad("event " + inQuotes(name) + " is not an object");
      d_.events.push_back(name);
    }
  }

  // The keys of one timeline, checked for their times.
  template <class K, class F>
  std::vector<K> keys(const Json& list, const std::string& what, F readKey) {
    std::vector<K> out;
    if (list.is_null()) return out;
    if (!list.is_array()) throw Bad(what + " is not a list of keys");
    for (const Json& k : list) {
      if (!k.is_object()) throw Bad(what + ": a key is not an object");
      // readKey fills everything but the time, which is read and checked here for every kind of
      // key.
      K key = readKey(k);
      key.time = number(k, "time", 0, what);
      if (key.time < 0) throw Bad(what + ": a key before time 0");
      // Equal times pass; going from 0.5 back to 0.4 does not.
      if (!out.empty() && key.time < out.back().time) throw Bad(what + ": keys out of time order");
      duration_ = std::max(duration_, key.time);
      out.push_back(std::move(key));
    }
    return out;
  }

  void animations(const Json& all) {
    for (const auto& [name, a] : all.items()) {
      const std::string what = "animation " + inQuotes(name);
      if (!a.is_object()) throw Bad(what + " is not an object");
      onlyKeys(a, {"bones", "slots", "events"}, what);
      Animation anim;
      anim.name = name;
      // Reset for each animation; the keys() calls below then raise it to the latest key they
      // meet. Rotate keys up to 0.5 and an event at 0.8 give a duration of 0.8.
      duration_ = 0;
      for (const auto& [boneName, tl] : objectOf(a, "bones", what.c_str()).items()) {
        const std::string w = what + " bone " + inQuotes(boneName);
        BoneTimeline t;
        t.bone = d_.findBone(boneName);
        if (t.bone < 0) throw Bad(what + ": no bone " + inQuotes(boneName));
        if (!tl.is_object()) throw Bad(w + " is not an object");
        onlyKeys(tl, {"rotate", "translate", "scale"}, w);
        if (tl.contains("rotate"))
          t.rotate = keys<FloatKey>(tl.at("rotate"), w + " rotate", [&](const Json& k) {
            return FloatKey{0, number(k, "angle", 0, w), curve(k, w)};
          });
        if (tl.contains("translate"))
          t.translate = keys<PairKey>(tl.at("translate"), w + " translate", [&](const Json& k) {
            return PairKey{0, number(k, "x", 0, w, scale_), number(k, "y", 0, w, scale_),
                           curve(k, w)};
          });
        if (tl.contains("scale"))
          t.scale = keys<PairKey>(tl.at("scale"), w + " scale", [&](const Json& k) {
            // A missing factor is 1, not 0, because this scale multiplies the setup scale; the
            // offsets above default to 0 as they are added.
            return PairKey{0, number(k, "x", 1, w), number(k, "y", 1, w), curve(k, w)};
          });
        anim.bones.push_back(std::move(t));
      }
      for (const auto& [slotName, tl] : objectOf(a, "slots", what.c_str()).items()) {
        const std::string w = what + " slot " + inQuotes(slotName);
        SlotTimeline t;
        t.slot = d_.findSlot(slotName);
        if (t.slot < 0) throw Bad(what + ": no slot " + inQuotes(slotName));
        if (!tl.is_object()) throw Bad(w + " is not an object");
        onlyKeys(tl, {"attachment", "color"}, w);
        if (tl.contains("attachment"))
          t.attachment =
              keys<AttachmentKey>(tl.at("attachment"), w + " attachment", [&](const Json& k) {
                AttachmentKey key{0, text(k, "name", w, false)};
                // An empty name is a valid key that hides the slot. Any other must be in some
                // skin, not a certain one, since each skeleton picks its skin later; under a skin
                // that lacks the name a lookup can still give -1.
                if (!key.name.empty() && !inAnySkin(t.slot, key.name))
                  throw Bad(w + ": no attachment " + inQuotes(key.name));
                return key;
              });
        if (tl.contains("color"))
          t.color = keys<ColorKey>(tl.at("color"), w + " color", [&](const Json& k) {
            return ColorKey{0, colour(text(k, "color", w, true), w), curve(k, w)};
          });
        anim.slots.push_back(std::move(t));
      }
      anim.events =
          keys<EventKey>(arrayOf(a, "events", what.c_str()), what + " events", [&](const Json& k) {
            EventKey key{0, text(k, "name", what + " event", true)};
            // Only events declared at the top of the file can be fired, so a misspelt name fails
            // the load.
            if (std::find(d_.events.begin(), d_.events.end(), key.name) == d_.events.end())
              throw Bad(what + ": no event " + inQuotes(key.name));
            return key;
          });
      anim.duration = duration_;
      d_.animations.push_back(std::move(anim));
    }
  }

  bool inAnySkin(int slot, std::string_view name) const {
    for (const Skin& s : d_.skins)
      if (s.slots[static_cast<size_t>(slot)].count(name)) return true;
    return false;
  }

  float scale_;
  const Atlas* atlas_;
  SkeletonData& d_;
  float duration_ = 0;
};

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::parse(std::string_view json, float scale,
                                                        const Atlas* atlas, std::string* error) {
  auto data = std::make_shared<SkeletonData>();
  try {
    // The finite test also refuses NaN, which scale <= 0 alone would let through.
    if (!std::isfinite(scale) || scale <= 0) throw Bad("the scale must be above 0");
    // Runs during the parse, so throwing stops it as soon as the nesting passes the limit, before
    // deeper levels are built. Returning true keeps the value.
    Json::parser_callback_t limit = [](int depth, Json::parse_event_t, Json&) {
      if (depth > kMaxDepth) throw Bad("nesting too deep");
      return true;
    };
    const Json root = Json::parse(json.begin(), json.end(), limit);
    Reader(scale, atlas, *data).read(root);
  } catch (const std::exception& e) {
    // Takes in the JSON library's own errors as well as Bad. On success *error is left untouched.
    if (error) *error = e.what();
    return nullptr;
  }
  return data;
}

int SkeletonData::findBone(std::string_view name) const {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == name) return static_cast<int>(i);
  return -1;
}

int SkeletonData::findSlot(std::string_view name) const {
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].name == name) return static_cast<int>(i);
  return -1;
}

// The pointer goes into skins, so it is good only while this SkeletonData lives; Skeleton holds
// both together.
const Skin* SkeletonData::findSkin(std::string_view name) const {
  for (const Skin& s : skins)
    if (s.name == name) return &s;
  return nullptr;
}

const Animation* SkeletonData::findAnimation(std::string_view name) const {
  for (const Animation& a : animations)
    if (a.name == name) return &a;
  return nullptr;
}

// skin may be null, and must otherwise come from this same data, as its maps are indexed by a
// number checked only against this object's slots.
int SkeletonData::findAttachment(const Skin* skin, int slot, std::string_view name) const {
  if (slot < 0 || static_cast<size_t>(slot) >= slots.size()) return -1;
  // The order is the priority: a name in both skins gives the chosen skin's attachment.
  for (const Skin* s : {skin, skins.empty() ? nullptr : &skins.front()}) {
    if (!s) continue;
    const auto& m = s->slots[static_cast<size_t>(slot)];
    const auto it = m.find(name);
    if (it != m.end()) return it->second;
  }
  return -1;
}

}  // namespace engine
