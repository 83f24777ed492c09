/*
 * Turns a sprite sheet's JSON descriptor into frames, a name index and sequences, and answers
 * lookups on the result. SpriteSheetData::parse reads the frames first, since the index entries
 * and sequences are then checked against their count. A fault in the sheet record or in a frame
 * rejects the whole descriptor, while a bad index entry, sequence or trim costs only that item and
 * leaves a warning. Frame numbers count from 1 throughout, so 0 is free to mean that a name is
 * unknown.
 */
#include "engine/render/SpriteSheet.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

// False when the key is absent, is not a number or does not fit a finite float. In that last case
// out has already been overwritten, so callers use it only after a true result.
bool number(const json& j, const char* key, float& out) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number()) return false;
  out = it->get<float>();
  return std::isfinite(out);
}

void warn(std::vector<std::string>* w, std::string s) {
  if (w) w->push_back(std::move(s));
}

// A "frames" array wins over "start" and "count", even when nothing in it is usable. Nothing is
// returned for a sequence left without frames, so those taken from a descriptor have at least one.
std::optional<SpriteSequence> readSequence(const json& s, int frameCount,
                                           std::vector<std::string>* w) {
  if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
    warn(w, "a sequence without a name is skipped");
    return std::nullopt;
  }
  SpriteSequence seq;
  seq.name = s["name"].get<std::string>();
  if (s.contains("frames") && s["frames"].is_array()) {
    for (const auto& f : s["frames"]) {
      // The type is tested first because get<int>() throws on a string or an object.
      if (!f.is_number_integer() || f.get<int>() < 1 || f.get<int>() > frameCount) {
        warn(w, "sequence \"" + seq.name + "\": a frame that the sheet lacks is skipped");
        continue;
      }
      seq.frames.push_back(f.get<int>());
    }
  } else if (s.contains("start") && s["start"].is_number_integer()) {
    const int start = s["start"].get<int>();
    // Without a count the sequence is the single frame at start. Numbers outside the sheet are
    // left out without a warning: start 4 and count 3 on a sheet of 5 frames gives 4, 5.
    const int count =
        s.contains("count") && s["count"].is_number_integer() ? s["count"].get<int>() : 1;
    for (int i = 0; i < count; ++i) {
      if (start + i >= 1 && start + i <= frameCount) seq.frames.push_back(start + i);
    }
  }
  if (seq.frames.empty()) {
    warn(w, "sequence \"" + seq.name + "\" has no frames and is skipped");
    return std::nullopt;
  }
  // A missing or rejected value leaves the field at 0, which means the default speed for time and
  // endless play for loopCount. A fractional loopCount is cut, so 2.7 plays 2 passes.
  float v = 0;
  if (number(s, "time", v) && v > 0) seq.time = v;
  if (number(s, "loopCount", v) && v >= 0) seq.loopCount = static_cast<int>(v);
  return seq;
}

}  // namespace

// The numbers are not checked against any sheet here, and a count of 0 or less gives an empty
// frame list.
SpriteSequence SpriteSequence::range(std::string name, int start, int count, double time,
                                     int loopCount) {
  SpriteSequence s;
  s.name = std::move(name);
  for (int i = 0; i < count; ++i) s.frames.push_back(start + i);
  s.time = time;
  s.loopCount = loopCount;
  return s;
}

// A time of 400 over 4 frames gives 100 ms each. The empty case is answered first so that the
// division never has a zero divisor.
double SpriteSequence::frameMs() const {
  if (frames.empty()) return kDefaultFrameMs;
  return time > 0 ? time / static_cast<double>(frames.size()) : kDefaultFrameMs;
}

int SpriteSheetData::frameNumber(const std::string& name) const {
  auto it = frameIndex.find(name);
  return it == frameIndex.end() ? 0 : it->second;
}

// The pointer leads into the frames vector and holds only while that vector is unchanged.
const SheetFrame* SpriteSheetData::frame(int number) const {
  if (number < 1 || number > static_cast<int>(frames.size())) return nullptr;
  return &frames[static_cast<size_t>(number - 1)];
}

