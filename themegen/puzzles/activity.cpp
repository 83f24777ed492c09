// The shape puzzles: each puzzle's layout and pictures, and the thumbnails.
#include "themegen/common/activity.h"
#include "themegen/puzzles/puzzles.h"

namespace themegen {

namespace {

void add_tasks(Plan& plan) {
  for (const auto& p : puzzles()) {
    // The task keeps its own copy of the puzzle's spec, so it does not depend on the loop variable
    // when it runs later.
    plan.add("puzzle " + p.id + " (" + p.subject + ")",
             [p](const Output& out) { write_puzzle(out.root, p); });
  }
  plan.add("thumbnail sheet", [](const Output& out) { write_thumbnails(out.root); });
  plan.add("difficulty picture", [](const Output& out) { write_difficulty_picture(out.root); });
}

}  // namespace

Activity puzzles_activity() {
  // Tasks, sheets and images are handed over as functions, so nothing is listed or drawn until
  // somebody calls them.
  return {.name = "puzzles",
          .tasks = add_tasks,
          .sheets = [] { return std::vector<const SheetSpec*>{&thumbnails_sheet()}; },
          .images = [] { return std::vector<ImageSpec>{difficulty_picture()}; },
          .checks = check_puzzles,
          .contact_sheets = draw_puzzle_contact_sheets};
}

}  // namespace themegen
