#include "app/Scenes/scene-privacy.h"

#include <optional>
#include <string_view>
#include <system_error>

#include "app/Scenes/shell-common.h"
#include "app/common/comp_backbutton.h"
#include "engine/core/Gestures.h"
#include "engine/core/Shapes.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// Where a text stops being readable text: the offset of its first byte that
// is no UTF-8 or a control character other than tabs and line ends; nothing
// when it is text throughout.
std::optional<size_t> notTextAt(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') return i;
      ++i;
      continue;
    }
    const size_t len = (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > text.size()) return i;
    for (size_t k = 1; k < len; ++k)
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return i;
    i += len;
  }
  return std::nullopt;
}

}  // namespace

bool copyFile(const engine::Files& files, const std::string& source,
              engine::Files::Root sourceFolder, const std::string& destination,
              engine::Files::Root destinationFolder) {
  std::error_code ec;
  const auto target = files.path(destinationFolder, destination);
  if (!target || !fs::is_directory(target->parent_path(), ec)) {
    engine::console("writeFileName open error!");
    engine::console("copyFile: " + destination + " cannot be written: " +
                    (target ? "no folder " + target->parent_path().string() : "not a file name"));
    return false;
  }
  // Read whole, then written to a temporary name and renamed over the target
  // only once every byte is on the disk: no partial file is ever left.
  const auto bytes = files.read(sourceFolder, source);
  if (!bytes || bytes->empty()) {
    engine::console("read error!");
    engine::console("copyFile: " + source + (bytes ? " is empty" : " cannot be read"));
    return false;
  }
  if (!files.write(destinationFolder, destination, *bytes)) {
    engine::console("write error!");
    engine::console("copyFile: " + destination + " cannot be written");
    return false;
  }
  return true;
}

std::optional<fs::path> privacyFile(const engine::Files& files) {
  using Root = engine::Files::Root;
  const auto source = files.path(Root::Resources, kPrivacySource);
  const auto copy = files.path(Root::Temporary, kPrivacyCopy);
  std::error_code ec;
  const bool haveSource = source && fs::is_regular_file(*source, ec);
  if (!haveSource) {
    engine::console(std::string("scene-privacy: the resource ") + kPrivacySource + " is missing");
    // An earlier copy is still the notice.
    if (copy && fs::is_regular_file(*copy, ec)) return copy;
    return std::nullopt;
  }
  const auto text = files.read(Root::Resources, kPrivacySource);
  if (!text || text->empty()) {
    // Nothing to show; the copy says so ("read error!" and why).
    copyFile(files, kPrivacySource, Root::Resources, kPrivacyCopy, Root::Temporary);
    return std::nullopt;
  }
  if (const auto at = notTextAt(*text))
    engine::console(std::string("scene-privacy: ") + kPrivacySource + " is not text (byte " +
                    std::to_string(*at) + " of " + std::to_string(text->size()) +
                    "); it is shown as it is");
  // The copy is the notice as long as it holds what the resource holds,
  // whatever the files' times say.
  if (copy && fs::is_regular_file(*copy, ec) && files.read(Root::Temporary, kPrivacyCopy) == *text)
    return copy;
  if (copyFile(files, kPrivacySource, Root::Resources, kPrivacyCopy, Root::Temporary)) return copy;
  // No copy: the resource's own text.
  return source;
}

void ScenePrivacy::create(const SceneParams&) {
  const float W = visibleWidth(ctx), H = visibleHeight(ctx);
  auto layer = view().add<engine::TouchBlocker>(0, 0, W, H);
  layer->anchorX = layer->anchorY = 0;
  layer->setFillColor({0, 0, 0, 1});
  layer->alpha = 0.85f;
  layer_ = layer;

  const auto file = privacyFile(ctx.platform.files);
  if (file) {
    engine::WebViewRequest request;
    request.file = file->string();
    request.x = 10;
    request.y = 20;
    request.width = W - 70;
    request.height = H - 40;
    request.transparent = true;
    request.closeMark = false;  // the notice has its own
    // The view closed by itself (its own close mark): the notice goes with it.
    request.onClosed = [&c = ctx] {
      if (c.scenes.overlayName() != kName) return;
      if (c.backbutton) c.backbutton->pop();
      close(c);
    };
    ctx.platform.native.showWebView(request);
  } else {
    auto note = std::make_shared<engine::Text>("The privacy notice cannot be shown.", "", 24);
    note->x = W / 2;
    note->y = H / 2;
    view().insert(note);
    note_ = note;
  }

  auto mark = engine::Image::load(ctx.platform.resources, "Assets/Interface/close.png",
                                  40 * globalScale, 39 * globalScale);
  mark->x = W - 30;
  mark->y = 40;
  view().insert(mark);
  close_ = mark;
  mark->on<engine::TouchEvent>([this](engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Ended) {
      AppContext& c = ctx;
      if (c.backbutton) c.backbutton->pop();
      close(c);
    }
    return true;
  });

  ctx.backbutton->push([&c = ctx] { close(c); });
}

void ScenePrivacy::enter(const SceneParams&) {
  ctx.scenes.discardAllExceptCurrent();
}

void ScenePrivacy::exit() {
  ctx.platform.native.closeWebView();
}

void ScenePrivacy::close(AppContext& c) {
  c.platform.native.closeWebView();
  if (c.scenes.overlayName() == kName) c.scenes.hideOverlay();
}

}  // namespace app