// The first sequence of that name wins. Adding or replacing sequences can invalidate the pointer.
const SpriteSequence* SpriteSheetData::sequence(const std::string& name) const {
  for (const auto& s : sequences)
    if (s.name == name) return &s;
  return nullptr;
}

std::optional<SpriteSheetData> SpriteSheetData::parse(const std::string& text, std::string* error,
                                                      std::vector<std::string>* warnings) {
  auto fail = [&](std::string why) -> std::optional<SpriteSheetData> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  // With exceptions turned off, malformed text comes back as a discarded value, which the next
  // line tests.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) return fail("not JSON");
  if (!root.is_object() || !root.contains("sheet") || !root["sheet"].is_object())
    return fail("no \"sheet\" record");
  const json& sheet = root["sheet"];
  SpriteSheetData d;
  if (!number(sheet, "sheetContentWidth", d.contentWidth) ||
      !number(sheet, "sheetContentHeight", d.contentHeight) || d.contentWidth <= 0 ||
      d.contentHeight <= 0)
    return fail("no positive sheetContentWidth and sheetContentHeight");
  if (!sheet.contains("frames") || !sheet["frames"].is_array()) return fail("no \"frames\" list");
  for (const auto& f : sheet["frames"]) {
    SheetFrame fr;
    // One bad frame fails the sheet: skipping it would shift the number of every frame after it. A
    // width or height of 0 is accepted.
    if (!f.is_object() || !number(f, "x", fr.x) || !number(f, "y", fr.y) ||
        !number(f, "width", fr.width) || !number(f, "height", fr.height) || fr.width < 0 ||
        fr.height < 0)
      return fail("frame " + std::to_string(d.frames.size() + 1) + " lacks x, y, width or height");
    if (f.contains("name") && f["name"].is_string()) fr.name = f["name"].get<std::string>();
    // Each contains() adds 0 or 1, so given tells a frame with no trim fields (0, no warning) from
    // one with some of them (1 to 3, warned about).
    const int given = f.contains("sourceX") + f.contains("sourceY") + f.contains("sourceWidth") +
                      f.contains("sourceHeight");
    if (given == 4 && number(f, "sourceX", fr.sourceX) && number(f, "sourceY", fr.sourceY) &&
        number(f, "sourceWidth", fr.sourceWidth) && number(f, "sourceHeight", fr.sourceHeight) &&
        fr.sourceWidth > 0 && fr.sourceHeight > 0) {
      fr.trimmed = true;
    } else if (given != 0) {
      warn(warnings, "frame " + std::to_string(d.frames.size() + 1) +
                         ": incomplete trim fields, drawn untrimmed");
    }
    d.frames.push_back(fr);
  }
  const int count = static_cast<int>(d.frames.size());
  if (root.contains("frameIndex") && root["frameIndex"].is_object()) {
    for (const auto& [name, v] : root["frameIndex"].items()) {
      if (!v.is_number_integer() || v.get<int>() < 1 || v.get<int>() > count) {
        warn(warnings, "frame index \"" + name + "\" names no frame");
        continue;
      }
      d.frameIndex[name] = v.get<int>();
    }
  } else {
    // Without an index, frames are found by their own names.
    for (int i = 0; i < count; ++i)
      if (!d.frames[i].name.empty()) d.frameIndex.emplace(d.frames[i].name, i + 1);
  }
  if (root.contains("sequenceData") && root["sequenceData"].is_array()) {
    for (const auto& s : root["sequenceData"]) {
      // Sequences with the same name are all kept here, and sequence() finds the first.
      if (auto seq = readSequence(s, count, warnings)) d.sequences.push_back(std::move(*seq));
    }
  }
  return d;
}

// A sequence of the same name is replaced in place and keeps its position, so a name added twice
// through here does not appear twice.
void SpriteSheet::addSequence(SpriteSequence s) {
  for (auto& old : data_.sequences) {
    if (old.name == s.name) {
      old = std::move(s);
      return;
    }
  }
  data_.sequences.push_back(std::move(s));
}

}  // namespace engine
