// A skeleton as the generator builds it: bones, slots, the images its
// attachments show and its animations, written as the atlas, its page images
// and the skeleton JSON that the app's skeletal runtime reads (see
// docs/skeleton.md). The same rig can be posed through that runtime and drawn
// with cairo, for the contact sheet and the home card.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/skeleton/Skeleton.h"
#include "themegen/common/canvas.h"
#include "themegen/common/sheet_packer.h"
#include "themegen/common/util.h"

namespace themegen::character {

struct RigBone {
  std::string name, parent;  // parent empty for the root
  double x = 0, y = 0, rotation = 0;
};

// A picture an attachment shows: painted in its own pixels (y down, at the
// plain page's resolution) into a width x height box.
struct RigImage {
  std::string name;
  int width = 0, height = 0;
  std::function<void(cairo_t*)> paint;
};

// An image placed in its bone's space (y up), centred at (x, y).
struct RigAttachment {
  std::string slot, name, image;
  double x = 0, y = 0, rotation = 0, width = 0, height = 0;
};

struct RigSlot {
  std::string name, bone, attachment;  // attachment: shown in the setup pose, or empty
  std::string color = "ffffffff";
};

struct RigKey {
  double time = 0;
  double a = 0, b = 0;  // angle, or x and y
  bool stepped = false;
};

struct RigAnimation {
  std::string name;
  std::map<std::string, std::vector<RigKey>> rotate, translate, scale;            // by bone
  std::map<std::string, std::vector<std::pair<double, std::string>>> attachment;  // by slot
  std::map<std::string, std::vector<std::pair<double, std::string>>> color;       // by slot
  std::vector<std::pair<double, std::string>> events;
};

struct Rig {
  std::string name;  // the files' stem ("TOBRIK", "05")
  std::vector<RigBone> bones;
  std::vector<RigSlot> slots;
  std::vector<RigImage> images;
  std::vector<RigAttachment> attachments;
  std::vector<std::string> events;
  std::vector<RigAnimation> animations;

  const RigImage& image(const std::string& name) const;
};

// The skeleton file.
nlohmann::ordered_json rig_json(const Rig& rig);

// The page: every image packed, and its size.
struct RigPage {
  int width = 0, height = 0;
  std::vector<PlacedFrame> frames;
};
RigPage pack_rig(const Rig& rig);
std::string atlas_text(const Rig& rig, const RigPage& page);
// The page image; factor 2 gives the "-hd" twin.
std::string page_png(const Rig& rig, const RigPage& page, int factor);

// Writes "<folder>/<name>.atlas", "<name>.png" (+ "-hd") and "<name>.json".
void write_rig(const fs::path& root, const std::string& folder, const Rig& rig);

// The rig as the app's runtime reads it (no atlas: nothing is drawn from pages).
std::shared_ptr<const engine::SkeletonData> rig_data(const Rig& rig, float scale = 1);

// Draws a posed skeleton of the rig with cairo: skeleton point (x, y) lands at
// (ox + k x, oy - k y), so the skeleton stands upright.
void draw_pose(cairo_t* cr, const Rig& rig, const engine::Skeleton& pose, double ox, double oy,
               double k);

}  // namespace themegen::character
