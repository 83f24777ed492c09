/*
 * Turns a puzzle's solved picture into a rig with one looping animation and writes it out as
 * skeleton files. Coordinates pass through three spaces: picture units, in which the motions are
 * written, design units, in which the Solution box lies, and skeleton units, with y up and the
 * origin at that box's top-left corner. A table of motions gives the joints, which become bones;
 * every part that shows inside the box then becomes an image on the bone that carries its piece.
 * The images are painted only when the page is drawn, so their painters keep the subject alive.
 */
#include "themegen/character/solution_pictures.h"

#include <array>
#include <cmath>
#include <map>
#include <stdexcept>

#include "themegen/common/placement.h"
#include "themegen/common/puzzle_list.h"

namespace themegen::character {

namespace {

using Keys1 = std::vector<std::pair<double, double>>;
using Keys2 = std::vector<std::array<double, 3>>;

// A moving group of the picture: the pieces it carries, the point it turns
// about (in the subject's own picture units) and its keys.
struct Joint {
  std::string name, parent;  // parent empty: the picture itself
  // Matched against Part::piece. A piece that no joint lists stays still on the root; if two
  // joints list it, the later one gets it.
  std::vector<int> pieces;
  double px = 0, py = 0;
  Keys1 rotate;            // degrees, counter-clockwise on the screen
  Keys2 translate, scale;  // translate in picture units, up positive
};

// A parent must stand before its children, because solution_rig looks up its pivot while walking
// the list once.
struct Motion {
  std::vector<Joint> joints;
};

// How each animated subject moves; every timeline starts and ends at rest,
// so the first pose is the solved picture and the loop has no seam.
Motion motion(const std::string& subject) {
  // The head hangs on the neck, so its angles add to the neck's: at 0.4 s, 6 - 10 leaves it turned
  // 4 degrees clockwise.
  if (subject == "giraffe") {
    return {{{"neck", "", {2}, 470, 610, {{0, 0}, {0.4, 6}, {1.2, -6}, {1.6, 0}}, {}, {}},
             {"head",
              "neck",
              {1},
              505,
              235,
              {{0, 0}, {0.4, -10}, {0.8, 8}, {1.2, -10}, {1.6, 0}},
              {},
              {}},
             {"tail",
              "",
              {6},
              110,
              630,
              {{0, 0}, {0.2, 20}, {0.6, -18}, {1.0, 20}, {1.4, -18}, {1.6, 0}},
              {},
              {}}}};
  }
  if (subject == "turtle") {
    return {
        {{"head", "", {4}, 800, 480, {{0, 0}, {0.35, 10}, {0.8, 0}, {1.15, 10}, {1.6, 0}}, {}, {}},
         {"tail",
          "",
          {1},
          150,
          440,
          {{0, 0}, {0.4, -1.5}, {0.8, 0}, {1.2, -1.5}, {1.6, 0}},
          {},
          {}}}};
  }
  // The wheels are not children of the body, so they stay down while it hops. They squash at 0.4
  // and 0.7 s, just as the body lands; keep these times in step.
  if (subject == "car") {
    return {
        {{"body",
          "",
          {1, 2, 5},
          250,
          520,
          {{0, 0}, {0.8, 0}, {1.0, 3}, {1.2, 0}, {1.4, 3}, {1.6, 0}},
          {{0, 0, 0}, {0.2, 0, 22}, {0.4, 0, 0}, {0.55, 0, 12}, {0.7, 0, 0}, {1.6, 0, 0}},
          {}},
         {"wheel1",
          "",
          {3},
          250,
          640,
          {},
          {},
          {{0, 1, 1}, {0.4, 1.05, 0.94}, {0.5, 1, 1}, {0.7, 1.03, 0.96}, {0.8, 1, 1}, {1.6, 1, 1}}},
         {"wheel2",
          "",
          {4},
          720,
          640,
          {},
          {},
          {{0, 1, 1},
           {0.4, 1.05, 0.94},
           {0.5, 1, 1},
           {0.7, 1.03, 0.96},
           {0.8, 1, 1},
           {1.6, 1, 1}}}}};
  }
  // One curve of 0 to 1 drives both wings, mirrored by its sign, up to 30 degrees each way. The
  // head starts to turn only after the second flap ends at 0.8 s.
  if (subject == "owl") {
    const Keys1 flap = {{0, 0}, {0.2, 1}, {0.4, 0}, {0.6, 1}, {0.8, 0}, {1.6, 0}};
    Keys1 left, right;
    for (auto [t, v] : flap) {
      left.push_back({t, -30 * v});
      right.push_back({t, 30 * v});
    }
    return {
        {{"wing_l", "", {3}, 230, 530, left, {}, {}},
         {"wing_r", "", {4}, 620, 530, right, {}, {}},
         {"head", "", {1}, 425, 450, {{0, 0}, {0.8, 0}, {1.0, 8}, {1.3, -8}, {1.6, 0}}, {}, {}}}};
  }
  // "hop" carries no piece itself but is the ancestor of all the other joints, so its jump and the
  // squash after landing move the whole picture. "body" has no keys and only ties pieces 4 and 5
  // to it.
  if (subject == "rabbit") {
    return {{{"hop",
              "",
              {},
              400,
              980,
              {},
              {{0, 0, 0}, {0.25, 0, 50}, {0.5, 0, 0}, {1.6, 0, 0}},
              {{0, 1, 1}, {0.5, 1, 1}, {0.58, 1.04, 0.95}, {0.7, 1, 1}, {1.6, 1, 1}}},
             {"head",
              "hop",
              {1},
              400,
              580,
              {{0, 0}, {0.7, 0}, {0.95, 5}, {1.25, -5}, {1.6, 0}},
              {},
              {}},
             {"ear_l",
              "head",
              {2},
              300,
              350,
              {{0, 0}, {0.25, 14}, {0.5, -8}, {0.9, 16}, {1.2, -6}, {1.6, 0}},
              {},
              {}},
             {"ear_r",
              "head",
              {3},
              500,
              350,
              {{0, 0}, {0.25, -14}, {0.5, 8}, {1.05, -16}, {1.35, 6}, {1.6, 0}},
              {},
              {}},
             {"body", "hop", {4, 5}, 400, 700, {}, {}, {}},
             {"carrot",
              "hop",
              {6},
              690,
              860,
              {{0, 0}, {0.7, 0}, {0.9, -7}, {1.1, 7}, {1.3, -4}, {1.6, 0}},
              {},
              {}}}};
  }
  throw std::runtime_error("no motion for the picture " + subject);
}

const PuzzleAnimation& table_entry(const std::string& id) {
  for (const PuzzleAnimation& a : puzzle_animations())
    if (a.id == id) return a;
  throw std::runtime_error("puzzle " + id + " has no entry in the animations table");
}

// A conservative box around what one part paints, in picture units.
void part_extents(const Part& part, double* x0, double* y0, double* x1, double* y1) {
  // Without given extents the surface is unbounded, so paint at negative coordinates is measured
  // too.
  cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* cr = cairo_create(rec);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  part.draw(cr);
  cairo_destroy(cr);
  double x, y, w, h;
  cairo_recording_surface_ink_extents(rec, &x, &y, &w, &h);
  cairo_surface_destroy(rec);
  *x0 = x;
  *y0 = y;
  *x1 = x + w;
  *y1 = y + h;
}

}  // namespace

std::string solution_animation_folder(const std::string& id) {
  return puzzle_folder(id) + "/Animation";
}

Rig solution_rig(const std::string& id) {
  const PuzzleSpec& spec = puzzle(id);
  // Shared because the image painters below copy this pointer and run after this function has
  // returned.
  const auto subject = std::make_shared<const Subject>(make_subject(spec.subject));
  const SubjectPlacement at = place_subject(spec, *subject);
  const LayoutEntry sol = at.layout[0];
  const PuzzleAnimation& entry = table_entry(id);
  // A positive offset would make the padding below negative, and s is a divisor. An x of -30 gives
  // 20 design units on the left.
  if (entry.x > 0 || entry.y > 0 || entry.s <= 0)
    throw std::runtime_error(id + ": the picture cannot land on its Solution box with that offset");
  // The frame reaches this far left of and above the picture (design units):
  // the app's placement then puts the picture itself at the Solution box.
  const double padLeft = -entry.x / 1.5, padTop = -entry.y / 1.5, s = entry.s;

  // Design point -> skeleton (y up, the Solution box's top-left at the origin).
  auto toSkeleton = [&](double X, double Y) {
    // With the box at (100, 200) and s 0.5, design point (150, 260) becomes (100, -120); points
    // inside the box have y at or below 0.
    return std::pair{(X - sol.x) / s, -(Y - sol.y) / s};
  };
  auto fromPicture = [&](double px, double py) {
    return std::pair{px * at.scale + at.dx, py * at.scale + at.dy};
  };

  Rig r;
  r.name = id;
  r.bones.push_back({"root", "", 0, 0});
  const Motion m = motion(spec.subject);
  std::map<std::string, std::pair<double, double>> pivot;  // skeleton position of each joint
  std::map<int, std::string> boneOf;
  pivot["root"] = {0, 0};
  for (const Joint& j : m.joints) {
    const auto [X, Y] = fromPicture(j.px, j.py);
    const auto p = toSkeleton(X, Y);
    const std::string parent = j.parent.empty() ? "root" : j.parent;
    const auto [ppx, ppy] = pivot.at(parent);
    // A bone's position is relative to its parent. No bone is turned or scaled at rest, so
    // subtracting the pivots is enough: the giraffe's head sits 35 picture units right of and 375
    // above its neck.
    r.bones.push_back({j.name, parent, p.first - ppx, p.second - ppy});
    pivot[j.name] = p;
    for (int piece : j.pieces) boneOf[piece] = j.name;
  }

  // The frame: nothing to see, it only widens the drawing's box.
  r.images.push_back({"frame", 2, 2, [](cairo_t*) {}});
  r.slots.push_back({"frame", "root", "frame", "ffffff00"});
  // The centre is shifted so that only the left and top sides grow: a box 600 wide with 20 of
  // padding and s 1 gives width 620 centred at 290, from -20 to 600.
  const double fw = (sol.w + padLeft) / s, fh = (sol.h + padTop) / s;
  r.attachments.push_back(
      {"frame", "frame", "frame", (sol.w - padLeft) / 2 / s, -(sol.h - padTop) / 2 / s, 0, fw, fh});

  for (size_t i = 0; i < subject->parts.size(); ++i) {
    const Part& part = subject->parts[i];
    double px0, py0, px1, py1;
    part_extents(part, &px0, &py0, &px1, &py1);
    auto [X0, Y0] = fromPicture(px0, py0);
    auto [X1, Y1] = fromPicture(px1, py1);
    // Inside the Solution box, on the even grid of its plain image's pixels.
    X0 = std::max<double>(sol.x, sol.x + 2 * std::floor((X0 - sol.x) / 2));
    Y0 = std::max<double>(sol.y, sol.y + 2 * std::floor((Y0 - sol.y) / 2));
    // Left and top round down, right and bottom up, so snapping cuts no paint: with the box at
    // 100, 113.4 to 158.2 becomes 112 to 160, or 24 pixels.
    X1 = std::min<double>(sol.x + sol.w, sol.x + 2 * std::ceil((X1 - sol.x) / 2));
    Y1 = std::min<double>(sol.y + sol.h, sol.y + 2 * std::ceil((Y1 - sol.y) / 2));
    // A part wholly outside the box gets no image or slot; the others keep their numbers, so names
    // may skip one.
    if (X1 <= X0 || Y1 <= Y0) continue;
    const std::string name = "part" + std::to_string(i + 1);
    const int pw = static_cast<int>(std::ceil((X1 - X0) / 2)),
              ph = static_cast<int>(std::ceil((Y1 - Y0) / 2));
    const double scale = at.scale, dx = at.dx, dy = at.dy;
    const double clipX = sol.x, clipY = sol.y, clipW = sol.w, clipH = sol.h;
    // Exactly 0.5 for an even width. An odd box edge can leave 589 units, which get 295 pixels,
    // and the factor then stretches the part to fill them.
    const double kx = pw / (X1 - X0), ky = ph / (Y1 - Y0);  // about half a pixel a design unit
    r.images.push_back({name, pw, ph, [=](cairo_t* cr) {
                          cairo_save(cr);
                          cairo_scale(cr, kx, ky);
                          cairo_translate(cr, -X0, -Y0);
                          // The clip is given in design units, so it must come before the
                          // picture's own shift and scale.
                          cairo_rectangle(cr, clipX, clipY, clipW, clipH);
                          cairo_clip(cr);
                          cairo_translate(cr, dx, dy);
                          cairo_scale(cr, scale, scale);
                          subject->parts[i].draw(cr);
                          cairo_restore(cr);
                        }});
    const std::string bone = boneOf.count(part.piece) ? boneOf[part.piece] : "root";
    const auto [bx, by] = pivot.at(bone);
    // The attachment is placed by its centre, measured from its bone's pivot, so that the part
    // rests where the solved picture has it and turns about the joint.
    const auto c = toSkeleton((X0 + X1) / 2, (Y0 + Y1) / 2);
    r.slots.push_back({name, bone, name});
    r.attachments.push_back(
        {name, name, name, c.first - bx, c.second - by, 0, (X1 - X0) / s, (Y1 - Y0) / s});
  }

  RigAnimation a;
  // check_pictures looks for this name.
  a.name = "animation";
  for (const Joint& j : m.joints) {
    // Angles and scale factors pass unchanged, while shifts are lengths and are converted. Their y
    // is not flipped, as the keys already count up as positive: a hop of 50 at picture scale 0.6
    // and s 0.5 becomes 60.
    for (auto [t, v] : j.rotate) a.rotate[j.name].push_back({t, v, 0});
    for (auto [t, x, y] : j.translate)
      a.translate[j.name].push_back({t, x * at.scale / s, y * at.scale / s});
    for (auto [t, x, y] : j.scale) a.scale[j.name].push_back({t, x, y});
  }
  r.animations.push_back(a);
  return r;
}

void write_solution_animation(const fs::path& root, const std::string& id) {
  write_rig(root, solution_animation_folder(id), solution_rig(id));
}

}  // namespace themegen::character
