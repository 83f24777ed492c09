// The washing game: its sheet, its background and the sun's glow, its
// sounds and the table of where each picture is dirtied.
#include "themegen/common/activity.h"
#include "themegen/cleaning/cleaning.h"
#include "themegen/common/images.h"
#include "themegen/common/sound_files.h"

namespace themegen {

namespace {

// Each closure takes the root folder and scratch space from the Output handed to it, so the plan
// holds no path to the tree.
void add_tasks(Plan& plan) {
  plan.add("spots " + std::string(cleaning::kSpotsPath), [](const Output& out) {
    write_file(out.root, cleaning::kSpotsPath, cleaning::spots_json().dump(1) + "\n");
  });
  plan.add("sheet Cleaning", [](const Output& out) { cleaning::write_cleaning_sheet(out.root); });
  plan.add("image " + cleaning::background_image().path, [](const Output& out) {
    write_picture(out.root, cleaning::background_image(),
                  [](cairo_t* cr) { cleaning::paint_background(cr); });
  });
  plan.add("image " + cleaning::glow_image().path, [](const Output& out) {
    write_picture(out.root, cleaning::glow_image(), [](cairo_t* cr) { cleaning::paint_glow(cr); });
  });
  for (const cleaning::CleaningSound& s : cleaning::cleaning_sounds()) {
    plan.add("sound " + s.path, [s](const Output& out) {
      const Samples samples = cleaning::synth_cleaning_sound(s.key);
      // The extension decides before the loop flag: wind.wav is marked as a loop but goes to
      // encode_wav, sponge-loop.mp3 to encode_mp3_loop and appear.mp3 to encode_mp3. The size test
      // keeps the subtraction from wrapping on a short path.
      const bool wav = s.path.size() > 4 && s.path.compare(s.path.size() - 4, 4, ".wav") == 0;
      write_file(out.root, s.path,
                 wav      ? encode_wav(samples, kEffectRate)
                 : s.loop ? encode_mp3_loop(samples, kEffectRate, 64, out.scratch)
                          : encode_mp3(samples, kEffectRate, 64, out.scratch));
    });
  }
}

// The pointer stays valid after the return because the sheet is a function-local static.
std::vector<const SheetSpec*> cleaning_sheets() {
  return {&cleaning::cleaning_sheet()};
}
std::vector<ImageSpec> cleaning_images() {
  return {cleaning::background_image(), cleaning::glow_image()};
}

// Chooses each check in the order add_tasks chooses the encoder, extension first and loop flag
// second. Change the two together, or a file is checked as a format it was not written in.
void check_cleaning(Checker& c) {
  for (const cleaning::CleaningSound& s : cleaning::cleaning_sounds()) {
    // Every path starts with kFolder, so the subtraction cannot wrap here.
    if (s.path.compare(s.path.size() - 4, 4, ".wav") == 0)
      c.wav(s.path);
    else if (s.loop)
      c.mp3_loop(s.path);
    else
      c.mp3(s.path);
  }
  cleaning::check_spots(c);
}

}  // namespace

// Designated initializers must follow the order in which Activity declares its members.
Activity cleaning_activity() {
  return {.name = "cleaning",
          .tasks = add_tasks,
          .sheets = cleaning_sheets,
          .images = cleaning_images,
          .checks = check_cleaning,
          .contact_sheets = cleaning::draw_cleaning_contact_sheets};
}

}  // namespace themegen
