// The shared sounds: the music, the start-up effects and the picture clips.
#include <set>

#include "themegen/common/activity.h"
#include "themegen/common/sound_files.h"
#include "themegen/sounds/manifest.h"
#include "themegen/sounds/sounds.h"

namespace themegen {

namespace {

// Effect paths must differ, because each one is a file written by its own task and a shared path
// would be overwritten. Picture clips are checked as MP3 files but not for shared paths.
void check_sounds(Checker& c) {
  std::set<std::string> paths;
  for (const auto& s : startup_sounds()) {
    c.mp3(s.path);
    if (!paths.insert(s.path).second) c.fail("two effect keys share " + s.path);
  }
  if (startup_sounds().size() != 17) c.fail("not 17 start-up effects");
  for (const auto& s : picture_clips()) c.mp3(s.path);
  c.mp3(kMusicPath);
}

// Adds one task for the music and one for each effect and clip.
void add_tasks(Plan& plan) {
  plan.add("music", [](const Output& out) {
    write_file(out.root, kMusicPath, encode_mp3(synth_music(), kMusicRate, 128, out.scratch));
  });
  for (const auto* list : {&startup_sounds(), &picture_clips()}) {
    for (const auto& s : *list) {
      // The sound is captured by value, so the stored task does not depend on the loop's reference
      // when it runs.
      plan.add("sound " + s.path, [s](const Output& out) {
        write_file(out.root, s.path,
                   encode_mp3(synth_effect(s.recipe), kEffectRate, 64, out.scratch));
      });
    }
  }
}

}  // namespace

Activity sounds_activity() {
  return {.name = "sounds", .tasks = add_tasks, .checks = check_sounds};
}

}  // namespace themegen
