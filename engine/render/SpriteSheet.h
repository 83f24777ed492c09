#pragma once
// Sprite sheets: an image plus the descriptor beside it (same base name,
// ".json"), which places every frame in the plain-resolution image:
//
//   {"sheet": {"frames": [{"name": "a", "x": 0, "y": 0, "width": 42, "height": 43,
//                          "sourceX": 0, "sourceY": 0, "sourceWidth": 42, "sourceHeight": 42}],
//              "sheetContentWidth": 293, "sheetContentHeight": 512},
//    "frameIndex": {"a": 1},
//    "sequenceData": [{"name": "run", "frames": [1, 2, 3], "time": 400, "loopCount": 0}]}
//
// Frame numbers count from 1. The source fields, all four or none, mark a
// trimmed frame: it is drawn at its untrimmed size with the stored pixels at
// (sourceX, sourceY) inside it. A "-hd" or "-ipadhd" image is described by
// the same plain descriptor: frame values are fractions of the content size.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/SdlTexture.h"

namespace engine {

struct SheetFrame {
  std::string name;
  float x = 0, y = 0, width = 0, height = 0;
  bool trimmed = false;
  float sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0;
  // The size the frame is drawn at: untrimmed when trimmed.
  float fullWidth() const { return trimmed ? sourceWidth : width; }
  float fullHeight() const { return trimmed ? sourceHeight : height; }
};

// A named run of frame numbers, played in order. time is for one pass through
// the whole list (0: the default of kDefaultFrameMs a frame); loopCount passes
// (0: without end).
struct SpriteSequence {
  static constexpr double kDefaultFrameMs = 1000.0 / 30.0;
  std::string name;
  std::vector<int> frames;
  double time = 0;
  int loopCount = 0;
  // A range start..start+count-1 as a frame list.
  static SpriteSequence range(std::string name, int start, int count, double time = 0,
                              int loopCount = 0);
  double frameMs() const;
};

struct SpriteSheetData {
  std::vector<SheetFrame> frames;
  float contentWidth = 0, contentHeight = 0;
  std::map<std::string, int> frameIndex;
  std::vector<SpriteSequence> sequences;

  // The frame number of a name; 0 when the sheet lacks it.
  int frameNumber(const std::string& name) const;
  const SheetFrame* frame(int number) const;
  const SpriteSequence* sequence(const std::string& name) const;

  // Reads a descriptor. Returns nothing (and says why in *error) when it is
  // not one; frame-index entries and sequence frames that name no frame are
  // dropped with a note in *warnings.
  static std::optional<SpriteSheetData> parse(const std::string& text, std::string* error,
                                              std::vector<std::string>* warnings = nullptr);
};

class SpriteSheet {
 public:
  SpriteSheet(SpriteSheetData data, TexturePtr texture)
      : data_(std::move(data)), texture_(std::move(texture)) {}

  const SpriteSheetData& data() const { return data_; }
  const TexturePtr& texture() const { return texture_; }
  int frameCount() const { return static_cast<int>(data_.frames.size()); }
  const SheetFrame* frame(int number) const { return data_.frame(number); }
  int frameNumber(const std::string& name) const { return data_.frameNumber(name); }

  // Sequences can be written at run time; sprites made afterwards use them.
  const std::vector<SpriteSequence>& sequences() const { return data_.sequences; }
  void setSequences(std::vector<SpriteSequence> s) { data_.sequences = std::move(s); }
  void addSequence(SpriteSequence s);

 private:
  SpriteSheetData data_;
  TexturePtr texture_;
};

using SheetPtr = std::shared_ptr<SpriteSheet>;

}  // namespace engine
