// The ball game: its sheet, tiles, sounds and shape data.
#include "themegen/common/activity.h"

#include <nlohmann/json.hpp>

#include "themegen/ball/ball.h"
#include "themegen/common/images.h"
#include "themegen/common/sheet_packer.h"
#include "themegen/common/sound_files.h"

namespace themegen {

namespace ball {

// Makes the ball game's assets and checks them afterwards. ball_activity hands the generator a set
// of functions: add_tasks queues one task for the sheet, each picture, each sound and the shape
// data, and check_ball looks at the sounds and shapes in the written tree. shape_module and
// check_ball share kDinos and dino_radius but repeat the density, friction, bounce and mask as
// literals, so those values have to change in both places.
void write_ball_sheet(const fs::path& root) {
  const SheetSpec& sheet = ball_sheet();
  write_sheet(root, sheet, pack_sheet(sheet), [](cairo_t* cr, const PlacedFrame& f) {
    within_frame(cr, f, [&] { paint_frame(cr, f.spec); });
  });
}

std::string shape_module() {
  nlohmann::ordered_json data = nlohmann::ordered_json::object();
  for (int n = 1; n <= kDinos; ++n) {
    nlohmann::ordered_json fixture;
    fixture["pe_fixture_id"] = "";
    fixture["density"] = 2;
    fixture["friction"] = 0;
    fixture["bounce"] = 0;
    fixture["filter"] = {{"categoryBits", 1}, {"maskBits", 65535}, {"groupIndex", 0}};
    fixture["radius"] = dino_radius(n);
    // One circle is still wrapped in an array, because check_ball expects a list of exactly one
    // fixture per name.
    data["dino_" + std::to_string(n)] = nlohmann::ordered_json::array({fixture});
  }
  nlohmann::ordered_json doc;
  doc["data"] = data;
  return doc.dump(1) + "\n";
}

}  // namespace ball

namespace {

void add_tasks(Plan& plan) {
  plan.add("sheet BallThrow", [](const Output& out) { ball::write_ball_sheet(out.root); });
  for (const ImageSpec& image : ball::ball_images()) {
    // The image is captured by value, since the task may run after the loop has moved on.
    plan.add("image " + image.path, [image](const Output& out) {
      write_picture(out.root, image, [&](cairo_t* cr) {
        if (image.painter == "ball_bg")
          ball::paint_background(cr, image.width, image.height);
        else if (image.painter == "ball_wall")
          ball::paint_wall(cr, image.width, image.height);
        else
          ball::paint_wallcap(cr, image.width, image.height);
      });
    });
  }
  for (const SoundSpec& s : ball::ball_sounds()) {
    plan.add("sound " + s.path, [s](const Output& out) {
      // The encoder is told kEffectRate, so synth_ball_sound has to return samples at that rate or
      // the pitch would be wrong.
      write_file(out.root, s.path,
                 encode_mp3(ball::synth_ball_sound(s.recipe), kEffectRate, 64, out.scratch));
    });
  }
  plan.add("shapes dinopolygons",
           [](const Output& out) { write_file(out.root, ball::kShapes, ball::shape_module()); });
}

std::vector<const SheetSpec*> ball_sheets() {
  return {&ball::ball_sheet()};
}
std::vector<ImageSpec> ball_images() {
  return ball::ball_images();
}

void check_ball(Checker& c) {
  for (const SoundSpec& s : ball::ball_sounds()) c.mp3(s.path);
  // One circle for each figure, of its radius, in the material the game's
  // figures are made of.
  nlohmann::json doc;
  if (!c.json(ball::kShapes, &doc)) return;
  c.guard("dinopolygons", [&] {
    for (int n = 1; n <= ball::kDinos; ++n) {
      const std::string name = "dino_" + std::to_string(n);
      const auto& fixtures = doc.at("data").at(name);
      // The size is tested first so that fixtures[0] exists, and the radius is compared with a
      // small tolerance because it has been through text.
      if (fixtures.size() != 1 || !fixtures[0].contains("radius") ||
          std::abs(fixtures[0]["radius"].get<double>() - ball::dino_radius(n)) > 1e-9 ||
          fixtures[0]["density"] != 2 || fixtures[0]["friction"] != 0 ||
          fixtures[0]["bounce"] != 0 || fixtures[0]["filter"]["maskBits"] != 65535)
        c.fail("dinopolygons: " + name + " is not its one circle");
    }
    // The loop finds missing names through at(), which throws; the count finds extra ones.
    if (doc.at("data").size() != ball::kDinos) c.fail("dinopolygons: shapes beside the dinos");
  });
}

}  // namespace

Activity ball_activity() {
  return {.name = "ball",
          .tasks = add_tasks,
          .sheets = ball_sheets,
          .images = ball_images,
          .checks = check_ball,
          .contact_sheets = ball::draw_ball_contact_sheets};
}

}  // namespace themegen
