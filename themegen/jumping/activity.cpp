// The stepping-stone game: its sheet, its two scenery tiles and its sounds.
#include "themegen/common/activity.h"
#include "themegen/common/images.h"
#include "themegen/common/sound_files.h"
#include "themegen/jumping/jumping.h"

namespace themegen {

namespace {

// Adds one task for the sheet, one for each scenery tile and one for each sound. The tile and
// sound tasks capture their spec by value, so a task holds its own copy and doesn't lean on the
// loop variable.
void add_tasks(Plan& plan) {
  plan.add("sheet Jumping", [](const Output& out) { jumping::write_jumping_sheet(out.root); });
  for (const ImageSpec& image : jumping::scenery_images()) {
    plan.add("image " + image.path, [image](const Output& out) {
      write_picture(out.root, image,
                    [&](cairo_t* cr) { jumping::paint_scenery(cr, image.painter); });
    });
  }
  for (const SoundSpec& s : jumping::jumping_sounds()) {
    // The recipe picks the synthesis and the path only the destination; jumping_sounds() fills the
    // recipe from the same key as the file name.
    plan.add("sound " + s.path, [s](const Output& out) {
      write_file(out.root, s.path,
                 encode_mp3(jumping::synth_jumping_sound(s.recipe), kEffectRate, 64, out.scratch));
    });
  }
}

std::vector<const SheetSpec*> jumping_sheets() {
  return {&jumping::jumping_sheet()};
}
std::vector<ImageSpec> jumping_images() {
  return jumping::scenery_images();
}

// Walks the list that add_tasks writes from, so a sound added there is checked too.
void check_jumping(Checker& c) {
  for (const SoundSpec& s : jumping::jumping_sounds()) c.mp3(s.path);
}

}  // namespace

Activity jumping_activity() {
  return {.name = "jumping",
          .tasks = add_tasks,
          .sheets = jumping_sheets,
          .images = jumping_images,
          .checks = check_jumping,
          .contact_sheets = jumping::draw_jumping_contact_sheets};
}

}  // namespace themegen
