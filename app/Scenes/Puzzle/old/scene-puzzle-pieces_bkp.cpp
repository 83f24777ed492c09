/*
 * Shows a layout document as loose pieces and turns their arrangement into a stored layout. create
 * reads the XML document, builds an item for each layer that shows something and starts the timer
 * for flyOut, after which the pieces can be dragged freely. A tap on the export square runs
 * exportLayout, which collects the present positions through layoutNow and stores them as JSON
 * under kPuzzle. kind_ links the two halves: it is set while reading and used again when
 * exporting.
 */
#include "app/Scenes/Puzzle/old/scene-puzzle-pieces_bkp.h"

#include "app/Classes/Analytics.h"
#include "app/Classes/Util/Director.h"
#include "app/Scenes/Puzzle/old/OlderScreen.h"
#include "app/common/comp_backbutton.h"
#include "app/common/comp_db.h"
#include "app/common/comp_device.h"
#include "app/common/comp_sound-control.h"
#include "engine/core/Trace.h"
#include "engine/data/Dump.h"
#include "engine/data/Json.h"
#include "engine/data/Xml.h"

namespace app::puzzle::old {

void ScenePuzzlePiecesBkp::create(const SceneParams&) {
  const engine::Display& d = ctx.runtime.display();
  ctx.analytics->logEvent(std::string("Puzzle Created ") + kPuzzle);
  dumpLayoutModule();
  view().insert(olderBackground(ctx));
  group_ = view().add<engine::Group>();

  const std::string path = ctx.modules.of<LayoutConverterMemory>().document;
  std::optional<engine::XmlElement> root;
  // A document that is missing or does not parse leaves root empty: no items and no timer, but the
  // export square and the back arrow are still made.
  if (auto text = ctx.platform.files.read(engine::Files::Root::Resources, path))
    root = engine::parseXml(*text, path);
  else
    engine::console("scene-puzzle-pieces_bkp: no layout document " + path);
  if (root) {
    kind_ = documentKind(*root);
    // The offset depends on the kind of document and on the device's shape, so the kind must be
    // known before the layers are read.
    const float o = documentOffset(kind_, ctx.device->isTall, ctx.device->is_iPad,
                                   d.actualContentHeight, d.contentHeight);
    const DocumentPlan plan = readLayoutDocument(*root, o, d.contentHeight, path);
    for (size_t i = 0; i < plan.layers.size(); ++i) {
      const DocumentLayer& layer = plan.layers[i];
      if (layer.role == DocumentLayer::Role::Solution) continue;  // shows nothing
      auto it = item(layer);
      if (layer.role == DocumentLayer::Role::Piece) pieces_.push_back(it);
      // plan.outline is an index into all the layers, skipped ones included, so it is compared
      // with i and not with a count of items made.
      if (plan.outline == i) outline_ = it;
    }
    engine::TweenParams wait;
    wait.time = ScenePuzzlePiecesClone::kOpeningMs;
    wait.onComplete = [this](engine::DisplayObject*) { flyOut(); };
    scope().tween(nullptr, std::move(wait));
  }

  export_ = view().add<engine::Rect>(0, 0, kExportSize, kExportSize);
  export_->setFillColor({1, 1, 1, 1});
  export_->on<engine::TouchEvent>([this](engine::Event& ev) {
    auto* te = ev.as<engine::TouchEvent>();
    if (!te) return false;
    // The square is black while pressed. Lifting the finger exports, while a cancelled touch just
    // restores the colour.
    if (te->phase == engine::TouchPhase::Began) export_->setFillColor({0, 0, 0, 1});
    if (te->phase == engine::TouchPhase::Ended) {
      export_->setFillColor({1, 1, 1, 1});
      exportLayout();
    }
    if (te->phase == engine::TouchPhase::Cancelled) export_->setFillColor({1, 1, 1, 1});
    return true;
  });

  back_ = engine::Image::load(ctx.platform.resources, ScenePuzzlePiecesClone::kBack, 66, 30);
  back_->anchorX = back_->anchorY = 1;
  back_->x = d.actualContentWidth - 10;
  back_->y = d.actualContentHeight - 10;
  view().insert(back_);
  engine::onTap(*back_, {}, engine::Claim::Every, [this] {
    SceneParams p;
    p.bobject_index = 1;
    ctx.director->animateTopTo(kMainMenu, p);
  });
  raiseSoundSwitch(ctx);
  ctx.platform.native.hideSystemBars();
}

void ScenePuzzlePiecesBkp::dumpLayoutModule() {
  // Only written out: nothing of it is used. The reader names a module that
  // is missing or does not read.
  const auto text = ctx.platform.files.read(engine::Files::Root::Resources, kLayoutModule);
  if (!text) return;
  const auto module = engine::parseJson(*text, kLayoutModule);
  if (!module) return;
  engine::console(std::string(kLayoutModule) + ":");
  for (const std::string& line : engine::dumpLines(*module)) engine::console(line);
}

std::shared_ptr<ScenePuzzlePiecesBkp::Piece> ScenePuzzlePiecesBkp::item(
    const DocumentLayer& layer) {
  engine::Resources& res = ctx.platform.resources;
  auto p = std::make_shared<Piece>();
  p->source = kFolder + layer.file;
  p->image = engine::Image::load(res, p->source);
  const bool outline = layer.role == DocumentLayer::Role::Outline;
  // The outline gets no shadow, so later code has to test the pointer before using it.
  if (!outline) {
    p->shadow = engine::Image::load(res, p->source);
    p->shadow->setFillColor({0, 0, 0, 64 / 255.0f});
    p->shadow->blendMode = engine::BlendMode::Multiply;
    p->shadow->x = p->shadow->y = 1;
    p->insert(p->shadow);
  }
  p->insert(p->image);
  if (outline) p->image->blendMode = engine::BlendMode::Multiply;
  // Picture and shadow change their anchor together; moving one alone would break the one-point
  // offset between them.
  if (layer.topLeft)
    for (auto* img : {p->image.get(), p->shadow.get()})
      if (img) img->anchorX = img->anchorY = 0;
  if (layer.blended) {
    p->blendMode = engine::BlendMode::Multiply;
    p->alpha = 0.8f;
  }
  // The place in the document is kept as the end position as well, because dragging changes x and
  // y while the export needs both.
  p->x = p->end_x = layer.at.x;
  p->y = p->end_y = layer.at.y;
  p->start_x = layer.start.x;
  p->start_y = layer.start.y;
  group_->insert(p);
  return p;
}

void ScenePuzzlePiecesBkp::flyOut() {
  ctx.sound_controls->play_effect("break");
  // The pieces go anywhere: nothing snaps and nothing sounds.
  flyToStarts(scope(), pieces_, [this](Piece& piece, const engine::TouchEvent& e) {
    return dragOneToOne(ctx.runtime, piece, e);
  });
}

StoredLayout ScenePuzzlePiecesBkp::layoutNow() const {
  auto shown = [](const Piece& p) {
    ShownItem s;
    s.source = p.source;
    s.x = p.x;
    s.y = p.y;
    // The shadow sits one point right and down, so it makes the item one point larger each way: a
    // 100-point picture with a shadow counts as 101.
    s.w = p.image->width() + (p.shadow ? 1 : 0);
    s.h = p.image->height() + (p.shadow ? 1 : 0);
    s.endX = p.end_x;
    s.endY = p.end_y;
    return s;
  };
  std::vector<ShownItem> items;
  for (const auto& p : pieces_) items.push_back(shown(*p));
  // The old:: prefix is needed because the member exportLayout would otherwise hide the free
  // function of the same name. Without an outline an empty item is passed.
  return old::exportLayout(kind_, outline_ ? shown(*outline_) : ShownItem{}, items);
}

// Returns whether the layout was stored. On failure the JSON goes to the console, so the
// arrangement can still be had from there.
bool ScenePuzzlePiecesBkp::exportLayout() {
  const std::string json = storedLayoutJson(layoutNow());
  if (ctx.modules.of<Db>().insert(kPuzzle, json)) return true;
  engine::console("write error!");
  engine::console(json);
  return false;
}

void ScenePuzzlePiecesBkp::enter(const SceneParams&) {
  ctx.scenes.discardAllExceptCurrent();
  ctx.backbutton->reset();
  // The back key leads home.
  ctx.backbutton->push([&c = ctx] {
    SceneParams p;
    p.bobject_index = 1;
    c.director->animateTopTo(scene::landing, p);
  });
}

void ScenePuzzlePiecesBkp::exit() {
  // Takes the touch listeners off when the screen is left, so the pieces no longer react to
  // dragging; the zeroed handles show that they are gone.
  for (auto& p : pieces_) {
    p->removeEventListener(p->touch);
    p->touch = 0;
  }
}

}  // namespace app::puzzle::old
