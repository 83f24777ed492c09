#pragma once
// Fonts for text: a font file, or a family name mapped to a file found among
// the resource folder's and the system's fonts, opened once per pixel size.
// Behind every font stands a fallback chain of fonts for the scripts it
// lacks: Arabic, Hebrew, Devanagari, Bengali, Thai, CJK, then wide Latin,
// Greek and Cyrillic coverage.
//
// A font file that is there but cannot be used (unreadable, no font, or cut
// short so that its tables run past its end) is replaced by the default font,
// as a missing one is, after one console line naming the file; so is a theme
// font that only the system has, with a line saying which file stands in.

#include <map>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Fonts {
 public:
  static Fonts& shared();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // Font files named by the app are looked for here first.
  void setResourceRoot(std::string root) { root_ = std::move(root); }
  // The screen's pixels per content unit, which a text not on a stage yet is
  // laid out for (a text on a stage takes its stage's). The renderer sets it
  // when it fits the canvas to the screen.
  void setPixelScale(float scale) { pixelScale_ = scale > 0 ? scale : 1; }
  float pixelScale() const { return pixelScale_; }

  // The file of a font name ("" and "native.systemFont" are the default;
  // "native.systemFontBold" its bold). An unknown name gives the default
  // file, after one console line.
  std::string resolve(const std::string& name);
  // Opened once per file and size; the default font for a file that cannot
  // be used; nullptr when not even that can be opened.
  TTF_Font* open(const std::string& file, int pixelSize);
  // The files tried, in order, for a character the font lacks.
  const std::vector<std::string>& fallbacks();

 private:
  Fonts() = default;
  void index();
  std::string find(const std::string& stem);

  std::string root_;
  float pixelScale_ = 1;
  bool indexed_ = false;
  std::map<std::string, std::string> byStem_;  // lower-case stem -> file
  std::map<std::string, std::string> resolved_;
  std::map<std::pair<std::string, int>, TTF_Font*> open_;
  std::map<std::string, std::string> standIn_;  // unusable file -> the file used instead
  std::string resolvedIn_;                      // the resource folder resolved_ holds names of
  std::vector<std::string> fallbacks_;
  bool fallbacksMade_ = false;
};

}  // namespace engine
