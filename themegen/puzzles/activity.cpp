// The shape puzzles: each puzzle's layout and pictures, and the thumbnails.
#include "themegen/common/activity.h"
#include "themegen/puzzles/puzzles.h"

namespace themegen {

Activity puzzles_activity() {
  Activity a;
  a.name = "puzzles";
  a.tasks = [](Plan& plan) {
    for (const auto& p : puzzles()) {
      plan.add("puzzle " + p.id + " (" + p.subject + ")",
               [p](const Output& out) { write_puzzle(out.root, p); });
    }
    plan.add("thumbnail sheet", [](const Output& out) { write_thumbnails(out.root); });
  };
  a.sheets = [] { return std::vector<const SheetSpec*>{&thumbnails_sheet()}; };
  a.checks = check_puzzles;
  a.contact_sheets = draw_puzzle_contact_sheets;
  return a;
}

}  // namespace themegen
