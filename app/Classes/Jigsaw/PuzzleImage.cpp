/*
 * Composes a puzzle picture from a background, a figure and an optional top layer, and hands it
 * out in two forms. The still form is rendered once at the wanted size and kept as a PNG in the
 * temporary folder; any trouble with that file ends in a fresh render. The final form keeps the
 * figure as a separate object over a background cut to a panel's shape, so that a touch can shake
 * it and be reported to the owner.
 */
#include "app/Classes/Jigsaw/PuzzleImage.h"

#include <charconv>
#include <cmath>
#include <filesystem>

#include "app/AppContext.h"
#include "app/Classes/Jigsaw/TopLeft.h"
#include "engine/core/Input.h"
#include "engine/core/Trace.h"
#include "engine/render/Image.h"

namespace app::jigsaw {

namespace {

using engine::Files;

// Lets through only ASCII letters, digits, "_" and "-", so a file name built from it contains no
// folder separator and no dot.
bool plainName(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

// A place of the entry as the number its decimal text says; 0, with a
// console line, when it says none.
float decimal(const JigsawEntry& entry, const std::string& text, const char* field) {
  float v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  // The whole text has to be a finite number: "12.5" gives 12.5, while "12px", " 12", "inf" and an
  // empty text all give 0.
  if (ec != std::errc() || p != end || !std::isfinite(v)) {
    engine::console("PuzzleImage: the picture " + entry.name + " has no number in its " + field +
                    " (\"" + text + "\"); 0 is used");
    return 0;
  }
  return v;
}

// The pixel size a render of w x h has at the scale.
int pixelsOf(float units, float scale) {
  // Rounds up, at least to 1: 240.3 units at scale 2 make 481 pixels. readCache() compares files
  // with this, so it has to round as the render does, or every cached picture would be refused.
  return std::max(1, static_cast<int>(std::ceil(units * scale)));
}

// A fresh render of the picture at w x h, drawn into its texture now when a
// renderer is there (else at its first draw).
std::shared_ptr<engine::Snapshot> render(AppContext& ctx, const std::string& theme,
                                         const JigsawEntry& entry, float w, float h) {
  auto canvas = std::make_shared<engine::Snapshot>(w, h);
  canvas->anchorX = canvas->anchorY = 0;
  auto picture = PuzzleImage::construct(ctx, theme, entry);
  // The picture is built at its full design size and stretched to w x h, each axis by its own
  // factor.
  picture->xScale = w / PuzzleImage::kWidth;
  picture->yScale = h / PuzzleImage::kHeight;
  picture->x = -w / 2;  // the canvas's origin is its centre
  picture->y = -h / 2;
  canvas->group().insert(picture);
  if (engine::Renderer* r = ctx.runtime.renderer())
    canvas->redraw(*r, ctx.runtime.display().contentScale);
  return canvas;
}

// Where the cache file lies, whole (the resources take other paths as inside
// the resource folder).
std::optional<std::string> cachePath(AppContext& ctx, const std::string& file) {
  const auto path = ctx.platform.files.path(Files::Root::Temporary, file);
  if (!path) return std::nullopt;
  std::error_code ec;
  const auto whole = std::filesystem::absolute(*path, ec);
  // If the absolute path cannot be formed, the path is used as the file system gave it.
  return ec ? path->string() : whole.string();
}

// The cached file's picture at w x h, or nothing when it does not read back
// at the size a render would have.
engine::ImagePtr readCache(AppContext& ctx, const std::string& file, float w, float h) {
  const auto path = cachePath(ctx, file);
  if (!path) return nullptr;
  engine::Resources& res = ctx.platform.resources;
  const float scale = PuzzleImage::cacheScale(ctx);
  const int pw = pixelsOf(w, scale), ph = pixelsOf(h, scale);
  engine::TexturePtr tex = res.texture(*path);
  // The file name carries no size, so a request for another size or at another scale finds the
  // same file. The pixel check refuses it, and the fresh render then replaces it.
  if (tex && tex->width() == pw && tex->height() == ph)
    return topLeft(std::make_shared<engine::Image>(tex, w, h));
  engine::console("PuzzleImage: the cached picture " + file + " is " +
                  (tex ? std::to_string(tex->width()) + "x" + std::to_string(tex->height())
                       : std::string("unreadable")) +
                  ", not " + std::to_string(pw) + "x" + std::to_string(ph) +
                  "; rendering it again");
  // Drops the refused texture, so that it is not served again under this path.
  res.forget(*path);
  return nullptr;
}

void writeCache(AppContext& ctx, engine::Snapshot& canvas, const std::string& file) {
  engine::Renderer* r = ctx.runtime.renderer();
  if (!r || canvas.dirty()) return;  // nothing was drawn: nothing to keep
  const float screen = ctx.runtime.display().contentScale;
  const float scale = PuzzleImage::cacheScale(ctx);
  // The file may need another scale than the screen. The canvas goes on to the caller, so it is
  // drawn back at screen scale right after its pixels are taken, even when the encoding yields
  // nothing.
  if (scale != screen) canvas.redraw(*r, scale);
  const std::string bytes = canvas.texture()->pixels().encodePng();
  if (scale != screen) canvas.redraw(*r, screen);
  if (bytes.empty()) return;
  engine::Files& files = ctx.platform.files;
  if (!files.write(Files::Root::Temporary, file, bytes)) return;
  // A texture loaded from the old file may still be held under this path; forgetting it makes the
  // next read take the new file.
  if (const auto path = cachePath(ctx, file)) ctx.platform.resources.forget(*path);
}

}  // namespace

std::string PuzzleImage::folder(const std::string& theme) {
  return "Assets/" + theme + "/Jigsaw/Puzzles/";
}

std::string PuzzleImage::background(const std::string& theme, const JigsawEntry& entry) {
  return folder(theme) + entry.name + "_bg.jpg";
}

std::string PuzzleImage::thumbnail(const std::string& theme, const JigsawEntry& entry) {
  return "Assets/" + theme + "/Jigsaw/Thumbs/" + entry.name + ".jpeg";
}

std::optional<std::string> PuzzleImage::cacheFileName(const std::string& theme,
                                                      const JigsawEntry& entry) {
  if (!plainName(theme) || !plainName(entry.name)) return std::nullopt;
  return theme + "_" + entry.name + ".png";
}

float PuzzleImage::cacheScale(const AppContext& ctx) {
  const float s = ctx.runtime.display().contentScale;
  constexpr float eps = 1e-4f;
  // Screens at or above that scale store half of it, which is a quarter of the pixels. The small
  // tolerance catches a computed scale that falls just short of the limit.
  return s + eps >= engine::Resources::kIpadHdScale ? s / 2 : s;
}

std::shared_ptr<engine::Group> PuzzleImage::construct(AppContext& ctx, const std::string& theme,
                                                      const JigsawEntry& entry) {
  engine::Resources& res = ctx.platform.resources;
  auto group = std::make_shared<engine::Group>();
  group->insert(topLeft(engine::Image::load(res, background(theme, entry), kWidth, kHeight)));
  // The layers at the size of their plain images.
  auto figure = topLeft(engine::Image::load(res, folder(theme) + entry.name + ".png"));
  figure->x = decimal(entry, entry.x, "x");
  figure->y = decimal(entry, entry.y, "y");
  group->insert(figure);
  // The presence of topx alone decides whether there is a top layer; a missing topy then counts as
  // 0. It is inserted last and so covers the figure.
  if (entry.topx) {
    auto top = topLeft(engine::Image::load(res, folder(theme) + entry.name + "_top.png"));
    top->x = decimal(entry, *entry.topx, "topx");
    top->y = decimal(entry, entry.topy.value_or("0"), "topy");
    group->insert(top);
  }
  return group;
}

// `file` stays empty when no cache is wanted or the names do not fit, which skips both reading and
// writing. The result is an Image from the cache or a Snapshot when fresh, so callers should not
// count on either type.
engine::ObjectPtr PuzzleImage::constructAsSnapShot(AppContext& ctx, const std::string& theme,
                                                   const JigsawEntry& entry, float w, float h,
                                                   bool cache) {
  std::optional<std::string> file;
  if (cache) {
    file = cacheFileName(theme, entry);
    if (!file)
      engine::console("PuzzleImage: \"" + theme + "_" + entry.name +
                      "\" cannot name a cache file; the picture is not cached");
  }
  if (file && ctx.platform.files.exists(Files::Root::Temporary, *file)) {
    if (auto cached = readCache(ctx, *file, w, h)) return cached;
  }
  auto canvas = render(ctx, theme, entry, w, h);
  if (file) writeCache(ctx, *canvas, *file);
  return canvas;
}

std::shared_ptr<FinalImage> PuzzleImage::constructFinalImage(AppContext& ctx,
                                                             const std::string& theme,
                                                             const JigsawEntry& entry, float w,
                                                             float h) {
  engine::Resources& res = ctx.platform.resources;
  auto group = std::make_shared<FinalImage>(ctx);
  // The panel's shape filled with the background.
  group->canvas = std::make_shared<engine::Snapshot>(w, h);
  group->canvas->anchorX = group->canvas->anchorY = 0;
  auto panel = engine::Image::load(res, kEndPanel, w, h);
  auto bg = engine::Image::load(res, background(theme, entry), w, h);
  group->canvas->group().insert(panel);
  group->canvas->group().insert(bg);
  // Source-in keeps the background only where the panel below it has been painted, so the panel
  // must be inserted first.
  group->canvas->setSourceIn(bg);
  group->insert(group->canvas);
  // The figure at its place, turned and scaled about its own centre.
  const float k = w / kWidth;
  engine::TexturePtr tex = res.texture(folder(theme) + entry.name + ".png");
  auto figure = std::make_shared<AnimatedImage>(tex);
  figure->setWidth(figure->width() * k);
  figure->setHeight(figure->height() * k);
  // The entry gives the left edge but the figure is placed by its centre, so the sizes must be
  // scaled first: x = 100 at k = 0.5 with a scaled width of 80 gives 50 + 40 = 90.
  figure->x = decimal(entry, entry.x, "x") * k + figure->width() / 2;
  figure->y = decimal(entry, entry.y, "y") * k + figure->height() / 2;
  group->figure = figure;
  group->insert(figure);
  // The group holds the figure and the figure holds the listener, so a shared pointer here would
  // keep the group alive for good.
  std::weak_ptr<FinalImage> weak = group;
  group->touch_ = figure->on<engine::TouchEvent>([weak](engine::TouchEvent& e) {
    if (e.phase != engine::TouchPhase::Ended) return false;
    auto g = weak.lock();
    if (!g || g->isRemoved()) return false;
    g->shake();
    ItemTouched touched;
    g->dispatchEvent(touched);
    return true;
  });
  return group;
}

void FinalImage::shake() {
  if (figure) Animations::randomGroundShake(ctx_.runtime.tweens(), figure, 0);
}

// Stops the touches but leaves the picture in place. With touch_ back at 0, a second call does
// nothing.
void FinalImage::clean() {
  if (figure && touch_) figure->removeEventListener(touch_);
  touch_ = 0;
}

}  // namespace app::jigsaw
