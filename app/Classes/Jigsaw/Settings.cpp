/*
 * Builds the settings dialog once from the stored values, then keeps it in step through touch
 * handlers. A tap on a size travels as one event from the row to the size list and on to choose(),
 * which stores it, and the highlight is moved along the way. A tap on an option goes straight to
 * toggle(), which flips the row's own state and stores the result. The handlers hold weak pointers
 * and do nothing once the dialog is gone or removed. The close button only dispatches CloseAsked;
 * removing the dialog is left to whoever listens.
 */
#include "app/Classes/Jigsaw/Settings.h"

#include "app/AppContext.h"
#include "engine/render/Compose.h"
#include "engine/render/SdlTexture.h"

namespace app::jigsaw {

namespace {

constexpr const char* kFolder = "Assets/jigsaw/Settings/";

// One choice: value is the key handed to the settings, and w and h are the label's size before
// kLabelScale, so a 65 x 34 label is shown at 55.25 x 28.9.
struct Labelled {
  const char* value;
  const char* image;
  float w, h;
};
constexpr Labelled kSizes[] = {{"3x3", "3x3.png", 65, 34},
                               {"4x3", "4x3.png", 65, 34},
                               {"4x4", "4x4.png", 65, 34},
                               {"5x4", "5x4.png", 65, 34}};
constexpr Labelled kOptions[] = {{"overlay", "Background.png", 206, 40},
                                 {"border", "Border.png", 119, 32},
                                 {"autosnap", "Autosnap.png", 162, 38},
                                 {"hint", "Hint.png", 75, 33}};

// Anchors the image at its top-left corner; callers that place one by its centre set both anchors
// back to 0.5 afterwards.
engine::ImagePtr image(AppContext& ctx, const std::string& file, float w, float h) {
  auto im = engine::Image::load(ctx.platform.resources, kFolder + file, w, h);
  im->anchorX = im->anchorY = 0;
  return im;
}

// Acts on a release over the object; claims every phase.
void onRelease(engine::DisplayObject& obj, std::function<void()> act) {
  // The object keeps this closure, and act inside it, so act must not own the object or the
  // dialog: a shared pointer there would form a cycle and neither would be freed.
  obj.on<engine::TouchEvent>([act = std::move(act)](engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Ended) act();
    return true;
  });
}

}  // namespace

// Also sets on, which toggle() reads for the next flip. Both boxes must exist before the first
// call.
void OptionRow::show(bool isOn) {
  on = isOn;
  boxOn->isVisible = isOn;
  boxOff->isVisible = !isOn;
}

