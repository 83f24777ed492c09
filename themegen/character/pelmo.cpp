/*
 * Paints the mascot's parts with cairo and joins them into a single rig of bones, slots, pictures,
 * attachments and animations. The painters work in pixels with y down, while the bones and
 * attachments are placed in skeleton units with y up, so a change to a picture's size or pivot has
 * to be matched in the rig. The rig is built once, on first use, and shared by the export to disk
 * and by the function that draws a posed mascot straight onto a canvas. That function poses a
 * skeleton with the app's own runtime and scales it by its standing height.
 */
#include "themegen/character/pelmo.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/skeleton/Timelines.h"
#include "themegen/character/pelmo_moves.h"

namespace themegen::character {

namespace {

const Color kBody = hex(0xffcb3d), kCrest = hex(0xff8a2e), kBelly = hex(0xfff3cf),
            kFoot = hex(0xff8a2e), kCheek = hex(0xff7d96), kMouth = hex(0x8a1c2b),
            kTongue = hex(0xff7d8c);

// ---- the pictures, each in its own pixels (y down) --------------------------

void body(cairo_t* cr) {  // 212 x 196
  blob(
      cr, [](cairo_t* c) { ellipse(c, 106, 98, 100, 92); }, kBody, 6);
  // The belly ellipse reaches down to 202, past the body's lower end at 190, so it is clipped to
  // the body's shape.
  cairo_save(cr);
  ellipse(cr, 106, 98, 100, 92);
  cairo_clip(cr);
  ellipse(cr, 106, 150, 66, 52);
  set(cr, kBelly);
  cairo_fill(cr);
  cairo_restore(cr);
}

void crest(cairo_t* cr) {  // 104 x 64: three crimped scallops, the middle one tallest
  auto path = [](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_move_to(c, 12, 60);
    cairo_curve_to(c, 0, 36, 14, 20, 30, 30);
    cairo_curve_to(c, 32, 4, 72, 4, 74, 30);
    cairo_curve_to(c, 90, 20, 104, 36, 92, 60);
    cairo_close_path(c);
  };
  blob(cr, path, kCrest, 5);
}

void eyes(cairo_t* cr, const std::string& look) {  // 136 x 80
  for (double x : {36.0, 100.0}) {
    if (look == "happy") {  // closed, smiling: upside-down arcs
      cairo_new_path(cr);
      // With y down, going backwards from -0.15 passes over the top of the circle, which gives an
      // arch. The 0.15 at each end stops it a little short of a half circle.
      cairo_arc_negative(cr, x, 50, 19, -0.15, M_PI + 0.15);
      set(cr, pal::ink);
      cairo_set_line_width(cr, 7);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    } else if (look == "closed") {  // a blink
      cairo_new_path(cr);
      // Going forwards from 0.25 passes through the bottom, so this arc hangs down, the reverse of
      // the happy one.
      cairo_arc(cr, x, 36, 18, 0.25, M_PI - 0.25);
      set(cr, pal::ink);
      cairo_set_line_width(cr, 6);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    } else {
      // Every other look lands here: "up" shifts the pupils, and any remaining name gives the
      // plain open eye.
      ellipse(cr, x, 40, 25, 30);
      set(cr, pal::white);
      cairo_fill_preserve(cr);
      set(cr, pal::ink);
      cairo_set_line_width(cr, 4.5);
      cairo_stroke(cr);
      // Both eyes get the same shift, so they look the same way; a negative dy is upwards.
      const double dx = look == "up" ? 7 : 3, dy = look == "up" ? -11 : 4;
      ellipse(cr, x + dx, 40 + dy, 15, 18);
      set(cr, pal::ink);
      cairo_fill(cr);
      ellipse(cr, x + dx - 5, 40 + dy - 7, 6, 6);
      set(cr, pal::white);
      cairo_fill(cr);
      ellipse(cr, x + dx + 5, 40 + dy + 7, 2.5, 2.5);
      cairo_fill(cr);
    }
  }
}

void brows(cairo_t* cr) {  // 136 x 36: one raised, one flat, for a puzzled look
  set(cr, darker(kBody, 0.55));
  cairo_set_line_width(cr, 7);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 16, 24);
  cairo_curve_to(cr, 26, 14, 44, 14, 54, 20);
  cairo_move_to(cr, 84, 12);
  cairo_curve_to(cr, 96, 4, 112, 6, 122, 14);
  cairo_stroke(cr);
}

void mouth(cairo_t* cr, const std::string& shape) {  // 84 x 56
  cairo_save(cr);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_new_path(cr);
  if (shape == "smile") {
    cairo_move_to(cr, 18, 16);
    cairo_curve_to(cr, 28, 40, 56, 40, 66, 16);
    cairo_stroke(cr);
  } else if (shape == "hmm") {  // a small wavy line to one side
    cairo_move_to(cr, 26, 26);
    cairo_curve_to(cr, 34, 20, 42, 32, 50, 26);
    cairo_curve_to(cr, 54, 23, 58, 22, 62, 24);
    cairo_stroke(cr);
  } else {
    if (shape == "open") {  // a round "oh", singing or cheering
      ellipse(cr, 42, 28, 16, 20);
    } else {  // "grin": a wide open smile
      cairo_move_to(cr, 8, 10);
      cairo_curve_to(cr, 18, 56, 66, 56, 76, 10);
      cairo_close_path(cr);
    }
    // The clip and the tongue below use up the current path, so the outline is kept as a copy. It
    // is stroked last, over the tongue's edge, and the copy has to be destroyed here.
    cairo_path_t* outline = cairo_copy_path(cr);
    set(cr, kMouth);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // The tongue is bigger than the space for it: in the open mouth it reaches down to 55 where
    // the mouth ends at 48. The clip cuts it to the mouth's shape.
    cairo_clip(cr);
    if (shape == "open")
      ellipse(cr, 42, 46, 13, 9);
    else
      ellipse(cr, 42, 50, 22, 12);
    set(cr, kTongue);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, outline);
    cairo_path_destroy(outline);
    set(cr, pal::ink);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void cheeks(cairo_t* cr) {  // 176 x 40
  for (double x : {22.0, 154.0}) {
    ellipse(cr, x, 20, 18, 12);
    Color c = kCheek;
    c.a = 0.55;
    set(cr, c);
    cairo_fill(cr);
  }
}

void arm(cairo_t* cr) {  // 44 x 96: the shoulder at the top (v 8), the wrist at v 84
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_new_path(cr);
  cairo_move_to(cr, 22, 14);
  cairo_line_to(cr, 22, 78);
  set(cr, darker(kBody, 0.45));
  cairo_set_line_width(cr, 34);
  // The path is kept for a second, narrower stroke: 34 wide under 24 leaves a dark rim of 5 on
  // each side.
  cairo_stroke_preserve(cr);
  set(cr, kBody);
  cairo_set_line_width(cr, 24);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void hand(cairo_t* cr, bool left) {  // 52 x 52: a mitten with its thumb toward the body
  // The left hand hangs at negative x, so the body is to its right and its thumb goes there. The
  // thumb is painted first, so that the palm covers its root.
  const double tx = left ? 40 : 12;
  blob(
      cr, [=](cairo_t* c) { ellipse(c, tx, 20, 9, 11); }, kBody, 4.5, false);
  blob(
      cr, [](cairo_t* c) { ellipse(c, 26, 27, 20, 20); }, kBody, 5);
}

void foot(cairo_t* cr, bool left) {  // 72 x 40
  const double cx = left ? 32 : 40;
  blob(
      cr, [=](cairo_t* c) { ellipse(c, cx, 22, 30, 15); }, kFoot, 5);
}

void note(cairo_t* cr) {  // 48 x 60
  const Color c = hex(0x9b5de5);
  blob(
      cr, [](cairo_t* k) { ellipse(k, 16, 46, 12, 9); }, c, 4, false);
  cairo_rectangle(cr, 24, 8, 6, 40);
  set(cr, c);
  cairo_fill(cr);
  cairo_move_to(cr, 27, 8);
  cairo_curve_to(cr, 36, 10, 44, 18, 40, 32);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
}

void heart(cairo_t* cr) {  // 52 x 48
  blob(
      cr,
      [](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_move_to(k, 26, 44);
        cairo_curve_to(k, 2, 28, 2, 6, 16, 6);
        cairo_curve_to(k, 22, 6, 26, 12, 26, 14);
        cairo_curve_to(k, 26, 12, 30, 6, 36, 6);
        cairo_curve_to(k, 50, 6, 50, 28, 26, 44);
        cairo_close_path(k);
      },
      hex(0xff4d6d), 4);
}

Rig build_rig() {
  Rig r;
  r.name = kCharacterName;
  // Each place is relative to the parent, and parents come before their children. The face is thus
  // 28 + 122 = 150 above the root. The feet hang from the hip and not from the body, so moving the
  // body bone leaves them standing; "fx" hangs from the root, apart from both.
  r.bones = {
      {"root", "", 0, 0},          {"hip", "root", 0, 0},
      {"body", "hip", 0, 28},      {"face", "body", 0, 122},
      {"crest", "body", 0, 180},   {"arm_l", "body", -88, 67, -kArmSetup},
      {"hand_l", "arm_l", 0, -76}, {"arm_r", "body", 88, 67, kArmSetup},
      {"hand_r", "arm_r", 0, -76}, {"foot_l", "hip", -40, 0},
      {"foot_r", "hip", 40, 0},    {"fx", "root", 0, 0},
  };
  // Draw order: the crest behind the body, the feet under it, the face on it,
  // the arms in front.
  r.slots = {{"crest", "crest", "crest"},
             {"foot_l", "foot_l", "foot_l"},
             {"foot_r", "foot_r", "foot_r"},
             {"body", "body", "body"},
             {"cheeks", "face", "cheeks"},
             {"eyes", "face", "eyes"},
             {"brows", "face", ""},
             {"mouth", "face", "mouth-smile"},
             {"arm_l", "arm_l", "arm_l"},
             {"hand_l", "hand_l", "hand_l"},
             {"arm_r", "arm_r", "arm_r"},
             {"hand_r", "hand_r", "hand_r"},
             {"fx", "fx", ""}};
  auto image = [&](const std::string& name, int w, int h, std::function<void(cairo_t*)> paint) {
    r.images.push_back({name, w, h, std::move(paint)});
  };
  image("body", 212, 196, body);
  image("crest", 104, 64, crest);
  // The painters are kept in the rig and run after this loop, so each takes its look by value; the
  // literal it points to outlives them.
  for (const char* look : {"open", "happy", "closed", "up"})
    image(std::string("eyes-") + look, 136, 80, [look](cairo_t* c) { eyes(c, look); });
  image("brows", 136, 36, brows);
  for (const char* shape : {"smile", "grin", "open", "hmm"})
    image(std::string("mouth-") + shape, 84, 56, [shape](cairo_t* c) { mouth(c, shape); });
  image("cheeks", 176, 40, cheeks);
  image("arm", 44, 96, arm);
  image("hand_l", 52, 52, [](cairo_t* c) { hand(c, true); });
  image("hand_r", 52, 52, [](cairo_t* c) { hand(c, false); });
  image("foot_l", 72, 40, [](cairo_t* c) { foot(c, true); });
  image("foot_r", 72, 40, [](cairo_t* c) { foot(c, false); });
  image("note", 48, 60, note);
  image("heart", 52, 48, heart);

  // Takes the size from the picture, so the picture must be registered before it is attached.
  auto attach = [&](const std::string& slot, const std::string& name, const std::string& img,
                    double x, double y) {
    const RigImage& im = r.image(img);
    r.attachments.push_back({slot, name, img, x, y, 0, double(im.width), double(im.height)});
  };
  attach("body", "body", "body", 0, 95);
  attach("crest", "crest", "crest", 0, 24);
  // The open look is attached as plain "eyes", the name its slot starts with; the others keep
  // their "eyes-" prefix. Animations must use these names.
  for (const char* look : {"open", "happy", "closed", "up"})
    attach("eyes", look == std::string("open") ? "eyes" : std::string("eyes-") + look,
           std::string("eyes-") + look, 0, 12);
  // The slot starts empty, so the brows stay hidden until an animation asks for them.
  attach("brows", "brows", "brows", 0, 72);
  for (const char* shape : {"smile", "grin", "open", "hmm"})
    attach("mouth", std::string("mouth-") + shape, std::string("mouth-") + shape, 0, -34);
  attach("cheeks", "cheeks", "cheeks", 0, -16);
  // The offset is to the picture's centre. At 96 high its top is 8 above the bone, which puts the
  // shoulder (v 8) on the bone and the wrist (v 84) at -76, where the hand's bone sits. Both arms
  // share this picture.
  attach("arm_l", "arm_l", "arm", 0, -40);
  attach("arm_r", "arm_r", "arm", 0, -40);
  attach("hand_l", "hand_l", "hand_l", 0, -2);
  attach("hand_r", "hand_r", "hand_r", 0, -2);
  attach("foot_l", "foot_l", "foot_l", -4, 18);
  attach("foot_r", "foot_r", "foot_r", 4, 18);
  // Note and heart share a slot that starts empty, so at most one of them shows at a time.
  attach("fx", "note", "note", 0, 0);
  attach("fx", "heart", "heart", 0, 0);

  r.animations = pelmo_animations();
  // Gathers each event the animations fire once, in the order first met, so a new event in a move
  // needs no entry here.
  for (const RigAnimation& a : r.animations)
    for (const auto& [t, e] : a.events)
      if (std::find(r.events.begin(), r.events.end(), e) == r.events.end()) r.events.push_back(e);
  return r;
}

}  // namespace

// Built on the first call; later calls return the same rig, so the reference stays valid while the
// program runs.
const Rig& pelmo_rig() {
  static const Rig rig = build_rig();
  return rig;
}

// Draws the mascot with its root at x, y. An empty animation name gives the setup pose, and an
// unknown one throws.
void paint_pelmo(cairo_t* cr, double x, double y, double height, const std::string& animation,
                 double time) {
  static const auto data = rig_data(pelmo_rig());
  engine::Skeleton pose(data);
  if (!animation.empty()) {
    const engine::Animation* a = data->findAnimation(animation);
    if (!a) throw std::runtime_error("Pelmo has no animation " + animation);
    engine::applyAnimation(*a, static_cast<float>(time), pose);
  }
  pose.updateWorldTransform();
  // Measured once, in the setup pose, from the root to the top. Since the scale does not depend on
  // the current pose, a stretch or a jump really goes higher instead of shrinking the mascot. With
  // a standing height of 300, a height of 150 would give a scale of 0.5.
  static const double standing = [] {
    engine::Skeleton setup(data);
    setup.updateWorldTransform();
    return static_cast<double>(setup.bounds().yMax);
  }();
  draw_pose(cr, pelmo_rig(), pose, x, y, height / standing);
}

void write_character(const fs::path& root) {
  write_rig(root, kCharacterFolder, pelmo_rig());
}

}  // namespace themegen::character
