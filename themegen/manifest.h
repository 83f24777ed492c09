// Every name, count, frame rectangle and drawn size of the theme, in one place.
// The painters only paint; the generator and the validator read these tables.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace themegen {

inline constexpr const char* kTheme = "Pelmo";

// ---- Sprite sheets -------------------------------------------------------

struct FrameSpec {
  std::string name;
  int width = 0, height = 0;  // stored rectangle, in normal-resolution pixels
  bool trimmed = false;       // carries sourceX/Y/Width/Height
  int source_x = 0, source_y = 0, source_width = 0, source_height = 0;
  std::optional<std::pair<int, int>> fixed_at;  // a place the sheet must keep
};

struct SheetSpec {
  std::string name;    // module name, e.g. "ui"
  std::string folder;  // e.g. "Assets/Interface"
  int content_width = 0, content_height = 0;
  std::vector<FrameSpec> frames;  // in any order; descriptors sort them
  std::string painter;            // key of the painter family for the frames
};

const SheetSpec& ui_sheet();
const SheetSpec& dialogs_sheet();
const SheetSpec& thumbnails_sheet();
std::vector<const SheetSpec*> all_sheets();

// ---- Single images ---------------------------------------------------------

struct ImageSpec {
  std::string path;           // PNG or JPEG path in the resource folder
  int width = 0, height = 0;  // the plain file's pixels; the "-hd" twin has twice
  std::string painter;        // key in the painter registry
  int variant = 0;            // passed to the painter (e.g. which balloon)
  bool hd = true;             // also write the "-hd" twin
};

const std::vector<ImageSpec>& shell_images();
std::string hd_path(const std::string& path);  // "a/b.png" -> "a/b-hd.png"

// ---- Puzzles ---------------------------------------------------------------

inline constexpr int kDesignWidth = 2048;
inline constexpr int kDesignHeight = 1536;
inline constexpr int kShadowDx = 5;  // the boards' drop shadow offset that
inline constexpr int kShadowDy = 6;  // every piece box leaves room for

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
};

struct LayoutEntry {
  std::string name;
  std::optional<int> sx, sy;
  int x = 0, y = 0, w = 0, h = 0;
};

struct PuzzleSpec {
  std::string id;       // "01" .. "30"
  std::string subject;  // English word, also the painter key
  int pieces = 0;
  int thumb_w = 0, thumb_h = 0;           // frame of the thumbnail sheet
  bool thumb_trimmed = true;              // carries the (untrimmed) source fields
  std::vector<LayoutEntry> fixed_layout;  // when the layout is fixed exactly
};

const std::vector<PuzzleSpec>& puzzles();
const PuzzleSpec& puzzle(const std::string& id);
std::string puzzle_folder(const std::string& id);  // "Assets/Pelmo/Puzzles/NN"

struct PuzzleAnimation {
  std::string id;
  double s, x, y;
};
const std::vector<PuzzleAnimation>& puzzle_animations();

// ---- Sounds ----------------------------------------------------------------

struct SoundSpec {
  std::string key;     // the app's effect key, or the clip key
  std::string path;    // MP3 path in the resource folder
  std::string recipe;  // key of the synthesis recipe
};

const std::vector<SoundSpec>& startup_sounds();
const std::vector<SoundSpec>& picture_clips();
inline constexpr const char* kMusicPath = "Assets/Pelmo/sounds/music.mp3";

// ---- Languages and speech --------------------------------------------------

struct Language {
  std::string name;       // English name: the value of `language` and the folder
  std::string native;     // native name
  std::string voice;      // espeak-ng voice
  bool fallback = false;  // no voice of its own: spoken with a related one
  std::string title;      // the app's title in this language
};

const std::vector<Language>& languages();
inline constexpr const char* kSpeechRoot = "Assets/Pelmo/sounds/Speech";

// The word table keys: the puzzle ids, then the jigsaw picture names.
std::vector<std::string> word_keys();
// Words of one language by key, and the cheers (name, spoken text).
std::string word(const std::string& language, const std::string& key);
std::vector<std::pair<std::string, std::string>> cheers(const std::string& language);
// What the speech voice is given for a shown text (Chinese is spoken from pinyin).
std::string speech_text(const std::string& language, const std::string& text);

// ---- Theme configuration -----------------------------------------------------

struct JigsawEntry {
  std::string name;
  int x, y;
  std::string subject;  // the word-table subject it shows
};
const std::vector<JigsawEntry>& jigsaw_entries();

struct SlideItem {
  std::string key, name;
  int x, y, w, h, layer;
};
// Slides "slide1".."slide8" with their items (Background first).
const std::vector<std::pair<std::string, std::vector<SlideItem>>>& shadow_slides();

struct Banner {
  std::string image;  // resource path of the banner picture
  std::string apk;
  std::string caption;  // what the banner shows
};
const std::vector<Banner>& app_banners();

inline constexpr const char* kThemeConfigPath = "Assets/Pelmo/ThemeConfig.json";

// ---- Fonts and text files ----------------------------------------------------

struct FontCopy {
  std::string path;    // name in the resource folder
  std::string source;  // Debian font file it is copied from
};
const std::vector<FontCopy>& fonts();
inline constexpr const char* kPrivacyPath = "Privacy.txt";

}  // namespace themegen