std::shared_ptr<Settings> Settings::construct(AppContext& ctx) {
  auto dialog = std::make_shared<Settings>(ctx);
  dialog->name = "jigsaw settings";
  dialog->anchorX = dialog->anchorY = 0;
  const float W = ctx.runtime.display().actualContentWidth;
  const float H = ctx.runtime.display().actualContentHeight;

  // 1. The backdrop: a dark brown vignette, multiplied, that takes every touch.
  dialog->backdrop = std::make_shared<engine::TouchBlocker>(0, 0, W, H);
  dialog->backdrop->anchorX = dialog->backdrop->anchorY = 0;
  const engine::Color brown{75 / 255.0f, 54 / 255.0f, 32 / 255.0f, 0.75f};
  engine::Color rim = brown;
  rim.a = 1;
  // The gradient is drawn small, 128 wide in the screen's proportions, and stretched over the
  // backdrop: 1024 x 768 gives 128 x 96. Both max calls matter for degenerate sizes: one avoids
  // dividing by a zero width, the other keeps at least one row of pixels.
  const int gw = 128, gh = std::max(1, static_cast<int>(128 * H / std::max(1.0f, W)));
  dialog->backdrop->fill.texture = engine::SdlTexture::make(
      engine::compose::radialGradient(gw, gh, brown, rim, {0.5f, 0.5f}, 0.5f, 0.75f));
  dialog->backdrop->blendMode = engine::BlendMode::Multiply;
  dialog->insert(dialog->backdrop);

  // 2. The panel, centred across and 10 below the middle.
  dialog->panel = std::make_shared<engine::Group>();
  dialog->panel->anchorX = dialog->panel->anchorY = 0;
  // On a 1024 x 768 screen the panel's corner lands at x 246.375 and y 180.65.
  dialog->panel->x = (W - kPanelWidth) / 2;
  dialog->panel->y = (H - kPanelHeight) / 2 + 10;
  dialog->panel->insert(image(ctx, "panel.png", kPanelWidth, kPanelHeight));
  dialog->insert(dialog->panel);

  // 3. The grid sizes.
  std::weak_ptr<Settings> weak = dialog;
  dialog->sizeList = std::make_shared<engine::Group>();
  dialog->sizeList->x = 43;
  dialog->sizeList->y = 100;
  dialog->panel->insert(dialog->sizeList);
  for (size_t i = 0; i < std::size(kSizes); ++i) {
    auto row = std::make_shared<SizeRow>();
    row->value = kSizes[i].value;
    row->y = kRowHeight * static_cast<float>(i);
    row->highlight = image(ctx, "selected-option-bg.png", kRowWidth, kRowHeight);
    // Compared with the stored label, so if that matches none of kSizes, no row starts
    // highlighted.
    row->highlight->isVisible = row->value == ctx.settings.selected_size.label;
    row->highlight->isHitTestable = true;
    row->insert(row->highlight);
    row->label = image(ctx, kSizes[i].image, kSizes[i].w * kLabelScale, kSizes[i].h * kLabelScale);
    row->label->anchorX = row->label->anchorY = 0.5f;
    row->label->x = kRowWidth / 2;
    row->label->y = kRowHeight / 2;
    row->insert(row->label);
    std::weak_ptr<SizeRow> weakRow = row;
    onRelease(*row, [weakRow] {
      auto r = weakRow.lock();
      if (!r || r->isRemoved()) return;
      // The event carries a bare pointer to the row, good only during the dispatch; r keeps the
      // row alive until then.
      SizeSelection picked(r.get());
      r->dispatchEvent(picked);
      // Has to follow the dispatch, whose listener hides the highlights of all rows, this one
      // included.
      r->highlight->isVisible = true;
    });
    // The list hears each row's choice and passes it on to the dialog.
    row->on<SizeSelection>([weak](SizeSelection& e) {
      auto d = weak.lock();
      if (!d || d->isRemoved()) return;
      for (const auto& other : d->sizeRows) other->highlight->isVisible = false;
      SizeSelection again(e.row);
      d->sizeList->dispatchEvent(again);
    });
    dialog->sizeList->insert(row);
    dialog->sizeRows.push_back(row);
  }
  dialog->sizeList->on<SizeSelection>([weak](SizeSelection& e) {
    if (auto d = weak.lock(); d && !d->isRemoved()) d->choose(*e.row);
  });

  // 4. The options.
  dialog->optionList = std::make_shared<engine::Group>();
  dialog->optionList->x = 240;
  dialog->optionList->y = 100;
  dialog->panel->insert(dialog->optionList);
  float y = 0;
  for (const Labelled& o : kOptions) {
    auto row = std::make_shared<OptionRow>();
    row->option = o.value;
    row->y = y;
    row->label = image(ctx, o.image, o.w * kLabelScale, o.h * kLabelScale);
    row->insert(row->label);
    // Invisible but hit-testable, so the space between label and box reacts too. It spans y -10 to
    // 37.6 in the row, and the next row's area begins at 48.8, so neighbouring areas don't
    // overlap.
    row->area = std::make_shared<engine::Rect>(0, -10, kOptionAreaWidth, kRowHeight);
    row->area->anchorX = row->area->anchorY = 0;
    row->area->isVisible = false;
    row->area->isHitTestable = true;
    row->insert(row->area);
    for (bool on : {true, false}) {
      auto box = image(ctx, on ? "check-on.png" : "check-off.png", kBox, kBox);
      box->anchorX = box->anchorY = 0.5f;
      // The box's centre: it covers x 196.2 to 243.8, clear of the widest label (206 * 0.85 =
      // 175.1) and within the area's 250.
      box->x = 220;
      box->y = 15;
      row->insert(box);
      (on ? row->boxOn : row->boxOff) = box;
    }
    // field() gives a pointer to the option's flag; a null one shows the row as off.
    const bool* field = ctx.settings.config.field(row->option);
    row->show(field && *field);
    std::weak_ptr<OptionRow> weakRow = row;
    onRelease(*row, [weak, weakRow] {
      auto d = weak.lock();
      auto r = weakRow.lock();
      if (d && r && !d->isRemoved()) d->toggle(*r);
    });
    dialog->optionList->insert(row);
    dialog->optionRows.push_back(row);
    y += kOptionStep;
  }

  // 5. The close button, centred on the panel's top-right corner.
  dialog->closeButton = image(ctx, "close-button.png", 51, 52.2f);
  dialog->closeButton->anchorX = dialog->closeButton->anchorY = 0.5f;
  dialog->closeButton->x = kPanelWidth;
  dialog->closeButton->y = 0;
  dialog->panel->insert(dialog->closeButton);
  onRelease(*dialog->closeButton, [weak] {
    if (auto d = weak.lock(); d && !d->isRemoved()) {
      CloseAsked close;
      d->dispatchEvent(close);
    }
  });
  return dialog;
}

// Only stores the size. The highlights are handled by the row's listeners in construct().
void Settings::choose(SizeRow& row) {
  ctx_.settings.setGridSize(row.value);
}

// Flips what the row shows rather than rereading the settings, so the row and the stored flag stay
// equal only while changes made during the dialog's life come through here.
void Settings::toggle(OptionRow& row) {
  const bool on = !row.on;
  row.show(on);
  ctx_.settings.setJigsawOption(row.option, on);
}

}  // namespace app::jigsaw
