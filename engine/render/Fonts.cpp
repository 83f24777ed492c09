#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/Trace.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

const char* const kSystemFontDirs[] = {"/usr/share/fonts", "/usr/local/share/fonts"};

std::string lower(std::string s) {
  // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
  // above 127 can be as plain char.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

bool isFontFile(const fs::path& p) {
  const std::string e = lower(p.extension().string());
  return e == ".ttf" || e == ".otf" || e == ".ttc";
}

// Font files store numbers with the high byte first: 00 01 00 00 reads as 0x00010000. At most 4
// bytes fit the result.
uint32_t bigEndian(const unsigned char* p, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
  return v;
}

// Why a font file that opens cannot be drawn with: its table directory or a
// table runs past the end of the file (a file cut short). Empty when it looks
// whole, and for what is no font file at all (the font library says so).
std::string cutShort(const std::string& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return {};
  const uint64_t size = static_cast<uint64_t>(in.tellg());
  auto read = [&](uint64_t at, size_t n, std::vector<unsigned char>& out) {
    out.assign(n, 0);
    // Checking the range before seeking keeps the stream from entering a failed state on a short
    // file.
    if (at + n > size) return false;
    in.seekg(static_cast<std::streamoff>(at));
    return static_cast<bool>(
        in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(n)));
  };
  std::vector<unsigned char> head;
  if (!read(0, 12, head)) return {};
  uint64_t directory = 0;
  const uint32_t tag = bigEndian(head.data(), 4);
  if (tag == 0x74746366) {  // "ttcf": a collection; its first font is the one opened
    std::vector<unsigned char> first;
    if (!read(12, 4, first)) return "its font list runs past the end of the file";
    directory = bigEndian(first.data(), 4);
    // Reads head again from the first font, so that the table count below is that font's and not
    // part of the collection header.
    if (!read(directory, 12, head)) return "its first font lies past the end of the file";
  } else if (tag != 0x00010000 && tag != 0x4F54544F && tag != 0x74727565) {  // "OTTO", "true"
    return {};
  }
  const uint32_t tables = bigEndian(head.data() + 4, 2);
  std::vector<unsigned char> records;
  // The 12-byte header is followed by 16 bytes for each table: 10 tables need the file to reach
  // byte 172, counted from the directory.
  if (!read(directory + 12, 16 * size_t{tables}, records))
    return "its table directory runs past the end of the file";
  for (uint32_t i = 0; i < tables; ++i) {
    const unsigned char* r = records.data() + 16 * i;
    // A record holds the table's offset at byte 8 and its length at byte 12. They are added in 64
    // bits, since two large 32-bit values could wrap to a small end and pass.
    const uint64_t end = uint64_t{bigEndian(r + 8, 4)} + bigEndian(r + 12, 4);
    if (end > size)
      return "its table \"" + std::string(reinterpret_cast<const char*>(r), 4) +
             "\" ends at byte " + std::to_string(end) + " of " + std::to_string(size);
  }
  return {};
}

}  // namespace

Fonts& Fonts::shared() {
  static Fonts fonts;
  return fonts;
}

// Fonts must be closed before the library shuts down. Null entries are files that failed to open.
Fonts::~Fonts() {
  for (auto& [key, font] : open_)
    if (font) TTF_CloseFont(font);
  open_.clear();
  if (TTF_WasInit()) TTF_Quit();
}

void Fonts::index() {
  if (indexed_) return;
  // Set before the scan, so the folders are walked once even if nothing is found; fonts installed
  // later are not seen.
  indexed_ = true;
  std::vector<fs::path> files;
  std::error_code ec;
  for (const char* dir : kSystemFontDirs) {
    // The error_code overloads make a missing or unreadable folder end its own scan instead of
    // throwing.
    for (auto it = fs::recursive_directory_iterator(dir, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (it->is_regular_file(ec) && isFontFile(it->path())) files.push_back(it->path());
    }
    ec.clear();
  }
  // Sorted so that the same stem in two folders always resolves the same way.
  std::sort(files.begin(), files.end());
  // emplace keeps the first file of a stem, so in sorted order /usr/local/share/fonts wins over
  // /usr/share/fonts.
  for (const auto& f : files) byStem_.emplace(lower(f.stem().string()), f.string());
}

// Searches system fonts only, ignoring case. "Open Sans" is tried as "open sans", "open
// sans-regular", "opensans" and "opensans-regular", in that order; an empty result means none
// matched.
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
  if (resolvedIn_ != root_) {
    // Another resource folder: names resolve anew against it.
    resolved_.clear();
    standIn_.clear();
    resolvedIn_ = root_;
  }
  // A cached name returns before any console line, so each is reported once per resource folder.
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
    if (file.empty()) {
      // Only the stem is looked up here, so "Title.ttf" can be met by a system "title.otf".
      file = find(fs::path(name).stem().string());
      if (!file.empty())
        console("text: no font file \"" + name + "\" among the resources; using the system's " +
                file);
    }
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
    if (file.empty()) {
      file = find(name);
      if (!file.empty() && !root_.empty())
        console("text: no font \"" + name + "\" among the resources; using the system's " + file);
    }
  }
  if (file.empty()) {
    console("text: no font \"" + name + "\"; using the default font");
    // The default's own name must not recurse: if no default font exists, the result is an empty
    // path, which open answers with nullptr.
    file = name.empty() ? std::string() : resolve("");
  }
  resolved_[name] = file;
  return file;
}

// The handle stays owned by this object and is shared by all callers asking for the same file and
// size, so callers must not close it.
TTF_Font* Fonts::open(const std::string& file, int pixelSize) {
  if (file.empty()) return nullptr;
  if (auto it = standIn_.find(file); it != standIn_.end()) return open(it->second, pixelSize);
  // Clamped before the key is made, so sizes 0 and 1 share one entry.
  pixelSize = std::clamp(pixelSize, 1, 1024);
  const auto key = std::make_pair(file, pixelSize);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    console(std::string("text: cannot start the font library: ") + TTF_GetError());
    // Nothing is cached here, so a later call tries to start the library again.
    return nullptr;
  }
  TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
  // A file cut short may still open, so a successful open is checked as well.
  std::string why = f ? cutShort(file) : std::string(TTF_GetError());
  if (f && !why.empty()) {
    TTF_CloseFont(f);
    f = nullptr;
  }
  if (!f) {
    // Like a missing font: the default one, when that is another file.
    const std::string standIn = resolve("");
    // False when the default font itself is the one that failed, which stops the recursion below.
    const bool replaced = !standIn.empty() && standIn != file;
    console("text: cannot use the font " + file + ": " + why +
            (replaced ? "; using the default font" : ""));
    if (replaced) {
      standIn_[file] = standIn;
      return open(standIn, pixelSize);
    }
  }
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
    // Fonts that are not installed are left out, so the list may be shorter than the names above,
    // or empty.
    if (!f.empty()) fallbacks_.push_back(f);
  }
  return fallbacks_;
}

}  // namespace engine
