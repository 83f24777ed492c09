// The car race: four cars, their shapes and the obstacles', the track's
// pictures, the pedals and the coin counter, the sounds and the engine loop,
// the nine levels and the parallax file.
#include "themegen/common/activity.h"
#include "themegen/common/images.h"
#include "themegen/common/sound_files.h"
#include "themegen/racing/manifest.h"

namespace themegen {

namespace {

using namespace racing;

// No task is handed another's result; each takes what it writes from the tables and generators.
void add_tasks(Plan& plan) {
  // The task keeps a reference to the car, which holds because cars() returns a static list that
  // outlives the plan.
  for (const auto& car : cars())
    plan.add("racing car " + car.name, [&car](const Output& out) { write_car(out.root, car); });
  plan.add("racing pictures", [](const Output& out) {
    for (const Picture& p : pictures())
      write_picture(out.root, {p.path, p.width, p.height, "racing"},
                    [&p](cairo_t* cr) { p.paint(cr, p.width, p.height); });
  });
  // The number is captured by value, so each task keeps its own level after the loop has moved on.
  for (int n = 1; n <= kLevels; ++n)
    plan.add("racing level " + std::to_string(n), [n](const Output& out) {
      write_file(out.root, level_path(n), level_json(make_level(n)).dump(1) + "\n");
    });
  plan.add("racing shapes, parallax and font", [](const Output& out) {
    write_file(out.root, kAllCars, shape_module(car_shapes()).dump(1) + "\n");
    write_file(out.root, kObstacles, shape_module(obstacle_shapes()).dump(1) + "\n");
    write_file(out.root, kParallax, parallax_json(make_parallax()).dump(1) + "\n");
    // The font is copied byte for byte; only its path in the output differs from the source.
    write_file(out.root, kFontPath, read_file(kFontSource));
  });
  plan.add("racing sounds", [](const Output& out) {
    for (const auto& s : racing_sounds())
      write_file(out.root, s.path,
                 encode_mp3(synth_racing(s.recipe), kEffectRate, 64, out.scratch));
    write_file(out.root, kEngineLoop, encode_wav(synth_engine_loop(), kEffectRate));
  });
}

}  // namespace

Activity racing_activity() {
  return {.name = "racing",
          .tasks = add_tasks,
          .sheets =
              [] {
                // The pointers lead into the static list inside car_sheet, so they stay valid
                // after this vector is gone and nobody has to free them.
                std::vector<const SheetSpec*> v;
                for (const auto& car : cars()) v.push_back(&car_sheet(car));
                return v;
              },
          .images = racing_images,
          .checks = check_racing,
          .contact_sheets = draw_racing_sheets};
}

}  // namespace themegen
