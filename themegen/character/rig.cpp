/*
 * Turns a Rig into the files the runtime reads, and draws rigs with cairo. write_rig packs the
 * images into a page once and derives the atlas text, both page images and the skeleton JSON from
 * the same rig and page. rig_data feeds that same JSON to the runtime's parser, and draw_pose
 * paints a skeleton posed from it by calling the rig's own paint functions rather than reading a
 * page. Names tie the parts together, so an image named by a frame or attachment must exist in the
 * rig.
 */
#include "themegen/character/rig.h"

#include <cmath>
#include <stdexcept>

#include "engine/skeleton/SkeletonData.h"

namespace themegen::character {

namespace {

using J = nlohmann::ordered_json;

double r2(double v) {  // two decimals keep the files short and the same on every run
  const double r = std::round(v * 100) / 100;
  // A small negative such as -0.004 rounds to minus zero, which would be written as "-0.0". Both
  // zeros compare equal to 0, so this returns the plain one.
  return r == 0 ? 0 : r;
}

// Pass a null b for timelines with a single value, such as the angle. Times are rounded to
// hundredths too, so keys less than 0.01 apart can end up at the same time.
J key_json(const RigKey& k, const char* a, const char* b) {
  J o = {{"time", r2(k.time)}};
  o[a] = r2(k.a);
  if (b) o[b] = r2(k.b);
  if (k.stepped) o["curve"] = "stepped";
  return o;
}

}  // namespace

// If two images share a name, the first one is returned.
const RigImage& Rig::image(const std::string& n) const {
  for (const RigImage& i : images)
    if (i.name == n) return i;
  throw std::runtime_error(name + ": no image " + n);
}

J rig_json(const Rig& rig) {
  J bones = J::array();
  for (const RigBone& b : rig.bones) {
    J o = {{"name", b.name}};
    // Fields at their default are left out to keep the file short. The test looks at the unrounded
    // value, so an x of 0.001 is still written, as 0.0.
    if (!b.parent.empty()) o["parent"] = b.parent;
    if (b.x) o["x"] = r2(b.x);
    if (b.y) o["y"] = r2(b.y);
    if (b.rotation) o["rotation"] = r2(b.rotation);
    bones.push_back(o);
  }
  J slots = J::array();
  for (const RigSlot& s : rig.slots) {
    J o = {{"name", s.name}, {"bone", s.bone}};
    if (s.color != "ffffffff") o["color"] = s.color;
    if (!s.attachment.empty()) o["attachment"] = s.attachment;
    slots.push_back(o);
  }
  J skin = J::object();
  // Attachments are grouped under their slot, in slot order. One whose slot name matches no slot
  // is left out without an error.
  for (const RigSlot& s : rig.slots) {
    J entries = J::object();
    for (const RigAttachment& a : rig.attachments) {
      if (a.slot != s.name) continue;
      J o = J::object();
      // The entry's key is the attachment's name; the image is named separately when the two
      // differ.
      if (a.image != a.name) o["name"] = a.image;
      if (a.x) o["x"] = r2(a.x);
      if (a.y) o["y"] = r2(a.y);
      if (a.rotation) o["rotation"] = r2(a.rotation);
      o["width"] = r2(a.width);
      o["height"] = r2(a.height);
      entries[a.name] = o;
    }
    if (!entries.empty()) skin[s.name] = entries;
  }
  J events = J::object();
  for (const std::string& e : rig.events) events[e] = J::object();
  J animations = J::object();
  for (const RigAnimation& a : rig.animations) {
    J bones_tl = J::object();
    auto timeline = [&](const std::map<std::string, std::vector<RigKey>>& m, const char* kind,
                        const char* ka, const char* kb) {
      for (const auto& [bone, keys] : m) {
        J list = J::array();
        for (const RigKey& k : keys) list.push_back(key_json(k, ka, kb));
        // Rotate, translate and scale keys for one bone land in the same object, under their own
        // kind. The maps iterate in name order, so the output doesn't depend on the order in which
        // keys were added.
        bones_tl[bone][kind] = list;
      }
    };
    timeline(a.rotate, "rotate", "angle", nullptr);
    timeline(a.translate, "translate", "x", "y");
    timeline(a.scale, "scale", "x", "y");
    J slots_tl = J::object();
    for (const auto& [slot, keys] : a.attachment) {
      J list = J::array();
      // An empty name becomes a JSON null, which clears the slot from that time on.
      for (const auto& [t, n] : keys)
        list.push_back({{"time", r2(t)}, {"name", n.empty() ? J() : J(n)}});
      slots_tl[slot]["attachment"] = list;
    }
    for (const auto& [slot, keys] : a.color) {
      J list = J::array();
      for (const auto& [t, c] : keys) list.push_back({{"time", r2(t)}, {"color", c}});
      slots_tl[slot]["color"] = list;
    }
    J anim = J::object();
    if (!bones_tl.empty()) anim["bones"] = bones_tl;
    if (!slots_tl.empty()) anim["slots"] = slots_tl;
    if (!a.events.empty()) {
      J list = J::array();
      for (const auto& [t, n] : a.events) list.push_back({{"time", r2(t)}, {"name", n}});
      anim["events"] = list;
    }
    animations[a.name] = anim;
  }
  J out = {{"bones", bones}, {"slots", slots}, {"skins", {{"default", skin}}}};
  if (!events.empty()) out["events"] = events;
  out["animations"] = animations;
  return out;
}

RigPage pack_rig(const Rig& rig) {
  SheetSpec spec;
  spec.name = rig.name;
  for (const RigImage& i : rig.images) {
    FrameSpec f;
    f.name = i.name;
    f.width = i.width;
    f.height = i.height;
    spec.frames.push_back(f);
  }
  // Tries the sizes from small to large and returns the first that works. A runtime_error from
  // pack_sheet is taken to mean that the frames don't fit, and moves on to the next size.
  for (auto [w, h] : {std::pair{256, 256},
                      {512, 256},
                      {512, 512},
                      {1024, 512},
                      {1024, 1024},
                      {2048, 1024},
                      {2048, 2048}}) {
    spec.content_width = w;
    spec.content_height = h;
    try {
      return {w, h, pack_sheet(spec, 2)};
    } catch (const std::runtime_error&) {
    }
  }
  throw std::runtime_error(rig.name + ": the images do not fit on one page");
}

std::string atlas_text(const Rig& rig, const RigPage& page) {
  std::string out = rig.name + ".png\nsize: " + std::to_string(page.width) + ", " +
                    std::to_string(page.height) + "\n";
  for (const PlacedFrame& f : page.frames) {
    out += f.spec.name + "\n  xy: " + std::to_string(f.x) + ", " + std::to_string(f.y) +
           "\n  size: " + std::to_string(f.spec.width) + ", " + std::to_string(f.spec.height) +
           "\n";
  }
  return out;
}

std::string page_png(const Rig& rig, const RigPage& page, int factor) {
  Canvas c(page.width * factor, page.height * factor, factor);
  cairo_t* cr = c.cr();
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (const PlacedFrame& f : page.frames) {
    cairo_save(cr);
    cairo_translate(cr, f.x, f.y);
    // The clip stops a stroke that runs past its frame from marking the neighbouring images on the
    // page.
    cairo_rectangle(cr, 0, 0, f.spec.width, f.spec.height);
    cairo_clip(cr);
    rig.image(f.spec.name).paint(cr);
    cairo_restore(cr);
  }
  return c.png();
}

void write_rig(const fs::path& root, const std::string& folder, const Rig& rig) {
  // Packed once for all the outputs: the atlas positions must match both page images, and the
  // "-hd" page uses the same layout at twice the size.
  const RigPage page = pack_rig(rig);
  const std::string base = folder + "/" + rig.name;
  write_file(root, base + ".atlas", atlas_text(rig, page));
  write_file(root, base + ".png", page_png(rig, page, 1));
  write_file(root, base + "-hd.png", page_png(rig, page, 2));
  write_file(root, base + ".json", rig_json(rig).dump(1) + "\n");
}

std::shared_ptr<const engine::SkeletonData> rig_data(const Rig& rig, float scale) {
  std::string error;
  auto data = engine::SkeletonData::parse(rig_json(rig).dump(), scale, nullptr, &error);
  if (!data) throw std::runtime_error(rig.name + ": the runtime cannot read the rig: " + error);
  return data;
}

void draw_pose(cairo_t* cr, const Rig& rig, const engine::Skeleton& pose, double ox, double oy,
               double k) {
  const engine::SkeletonData& data = pose.data();
  // Slots are painted in list order, so later ones cover earlier ones.
  for (size_t i = 0; i < data.slots.size(); ++i) {
    const engine::Vec2* q = pose.slotQuad(static_cast<int>(i));
    const int a = pose.slots[i].attachment;
    const double alpha = pose.slots[i].color.a;
    // Skips slots with no quad, no attachment or no opacity.
    if (!q || a < 0 || alpha <= 0) continue;
    const RigImage& im = rig.image(data.attachments[static_cast<size_t>(a)].region);
    // Image pixel (u, v) -> skeleton: top-left + u along the top edge + v down the left edge.
    const engine::Vec2 tl = q[0], across = q[3] - q[0], down = q[1] - q[0];
    // The matrix maps image pixels straight to the canvas, with y negated because the skeleton's y
    // points up. With k = 2, an image 100 wide and a top edge 50 units long, one pixel covers 2 *
    // 50 / 100 = 1 canvas unit. Rotation and scale of the bones are already in the quad.
    cairo_matrix_t m;
    cairo_matrix_init(&m, k * across.x / im.width, -k * across.y / im.width, k * down.x / im.height,
                      -k * down.y / im.height, ox + k * tl.x, oy - k * tl.y);
    cairo_save(cr);
    cairo_transform(cr, &m);
    cairo_rectangle(cr, 0, 0, im.width, im.height);
    cairo_clip(cr);
    // Painting into a group first makes the image fade as a whole; applying alpha to single
    // strokes would let overlapping shapes show through one another.
    if (alpha < 1) cairo_push_group(cr);
    im.paint(cr);
    if (alpha < 1) {
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
  }
}

}  // namespace themegen::character
