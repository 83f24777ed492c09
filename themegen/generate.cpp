/*
 * Collects the generation work as named tasks, each writing below one root folder, and hands them
 * to the worker pool. The tasks hold references to the root and to a scratch folder used for
 * encoding, so both must live until run_tasks returns. A task that throws is reported by name and
 * makes the result false.
 */
#include "themegen/generate.h"

#include <chrono>
#include <cstdio>

#include "themegen/audio.h"
#include "themegen/interface.h"
#include "themegen/manifest.h"
#include "themegen/puzzles.h"
#include "themegen/racing/racing.h"
#include "themegen/speech.h"
#include "themegen/theme_config.h"
#include "themegen/util.h"

namespace themegen {

// Only exceptions inside tasks become a false result; one thrown while creating the folder or
// building the list reaches the caller.
bool generate_theme(const std::string& out_dir, unsigned jobs, bool verbose) {
  const auto start = std::chrono::steady_clock::now();
  const fs::path root = out_dir;
  fs::create_directories(root);
  ScratchDir scratch;
  std::vector<Task> tasks;

  // The slow ones first, so the pool ends evenly.
  for (const auto& l : languages()) {
    // The loop's own item is captured by value because the task runs after the loop variable is
    // gone; root and scratch outlive the pool and are captured by reference.
    tasks.push_back({"speech " + l.name, [&, l] { write_language(root, l, scratch); }});
  }
  tasks.push_back(
      {"music",
       [&] { write_file(root, kMusicPath, encode_mp3(synth_music(), kMusicRate, 128, scratch)); }});
  for (const auto& p : puzzles()) {
    tasks.push_back({"puzzle " + p.id + " (" + p.subject + ")", [&, p] { write_puzzle(root, p); }});
  }
  tasks.push_back({"thumbnail sheet", [&] { write_thumbnails(root); }});
  for (const SheetSpec* s : {&ui_sheet(), &dialogs_sheet()}) {
    tasks.push_back({"sheet " + s->name, [&, s] { write_interface_sheet(root, *s); }});
  }
  for (const auto& im : shell_images()) {
    tasks.push_back({"image " + im.path, [&, im] { write_image(root, im); }});
  }
  for (const auto* list : {&startup_sounds(), &picture_clips()}) {
    for (const auto& s : *list) {
      tasks.push_back({"sound " + s.path, [&, s] {
                         write_file(root, s.path,
                                    encode_mp3(synth_effect(s.recipe), kEffectRate, 64, scratch));
                       }});
    }
  }
  // The racing tasks join the same list before it is moved into the pool, so their failures are
  // counted with the others.
  add_racing_tasks(root, tasks, scratch);
  tasks.push_back({"texts, fonts and configuration", [&] {
                     write_theme_config(root);
                     write_privacy_notice(root);
                     write_fonts(root);
                     write_language_list(root);
                   }});

  if (verbose)
    std::printf("themegen: %zu tasks on %u workers into %s\n", tasks.size(), jobs, out_dir.c_str());
  const auto failures = run_tasks(std::move(tasks), jobs, verbose);
  const double secs =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!failures.empty()) {
    std::printf("themegen: %zu task(s) failed:\n", failures.size());
    for (const auto& f : failures) std::printf("  %s\n", f.c_str());
    return false;
  }
  if (verbose) std::printf("themegen: done in %.1f s\n", secs);
  return true;
}

}  // namespace themegen
