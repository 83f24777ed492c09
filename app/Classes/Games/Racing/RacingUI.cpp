/*
 * Lays out the car and level panels side by side at their own size, then scales and centres the
 * group as one, and turns a level tap into the finish event.
 */
#include "app/Classes/Games/Racing/RacingUI.h"

#include "app/AppContext.h"

namespace app {

std::shared_ptr<RacingUI> RacingUI::construct(AppContext& ctx, const std::string& carName) {
  auto ui = std::make_shared<RacingUI>();
  ui->cars = CarSelect::construct(ctx, carName);
  ui->insert(ui->cars);
  ui->levels = LevelSelect::construct(ctx);
  ui->levels->x = ui->cars->x + CarSelect::kPanelW + kGap;
  ui->insert(ui->levels);

  const auto& d = ctx.runtime.display();
  const float w = CarSelect::kPanelW + kGap + LevelSelect::kPanelW, h = CarSelect::kPanelH;
  const float k = kHeightShare * d.actualContentHeight / h;
  ui->xScale = ui->yScale = k;
  ui->x = d.screenOriginX + (d.actualContentWidth - w * k) / 2;
  ui->y = d.screenOriginY + (d.actualContentHeight - h * k) / 2;

  // A plain pointer avoids a cycle, since this group owns the grid that keeps the listener. The
  // car is read at the tap, so the latest choice counts.
  RacingUI* self = ui.get();
  ui->levels->on<LevelSelected>([self](LevelSelected& e) {
    SelectionFinish done;
    done.level = e.index;
    done.car = self->cars->getSelectedCar();
    self->dispatchEvent(done);
  });
  return ui;
}

}  // namespace app
