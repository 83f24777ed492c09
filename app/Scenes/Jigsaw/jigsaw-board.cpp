// Building the board: the grid, the board panel with its frame and faint
// overlay, the tossed edges, each piece composed once into its own canvas,
// the tray in random order, and the layers' places.
#include "app/Classes/Button.h"
#include "app/Classes/Jigsaw/Fx.h"
#include "app/Classes/Jigsaw/JigsawLayout.h"
#include "app/Classes/Jigsaw/PieceMenu.h"
#include "app/Classes/Jigsaw/PuzzleImage.h"
#include "app/Classes/Util/Shuffle.h"
#include "app/Scenes/Jigsaw/jigsaw.h"
#include "engine/core/Shapes.h"

namespace app::jigsaw {

namespace {
constexpr const char* kPanel = "Assets/jigsaw/panel.png";
constexpr engine::Color kField{215 / 255.0f, 196 / 255.0f, 185 / 255.0f, 1};
constexpr float kOverlayAlpha = 0.2f;
constexpr float kTrayGap = 20;  // between the board and the tray
constexpr float kBottomRoom = 40;
}  // namespace

engine::ObjectPtr Jigsaw::pictureRender(bool cache, float w, float h) {
  // One render serves the frame, the overlay and every piece: the first
  // cached request makes it (or reads it from the cache), the others show
  // its texture.
  if (cache && pictureTexture_) {
    auto shown = std::make_shared<engine::Image>(pictureTexture_, w, h);
    shown->anchorX = shown->anchorY = 0;
    return shown;
  }
  auto picture = PuzzleImage::constructAsSnapShot(ctx, std::string(current_teheme), picture_.entry,
                                                  w, h, cache);
  if (cache) {
    if (auto* canvas = dynamic_cast<engine::Snapshot*>(picture.get()))
      pictureTexture_ = canvas->texture();
    else if (auto* file = dynamic_cast<engine::Image*>(picture.get()))
      pictureTexture_ = file->texture();
  }
  return picture;
}

void Jigsaw::buildBoard() {
  const engine::Display& d = ctx.runtime.display();
  const float W = d.actualContentWidth, H = d.actualContentHeight;
  JigsawLayout& layout = ctx.modules.of<JigsawLayout>();

  grid_ = Grid::of(ctx.settings.selected_size);
  layout.lscalex = grid_.lscalex;
  remaining_ = grid_.count();

  board_ = constructBoard();
  layout.yoffset = (H - kPanelHeight - kBottomRoom) / 2;
  layout.loffsetx = (W - kPanelWidth - (PieceMenu::kWidth + kTrayGap)) / 2;
  board_->x = layout.loffsetx + 10;
  board_->y = layout.yoffset;
  view().insert(board_);

  piecesLayer_ = std::make_shared<engine::Group>();
  piecesLayer_->name = "pieces";
  outlineLayer_ = piecesLayer_->add<engine::Group>();
  outlineLayer_->name = "outlines";
  view().insert(piecesLayer_);

  const auto edges = tossEdges(ctx.runtime.random(), grid_.columns, grid_.rows);
  for (int r = 1; r <= grid_.rows; ++r) {
    for (int c = 1; c <= grid_.columns; ++c) {
      PiecePtr piece = constructPiece(edges[r - 1][c - 1], c, r);
      attachTouch(piece);
      pieces_.push_back(piece);
    }
  }

  std::vector<PiecePtr> order = pieces_;
  shuffle(ctx.runtime.random(), order);
  tray_ = PieceMenu::construct(ctx, std::move(order));
  tray_->x = W - PieceMenu::kWidth;
  tray_->y = 0;
  view().insert(tray_);

  // A piece at its target lies exactly over its cell: the field's top-left
  // is at (loffsetx + 17.5, yoffset + 7.5), a piece image starts half a tab
  // left of and above its cell.
  piecesLayer_->x = layout.loffsetx + 17.5f - grid_.tab() / 2;
  piecesLayer_->y = 37.5f - grid_.tab() / 2;
  piecesLayer_->toFront();

  fx_ = Fx::construct(ctx, ctx.runtime.stage());

  ButtonOptions back;
  back.off = back.on = "button-back";
  back.parent = &view();
  back.sc = 1;
  backButton_ = Button::constructFromSheet(ctx, back);
  backButton_->x = 10;
  backButton_->y = 10;
  backButton_->onRelease([this] { goBack(); });
}

std::shared_ptr<engine::Group> Jigsaw::constructBoard() {
  engine::Resources& res = ctx.platform.resources;
  auto group = std::make_shared<engine::Group>();
  group->name = "board";
  group->anchorX = group->anchorY = 0;

  // 1. The frame: the panel's shape filled with the picture.
  auto frame = std::make_shared<engine::Snapshot>(kPanelWidth, kPanelHeight);
  frame->anchorX = frame->anchorY = 0;
  frame->group().insert(engine::Image::load(res, kPanel, kPanelWidth, kPanelHeight));
  auto picture = pictureRender(true, kPanelWidth, kPanelHeight);
  picture->x = -kPanelWidth / 2;
  picture->y = -kPanelHeight / 2;
  frame->group().insert(picture);
  frame->setSourceIn(picture);
  group->insert(frame);

  // 2. The field: only the frame's border stays visible around it.
  auto field =
      std::make_shared<engine::Rect>(kBorder, kBorder, Grid::kFieldWidth, Grid::kFieldHeight);
  field->anchorX = field->anchorY = 0;
  field->setFillColor(kField);
  group->insert(field);

  // 3. The overlay: the same render as the pieces', cut to the field, so it
  // lies exactly under where each piece goes.
  auto overlay = std::make_shared<engine::Snapshot>(Grid::kFieldWidth, Grid::kFieldHeight);
  overlay->anchorX = overlay->anchorY = 0;
  overlay->x = overlay->y = kBorder;
  overlay->name = "overlay";
  if (ctx.settings.config.overlay) {
    auto faint = pictureRender(true, kPanelWidth, kPanelHeight);
    faint->x = -kPanelWidth / 2;
    faint->y = -kPanelHeight / 2;
    overlay->group().insert(faint);
    overlay->alpha = kOverlayAlpha;
  }
  group->insert(overlay);
  overlay_ = overlay->groupPtr();
  return group;
}

PiecePtr Jigsaw::constructPiece(const Edges& edges, int column, int row) {
  engine::Resources& res = ctx.platform.resources;
  const float w = grid_.pieceWidth(), h = grid_.pieceHeight();
  const float cw = grid_.cellWidth(), ch = grid_.cellHeight();
  engine::TexturePtr shape = res.texture(pieceShapePath(grid_, edges));
  engine::TexturePtr effect = res.texture(pieceEffectPath(grid_, edges));

  auto piece = std::make_shared<Piece>(w, h);
  piece->name = "piece " + std::to_string(column) + "," + std::to_string(row);
  piece->column = column;
  piece->row = row;
  // The picture where the shape is, the relief on top; the middle of the
  // piece image shows the middle of the piece's cell.
  if (shape) {
    piece->setMask(shape, engine::compose::MaskKind::Alpha);
    piece->maskX = w / 2;
    piece->maskY = h / 2;
    piece->maskScaleX = w / shape->plainWidth();
    piece->maskScaleY = h / shape->plainHeight();
  }
  auto picture = pictureRender(true, kPanelWidth, kPanelHeight);
  picture->x = w / 2 - kBorder - cw * static_cast<float>(column) + cw / 2;
  picture->y = h / 2 - kBorder - ch * static_cast<float>(row) + ch / 2;
  piece->insert(picture);
  auto relief = std::make_shared<engine::Image>(effect, w, h);
  relief->anchorX = relief->anchorY = 0;
  piece->insert(relief);

  const JigsawLayout& layout = ctx.modules.of<JigsawLayout>();
  piece->end_x = cw * static_cast<float>(column - 1);
  piece->end_y = ch * static_cast<float>(row - 1) + layout.yoffset - 30;
  piece->xScale = piece->yScale = grid_.lscalex;

  piece->proxy = std::make_shared<engine::Image>(effect, w, h);
  piece->proxy->anchorX = piece->proxy->anchorY = 0;
  piece->proxy->x = piece->end_x;
  piece->proxy->y = piece->end_y;
  piece->proxy->alpha = 0.5f;
  piece->proxy->blendMode = engine::BlendMode::Add;
  piece->proxy->isVisible = ctx.settings.config.border;
  outlineLayer_->insert(piece->proxy);

  piece->hint = std::make_shared<Hint>(ctx, shape, w, h);
  piece->hint->anchorX = piece->hint->anchorY = 0;
  piece->hint->x = piece->end_x;
  piece->hint->y = piece->end_y;
  piece->hint->setFillColor({0.5f, 0, 0, 1});
  piece->hint->alpha = Hint::kAlpha;
  piece->hint->blendMode = engine::BlendMode::Multiply;
  piece->hint->isVisible = false;
  piecesLayer_->insert(piece->hint);
  return piece;
}

}  // namespace app::jigsaw
