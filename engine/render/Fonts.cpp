#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Trace.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

const char* const kSystemFontDirs[] = {"/usr/share/fonts", "/usr/local/share/fonts"};

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

bool isFontFile(const fs::path& p) {
  const std::string e = lower(p.extension().string());
  return e == ".ttf" || e == ".otf" || e == ".ttc";
}

}  // namespace

Fonts& Fonts::shared() {
  static Fonts fonts;
  return fonts;
}

Fonts::~Fonts() {
  for (auto& [key, font] : open_)
    if (font) TTF_CloseFont(font);
  open_.clear();
  if (TTF_WasInit()) TTF_Quit();
}

void Fonts::index() {
  if (indexed_) return;
  indexed_ = true;
  std::vector<fs::path> files;
  std::error_code ec;
  for (const char* dir : kSystemFontDirs) {
    for (auto it = fs::recursive_directory_iterator(dir, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (it->is_regular_file(ec) && isFontFile(it->path())) files.push_back(it->path());
    }
    ec.clear();
  }
  // Sorted so that the same stem in two folders always resolves the same way.
  std::sort(files.begin(), files.end());
  for (const auto& f : files) byStem_.emplace(lower(f.stem().string()), f.string());
}

std::string Fonts::find(const std::string& stem) {
  index();
  std::string key = lower(stem);
  for (const std::string& k : {key, key + "-regular", std::string()}) {
    if (k.empty()) break;
    if (auto it = byStem_.find(k); it != byStem_.end()) return it->second;
  }
  key.erase(std::remove(key.begin(), key.end(), ' '), key.end());
  for (const std::string& k : {key, key + "-regular"}) {
    if (auto it = byStem_.find(k); it != byStem_.end()) return it->second;
  }
  return {};
}

std::string Fonts::resolve(const std::string& name) {
  if (auto it = resolved_.find(name); it != resolved_.end()) return it->second;
  std::string file;
  std::error_code ec;
  if (name.empty() || name == "native.systemFont" || name == "default") {
    file = find("Roboto-Regular");
    if (file.empty()) file = find("DejaVuSans");
  } else if (name == "native.systemFontBold") {
    file = find("Roboto-Bold");
    if (file.empty()) file = find("DejaVuSans-Bold");
  } else if (fs::path(name).has_extension()) {
    // A file name, whatever its ending (a theme may ship a font under any name).
    for (const fs::path& p :
         {root_.empty() ? fs::path() : fs::path(root_) / name, fs::path(name)}) {
      if (!p.empty() && fs::is_regular_file(p, ec)) {
        file = p.string();
        break;
      }
    }
    if (file.empty()) file = find(fs::path(name).stem().string());
  } else {
    // A family name: the theme's own font file of that name first, then the system's.
    if (!root_.empty()) {
      for (const char* ext : {".ttf", ".otf", ".ttc"}) {
        const fs::path p = fs::path(root_) / (name + ext);
        if (fs::is_regular_file(p, ec)) {
          file = p.string();
          break;
        }
      }
    }
    if (file.empty()) file = find(name);
  }
  if (file.empty()) {
    console("text: no font \"" + name + "\"; using the default font");
    file = name.empty() ? std::string() : resolve("");
  }
  resolved_[name] = file;
  return file;
}

TTF_Font* Fonts::open(const std::string& file, int pixelSize) {
  if (file.empty()) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 1024);
  const auto key = std::make_pair(file, pixelSize);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    console(std::string("text: cannot start the font library: ") + TTF_GetError());
    return nullptr;
  }
  TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
  if (!f) console("text: cannot open font " + file + ": " + TTF_GetError());
  open_[key] = f;
  return f;
}

const std::vector<std::string>& Fonts::fallbacks() {
  if (fallbacksMade_) return fallbacks_;
  fallbacksMade_ = true;
  for (const char* stem :
       {"NotoSansArabic-Regular", "NotoSansHebrew-Regular", "NotoSansDevanagari-Regular",
        "NotoSansBengali-Regular", "NotoSansThai-Regular", "wqy-microhei", "NotoSans-Regular",
        "DejaVuSans"}) {
    const std::string f = find(stem);
    if (!f.empty()) fallbacks_.push_back(f);
  }
  return fallbacks_;
}

}  // namespace engine
