#include "app/Classes/Games/PauseDialog.h"

#include "app/AppContext.h"
#include "app/config.h"

namespace app {

std::shared_ptr<PauseDialog> PauseDialog::construct(AppContext& ctx, bool hideReplay) {
  auto d = std::make_shared<PauseDialog>(ctx);
  d->build("pausedbg", "Paused");
  d->addButton("btn-tomenu", "Home");
  if (!hideReplay) d->addButton("btn-replay", "Replay");
  d->addButton("btn-play", "Resume");
  d->layoutButtons(kButtonGap, kButtonTop);
  // Centred across, at 0.6 of the height the panel leaves free.
  const auto& s = ctx.runtime.display();
  const float w = d->panelImage()->width() * globalScale;
  const float h = d->panelImage()->height() * globalScale;
  d->panel()->x = s.screenOriginX + (s.actualContentWidth - w) / 2;
  d->panel()->y = s.screenOriginY + (s.actualContentHeight - h) * 0.6f;
  return d;
}

void PauseDialog::show() {
  hideButtons();
  fadeIn(kFadeMs, [this] {
    // Home at once, Replay after 150 ms, Resume after 300 ms.
    slideIn(0, 0);
    if (buttonCount() == 3) slideIn(1, 150);
    slideIn(buttonCount() - 1, 300);
  });
}

}  // namespace app
