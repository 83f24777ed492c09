/*
 * Turns an image path into a shared texture or sheet, with the file picked by content scale. The
 * caches hold weak pointers under keys that include the chosen file, so a new content scale leads
 * to other entries without a clear. Strong references sit only in the recent list, which keeps
 * images alive for a while after their last user lets go. Image files that failed are remembered
 * until forget or clear, so they are not tried or reported on each request.
 */
#include "engine/render/Resources.h"

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Trace.h"

namespace engine {
namespace fs = std::filesystem;

Resources::Resources(std::string root, float contentScale) : contentScale_(contentScale) {
  setRoot(std::move(root));
}

void Resources::setRoot(std::string root) {
  root_ = std::move(root);
  clear();
}

std::string Resources::resolve(const std::string& path) const {
  if (path.empty() || root_.empty() || fs::path(path).is_absolute()) return path;
  return (fs::path(root_) / path).string();
}

bool Resources::exists(const std::string& path) const {
  // With an error code, a path that cannot be looked up counts as absent instead of throwing.
  std::error_code ec;
  return fs::is_regular_file(resolve(path), ec);
}

std::string Resources::withSuffix(const std::string& path, const std::string& suffix) {
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  // A dot before the last slash belongs to a folder: "a.b/c" with "-hd" gives "a.b/c-hd".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + suffix;
  return path.substr(0, dot) + suffix + path.substr(dot);
}

std::vector<Resources::Choice> Resources::variants(const std::string& path) const {
  constexpr float eps = 1e-4f;
  struct Option {
    const char* suffix;
    float from;
    float ppu;
  };
  static const Option options[] = {{"-ipadhd", kIpadHdScale, 4}, {"-hd", kHdScale, 2}, {"", 0, 1}};
  std::vector<Choice> out;
  for (const auto& o : options) {
    // The options run from the highest down, so the result is already in loading order. At scale
    // 1.5 the first is skipped and "-hd" comes before the plain file. The eps lets in a scale just
    // under a limit, such as 1.29995 for 1.3.
    if (contentScale_ + eps < o.from) continue;
    const std::string file = resolve(withSuffix(path, o.suffix));
    std::error_code ec;
    if (fs::is_regular_file(file, ec)) out.push_back({file, o.ppu});
  }
  return out;
}

Resources::Choice Resources::choose(const std::string& path) const {
  auto all = variants(path);
  return all.empty() ? Choice{} : all.front();
}

namespace {

// A JPEG ends with its end mark; one that does not was cut short, and the
// decoder fills in what is missing without a word.
bool cutShortJpeg(const std::string& file) {
  std::string ext = fs::path(file).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  if (ext != ".jpg" && ext != ".jpeg") return false;
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  // Checked before the seek below, which needs two bytes to step back over.
  if (!in || in.tellg() < 2) return true;
  in.seekg(-2, std::ios::end);
  unsigned char end[2] = {0, 0};
  in.read(reinterpret_cast<char*>(end), 2);
  return !(end[0] == 0xFF && end[1] == 0xD9);
}

}  // namespace

TexturePtr Resources::texture(const std::string& path) {
  const Choice c = choose(path);
  // A path without a file gets a key of its own. If a file appears later, choose finds it and the
  // key changes, so the remembered miss does not stand in its way.
  const std::string key = c.file.empty() ? "missing:" + resolve(path) : c.file;
  if (auto it = textures_.find(key); it != textures_.end()) {
    if (TexturePtr held = it->second.lock()) {
      keepRecent(held);
      return held;
    }
  }
  if (missing_.count(key)) return nullptr;
  TexturePtr tex;
  if (c.file.empty()) console("image: no file for " + path);
  // The variant for the scale; one that cannot be read gives way to the next
  // lower one, as a missing one does.
  const std::vector<Choice> all = variants(path);
  // The texture is stored under the first choice's key even when a lower variant supplied the
  // pixels, so later requests find it without going through the list again.
  for (size_t i = 0; i < all.size() && !tex; ++i) {
    const Choice& v = all[i];
    if (unreadable_.count(v.file)) continue;
    Bitmap b = Bitmap::load(v.file);
    if (b.empty()) {
      unreadable_.insert(v.file);
      if (i + 1 < all.size()) console("image: using " + all[i + 1].file + " instead of " + v.file);
      continue;
    }
    if (cutShortJpeg(v.file))
      console("image: " + v.file + " is cut short (it has no end mark); shown as far as it goes");
    tex = std::make_shared<SdlTexture>(std::move(b), v.pixelsPerUnit, v.file);
  }
  if (!tex) {
    missing_.insert(key);
    return nullptr;
  }
  // Entries whose texture is gone are swept out at each load, so the map does not grow with every
  // image ever shown.
  std::erase_if(textures_, [](const auto& e) { return e.second.expired(); });
  textures_[key] = tex;
  keepRecent(tex);
  return tex;
}

void Resources::keepRecent(const TexturePtr& tex) {
  auto bytes = [](const TexturePtr& t) {
    return static_cast<size_t>(t->width()) * t->height() * 4;
  };
  if (auto it = std::find(recent_.begin(), recent_.end(), tex); it != recent_.end()) {
    recent_.splice(recent_.begin(), recent_, it);
    return;
  }
  recent_.push_front(tex);
  recentBytes_ += bytes(tex);
  // The newest image stays even if it exceeds the limit alone. Two of 2048 x 2048 take 16 MB each,
  // over the 24 MB together, so the older is let go; it is freed only if nobody else holds it.
  while (recentBytes_ > kRecentBytes && recent_.size() > 1) {
    recentBytes_ -= bytes(recent_.back());
    recent_.pop_back();
  }
}

SheetPtr Resources::sheet(const std::string& imagePath) {
  // Both parts are needed: the descriptor follows from the plain path, the image from the scale.
  const std::string key = resolve(imagePath) + "@" + choose(imagePath).file;
  if (auto it = sheets_.find(key); it != sheets_.end())
    if (SheetPtr held = it->second.lock()) return held;
  const std::string descriptor = resolve(fs::path(imagePath).replace_extension(".json").string());
  SpriteSheetData data;
  std::ifstream in(descriptor, std::ios::binary);
  if (!in) {
    console("sheet: no descriptor " + descriptor);
  } else {
    std::stringstream ss;
    ss << in.rdbuf();
    std::string error;
    std::vector<std::string> warnings;
    if (auto d = SpriteSheetData::parse(ss.str(), &error, &warnings)) {
      data = std::move(*d);
      for (const auto& w : warnings) console("sheet " + descriptor + ": " + w);
    } else {
      console("sheet: " + descriptor + " is not a sheet descriptor (" + error + ")");
    }
  }
  TexturePtr tex = texture(imagePath);
  if (!tex) data = {};  // no image: no frames to draw
  auto sheet = std::make_shared<SpriteSheet>(std::move(data), std::move(tex));
  std::erase_if(sheets_, [](const auto& e) { return e.second.expired(); });
  sheets_[key] = sheet;
  return sheet;
}

void Resources::forget(const std::string& path) {
  for (const char* suffix : {"", "-hd", "-ipadhd"}) {
    const std::string file = resolve(withSuffix(path, suffix));
    missing_.erase(file);
    missing_.erase("missing:" + file);
    unreadable_.erase(file);
    textures_.erase(file);
    // Matched by source path rather than by key, because a fallback variant is stored under the
    // key of a higher one. The byte count must drop with each entry, or keepRecent would evict too
    // early.
    for (auto it = recent_.begin(); it != recent_.end();) {
      if ((*it)->sourcePath() == file) {
        recentBytes_ -= static_cast<size_t>((*it)->width()) * (*it)->height() * 4;
        it = recent_.erase(it);
      } else {
        ++it;
      }
    }
  }
}

void Resources::clear() {
  textures_.clear();
  sheets_.clear();
  missing_.clear();
  unreadable_.clear();
  recent_.clear();
  recentBytes_ = 0;
}

size_t Resources::textureBytes() const {
  size_t sum = 0;
  for (const auto& [key, weak] : textures_)
    if (auto tex = weak.lock()) sum += static_cast<size_t>(tex->width()) * tex->height() * 4;
  return sum;
}

}  // namespace engine
