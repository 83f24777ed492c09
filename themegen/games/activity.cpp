// The mini-game kit: its effects sheet.
#include "themegen/common/activity.h"
#include "themegen/games/fx.h"

namespace themegen {

namespace {
void add_tasks(Plan& plan) {
  plan.add("sheet FX", [](const Output& out) { write_fx_sheet(out.root); });
}
std::vector<const SheetSpec*> games_sheets() {
  return {&fx_sheet()};
}
}  // namespace

// The images and checks that jigsaw_activity fills in are left out here, so those members keep
// their defaults.
Activity games_activity() {
  return {.name = "games",
          .tasks = add_tasks,
          .sheets = games_sheets,
          .contact_sheets = draw_fx_contact_sheets};
}

}  // namespace themegen
