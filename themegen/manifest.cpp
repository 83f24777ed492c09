/*
 * Builds the theme's fixed tables (sprite sheets, single pictures, puzzles, sounds, languages,
 * slides, banners and fonts) and hands them out by const reference. Each table is a function-local
 * static filled on the first call, so C++ runs its setup once even with several threads, and
 * references into it stay valid until the program ends. Some tables are derived from others: the
 * thumbnail sheet reads the puzzle list, and the single pictures read the banner list. These
 * dependencies must keep running one way, since a table that reached itself again during its own
 * setup would be undefined behaviour.
 */
#include "themegen/manifest.h"

#include <stdexcept>

namespace themegen {

namespace {

// Leaving out sw or sh, or passing 0, makes that source dimension equal to the stored one:
// frame("button-language", 120, 41) gets a 120 x 41 source. The source offset stays 0, 0, so a
// frame with a margin must have source_x and source_y set afterwards. Every frame made here is
// marked trimmed; thumbnails, where that flag varies, are filled in by hand instead.
FrameSpec frame(std::string name, int w, int h, int sw = 0, int sh = 0) {
  FrameSpec f;
  f.name = std::move(name);
  f.width = w;
  f.height = h;
  f.trimmed = true;
  f.source_width = sw ? sw : w;
  f.source_height = sh ? sh : h;
  return f;
}

}  // namespace

// The frames carry sizes but no places, since none of them sets fixed_at. The content size belongs
// to the whole sheet, and the last field, "ui", is the painter family rather than the module name,
// although the two are spelled alike here.
const SheetSpec& ui_sheet() {
  static const SheetSpec sheet = [] {
    SheetSpec s{"ui", "Assets/Interface", 293, 512, {}, "ui"};
    for (const char* n : {"button-back", "button-home", "button-info", "button-like",
                          "button-music-on", "button-music-off", "button-next"}) {
      // The stored rectangle is one pixel taller than the source, 43 against 42, so both sizes are
      // passed. Without the last two arguments the source height would become 43.
      s.frames.push_back(frame(n, 42, 43, 42, 42));
    }
    s.frames.push_back(frame("button-language", 120, 41));
    // Here too the source is one pixel lower than the stored frame, 35 against 36, while the
    // widths agree.
    s.frames.push_back(frame("button-more-apps", 123, 36, 123, 35));
    s.frames.push_back(frame("button-pagination-on", 14, 14));
    s.frames.push_back(frame("button-pagination-off", 14, 14));
    s.frames.push_back(frame("button-pagination-left", 22, 27));
    s.frames.push_back(frame("button-pagination-right", 22, 27));
    for (const char* n : {"home-1", "home-2", "home-3", "home-4"})
      s.frames.push_back(frame(n, 120, 191));
    // Stored at 53 x 53 for a 52 x 52 source. This is a frame of the sheet; shell_images() lists a
    // separate file of the same name at 280 x 280, so a change to one does not reach the other.
    s.frames.push_back(frame("shadow-panel", 53, 53, 52, 52));
    return s;
  }();
  return sheet;
}

// The module name "GameDialogs" and the painter family "dialogs" differ here, so neither can stand
// in for the other.
const SheetSpec& dialogs_sheet() {
  static const SheetSpec sheet = [] {
    SheetSpec s{"GameDialogs", "Assets/Interface", 360, 502, {}, "dialogs"};
    s.frames.push_back(frame("completedBg", 295, 267));
    s.frames.push_back(frame("Completed", 171, 34));
    s.frames.push_back(frame("pausedbg", 295, 152));
    s.frames.push_back(frame("Paused", 112, 27));
    for (const char* n : {"btn-tomenu", "btn-replay", "btn-next", "btn-play"}) {
      s.frames.push_back(frame(n, 59, 61));
    }
    // The empty star sits inside a larger source with a margin of 2 pixels on every side: 2 + 81 +
    // 2 = 85 across and 2 + 75 + 2 = 79 down. A change to the frame size, the source size or the
    // offsets has to keep these sums.
    FrameSpec empty = frame("star-empty", 81, 75, 85, 79);
    empty.source_x = 2;
    empty.source_y = 2;
    s.frames.push_back(empty);
    // The full star has the same stored size as the empty one but no margin, so its source is 81 x
    // 75 rather than 85 x 79.
    s.frames.push_back(frame("star-full", 81, 75));
    return s;
  }();
  return sheet;
}

// The thirty puzzles: subject, piece count and the thumbnail frame's size.
// Thumbnails without the untrimmed source fields: 04 09 13 20 22 26 29.
const std::vector<PuzzleSpec>& puzzles() {
  static const std::vector<PuzzleSpec> list = [] {
    // A plain row type that keeps the table to six values a line; the loop below copies each row
    // into a PuzzleSpec, whose layout stays empty unless it is set afterwards.
    struct Row {
      const char* id;
      const char* subject;
      int pieces, tw, th;
      bool trimmed;
    };
    const Row rows[] = {
        {"01", "lion", 5, 112, 82, true},         {"02", "teddy", 5, 80, 97, true},
        {"03", "elephant", 6, 108, 86, true},     {"04", "fish", 5, 106, 73, false},
        {"05", "giraffe", 6, 71, 111, true},      {"06", "apple", 5, 89, 97, true},
        {"07", "train", 7, 110, 74, true},        {"08", "butterfly", 5, 104, 82, true},
        {"09", "caterpillar", 7, 110, 67, false}, {"10", "turtle", 4, 106, 73, true},
        {"11", "rocket", 5, 72, 102, true},       {"12", "horse", 5, 100, 89, true},
        {"13", "pig", 6, 104, 78, false},         {"14", "sheep", 5, 102, 80, true},
        {"15", "car", 5, 108, 71, true},          {"16", "crocodile", 5, 124, 61, true},
        {"17", "bus", 6, 110, 69, true},          {"18", "cat", 6, 89, 97, true},
        {"19", "duck", 6, 97, 89, true},          {"20", "icecream", 4, 72, 102, false},
        {"21", "frog", 5, 99, 86, true},          {"22", "robot", 7, 78, 100, false},
        {"23", "owl", 6, 84, 99, true},           {"24", "tractor", 7, 108, 84, true},
        {"25", "rabbit", 6, 80, 100, true},       {"26", "sailboat", 6, 91, 99, false},
        {"27", "dog", 6, 100, 89, true},          {"28", "cow", 6, 119, 88, true},
        {"29", "firetruck", 7, 110, 73, false},   {"30", "penguin", 6, 76, 99, true},
    };
    // Rows are copied in order, so puzzle "10" lands at index 9, where its fixed layout is
    // attached; inserting or moving a row before it would give that layout to another puzzle. The
    // layout needs one numbered entry per piece, four here. Solution and Shadow leave sx and sy
    // unset. Piece boxes include the shadow offset: piece 4 ends at 1196 + 357 = 1553 and 620 +
    // 519 = 1139, which is 5 and 6 past the Solution box's edges at 1548 and 1133.
    std::vector<PuzzleSpec> out;
    for (const Row& r : rows) {
      PuzzleSpec p;
      p.id = r.id;
      p.subject = r.subject;
      p.pieces = r.pieces;
      p.thumb_w = r.tw;
      p.thumb_h = r.th;
      p.thumb_trimmed = r.trimmed;
      out.push_back(p);
    }
    // Puzzle "10" keeps exactly the layout that the boards were tuned on.
    out[9].fixed_layout = {
        {"Solution", {}, {}, 499, 403, 1049, 730}, {"Shadow", {}, {}, 499, 403, 1049, 730},
        {"1", 1303, 169, 499, 429, 414, 450},      {"2", 70, 405, 672, 403, 389, 328},
        {"3", 1608, 731, 898, 637, 369, 415},      {"4", 544, 931, 1196, 620, 357, 519},
    };
    return out;
  }();
  return list;
}

// Ids are compared as text, so "5" does not find "05". An unknown id throws instead of returning a
// default, and the reference returned points into the static list, so it can be kept.
const PuzzleSpec& puzzle(const std::string& id) {
  for (const auto& p : puzzles()) {
    if (p.id == id) return p;
  }
  throw std::out_of_range("no puzzle " + id);
}

// Only joins text: the id is not looked up, and the result has no trailing slash, so callers add
// their own before a file name.
std::string puzzle_folder(const std::string& id) {
  return "Assets/Pelmo/Puzzles/" + id;
}

// Rows are id, s, x, y. Only some puzzles are listed, so a lookup by id has to cope with finding
// nothing. The ids use the two-digit form of puzzles().
const std::vector<PuzzleAnimation>& puzzle_animations() {
  static const std::vector<PuzzleAnimation> list = {{"05", 1, 0, -10},
                                                    {"10", 1, -6, -6},
                                                    {"15", 1, -4, 0},
                                                    {"23", 1, -4, 0},
                                                    {"25", 0.99, -25, -20}};
  return list;
}

// Makes one frame per puzzle, named by its id and in the order of puzzles(), so a puzzle added
// there appears here without further work. The sheet's content size is fixed, however, and does
// not grow with the list.
const SheetSpec& thumbnails_sheet() {
  static const SheetSpec sheet = [] {
    SheetSpec s{"mainmenu", "Assets/Pelmo/Puzzles/MainMenu", 646, 493, {}, "thumbs"};
    for (const auto& p : puzzles()) {
      FrameSpec f;
      f.name = p.id;
      f.width = p.thumb_w;
      f.height = p.thumb_h;
      // The source size is filled in whether or not the thumbnail is trimmed, so the flag alone
      // tells if the source fields are to be carried; nonzero sizes do not.
      f.trimmed = p.thumb_trimmed;
      f.source_width = p.thumb_w;
      f.source_height = p.thumb_h;
      // Only "01" has a required place; the other frames leave fixed_at empty. At 112 x 82 it
      // reaches 450 + 112 = 562 and 91 + 82 = 173, inside the 646 x 493 sheet.
      if (p.id == "01") f.fixed_at = std::pair{450, 91};
      s.frames.push_back(f);
    }
    return s;
  }();
  return sheet;
}

// The vector is a fresh copy on each call, but its pointers lead to the static sheets and stay
// valid after the vector is gone. A new sheet must be added here to be reached through this list.
std::vector<const SheetSpec*> all_sheets() {
  return {&ui_sheet(), &dialogs_sheet(), &thumbnails_sheet()};
}

// Splits at the last dot, so "Assets/Interface/bg.png" becomes "Assets/Interface/bg-hd.png". The
// path must have an extension: with no dot at all the second substr throws std::out_of_range, and
// a dot found only in a folder name would put the suffix there.
std::string hd_path(const std::string& path) {
  const auto dot = path.rfind('.');
  return path.substr(0, dot) + "-hd" + path.substr(dot);
}

// Rows that stop after the painter key get variant 0 and an "-hd" twin by default. Where the drawn
// size is fractional, the file size is rounded up to whole pixels, as 27.5 x 21.25 becomes 28 x
// 22. One painter key can serve several files, told apart by size or variant.
const std::vector<ImageSpec>& shell_images() {
  static const std::vector<ImageSpec> list = [] {
    std::vector<ImageSpec> v = {
        {"Assets/Interface/bg.png", 1024, 576, "bg"},
        {"Assets/Interface/landingBG.png", 1024, 576, "landing_bg"},
        {"Assets/Interface/loading.png", 64, 64, "loading"},
        {"Assets/Interface/checkmark.png", 28, 22, "checkmark"},  // drawn 27.5 x 21.25
        {"Assets/Interface/check-on.png", 25, 25, "check_on"},
        {"Assets/Interface/check-off.png", 25, 25, "check_off"},
        {"Assets/Interface/close.png", 50, 49, "close"},  // drawn 50 x 48.75
        {"Assets/Interface/settings.png", 55, 55, "settings"},
        {"Assets/Interface/pointing-tip.png", 95, 46, "pointing"},
        {"Assets/Interface/shadow-panel.png", 280, 280, "shadow_panel"},
        {"common/Images/star.png", 16, 16, "star_particle"},  // drawn 8 x 8
        {"Assets/Images/star.png", 16, 16, "star_particle"},  // drawn 4 x 4
        {"Assets/Images/fx/gradient_overlay.png", 320, 320, "gradient_overlay"},
        {"Assets/wood-pattern.png", 1024, 1024, "wood"},  // drawn 2048 x 2048
        {"common/Images/parents/kids.png", 528, 239, "parents_kids"},
        {"common/Images/parents/review.png", 458, 179, "parents_review"},
        {"common/Images/parents/store.png", 538, 199, "parents_store"},
        {"common/Images/parents/connect.png", 488, 175, "parents_connect"},
        {"common/Images/parents/slidebg.png", 219, 45, "tab_bar"},
        {"common/Images/parents/btnback.png", 45, 45, "back_mark"},
        {"common/Images/parents/logo.png", 185, 77, "logo"},  // drawn 184.5 x 76.5 and 123 x 51
        {"common/Images/parents/pg-active.png", 12, 12, "dot", 1},
        {"common/Images/parents/pg-inactive.png", 12, 12, "dot", 0},
        {"common/Images/parents/prev.png", 25, 25, "arrow", 0},  // drawn 24.75
        {"common/Images/parents/next.png", 25, 25, "arrow", 1},
        // The parental gate: its panel, close mark, answer buttons and the
        // error mark laid over a wrong answer.
        {"common/Images/parent-gate/parent_lock.png", 538, 366, "gate_panel"},
        {"common/Images/parent-gate/pl_close.png", 42, 42, "close"},
        {"common/Images/parent-gate/answer-button.png", 92, 60, "gate_answer"},
        {"common/Images/parent-gate/button_error.png", 44, 44, "gate_error"},
    };
    const char* tabs[] = {"info", "heart", "plus", "more"};
    for (int i = 0; i < 4; ++i) {
      const std::string base = std::string("common/Images/parents/") + tabs[i];
      // Each tab takes two variants, even for the plain picture and odd for the "-on" one: "heart"
      // at i = 1 gets 2 and 3. The order of the names above therefore decides which variant each
      // file receives.
      v.push_back({base + ".png", 33, 33, "tab", i * 2});
      v.push_back({base + "-on.png", 33, 33, "tab", i * 2 + 1});
    }
    // The home cards (drawn 109.2 x 183.75 inside the "home-N" frames).
    for (int i = 1; i <= 4; ++i) {
      v.push_back(
          {"Assets/Pelmo/Interface/home-" + std::to_string(i) + ".png", 110, 184, "card", i});
    }
    // The game cards share the "card" painter with the home cards and go on from their variants 1
    // to 4, so "card-washing" is 5 and "card-race" is 8. Reordering the names, or adding a home
    // card, shifts or collides with these numbers.
    const char* games[] = {"card-washing", "card-cards", "card-jumping", "card-race"};
    for (int i = 0; i < 4; ++i) {
      v.push_back(
          {std::string("Assets/Pelmo/Games/") + games[i] + ".png", 110, 184, "card", 5 + i});
    }
    for (int i = 1; i <= 6; ++i) {
      v.push_back(
          {"Assets/Pelmo/baloons/baloon" + std::to_string(i) + ".png", 85, 113, "balloon", i});
    }
    // Banner variants count from 0, unlike cards and balloons: the picture banner1.jpg has variant
    // 0. Paths are taken from app_banners(), so the two tables cannot drift apart.
    for (size_t i = 0; i < app_banners().size(); ++i) {
      v.push_back(
          {app_banners()[i].image, 615, 300, "banner", static_cast<int>(i)});  // drawn 614.4 x 300
    }
    return v;
  }();
  return list;
}

// Key, file name and recipe are independent and often differ: "piece_missplace" is stored as
// piece-back.mp3 and made by "piece_back". Correcting the spelling of a key would change what it
// is looked up by. Two files are called slide.mp3, in different folders and with different
// recipes, so the full path is needed to tell them apart.
const std::vector<SoundSpec>& startup_sounds() {
  static const std::vector<SoundSpec> list = {
      {"break", "Assets/sounds/effects/elements-break.mp3", "break"},
      {"click", "Assets/sounds/effects/wood-click.mp3", "click"},
      {"aplause", "Assets/sounds/effects/applause/aplauz-2sec.mp3", "applause"},
      {"baloon_pop", "Assets/sounds/effects/baloon_pop.mp3", "balloon_pop"},
      {"slide", "Assets/sounds/effects/slide.mp3", "slide"},
      {"swipe", "Assets/sounds/effects/swipe.mp3", "swipe"},
      {"wrong", "Assets/sounds/effects/wrong.mp3", "wrong"},
      {"button", "Assets/sounds/effects/button.mp3", "button"},
      {"piece_place", "Assets/sounds/effects/piece-put-right.mp3", "piece_place"},
      {"piece_missplace", "Assets/sounds/effects/piece-back.mp3", "piece_back"},
      {"coverbox-open", "Assets/sounds/effects/coverbox-open.mp3", "coverbox_open"},
      {"bubble-pop", "Assets/sounds/effects/bubble-pop.mp3", "bubble_pop"},
      {"circle-come", "Assets/sounds/effects/circle-come.mp3", "circle_come"},
      {"ending", "Assets/Pelmo/Games/Sounds/ending.mp3", "ending"},
      {"fireworks-pop", "Assets/Pelmo/Games/Sounds/fireworks-pop.mp3", "fireworks_pop"},
      {"star", "Assets/Pelmo/Games/Sounds/star.mp3", "star"},
      {"button-appearing", "Assets/Pelmo/Games/Sounds/slide.mp3", "appearing"},
  };
  return list;
}

// Fixed clips of some pictures (their animals' voices) and the random ones.
const std::vector<SoundSpec>& picture_clips() {
  static const std::vector<SoundSpec> list = [] {
    std::vector<SoundSpec> v = {
        {"d3", "", "moo"},    {"d4", "", "woof"},   {"d11", "", "meow"},
        {"d12", "", "quack"}, {"d13a", "", "beep"}, {"d13b", "", "honk"},
        {"d17", "", "baa"},   {"d18", "", "oink"},  {"d19", "", "neigh"},
    };
    for (int i = 1; i <= 17; ++i)
      v.push_back({"rand" + std::to_string(i), "", "fun" + std::to_string(i)});
    // Paths are left empty above and derived from the key here, so "d3" gets
    // "Assets/Pelmo/sounds/Sounds/d3.mp3". This has to run after the last push_back, or later
    // clips would keep an empty path.
    for (auto& s : v) s.path = "Assets/Pelmo/sounds/Sounds/" + s.key + ".mp3";
    return v;
  }();
  return list;
}

// Rows are English name, native name, voice, fallback and title. Filipino alone sets the fallback
// flag and borrows the Indonesian voice "id", so a voice code does not identify a language; the
// name does.
const std::vector<Language>& languages() {
  static const std::vector<Language> list = {
      {"Afrikaans", "Afrikaans", "af", false, "Pelmo se Legkaarte"},
      {"Arabic", "العربية", "ar", false, "Pelmo"},
      {"Bengali", "বাংলা", "bn", false, "Pelmo"},
      {"Chinese", "中国的", "cmn-latn-pinyin", false, "Pelmo"},
      {"Danish", "Dansk", "da", false, "Pelmos Puslespil"},
      {"Dutch", "Nederlands", "nl", false, "Pelmo's Puzzels"},
      {"English", "English", "en-us", false, "Pelmo's Puzzles"},
      {"English(UK)", "English(UK)", "en-gb", false, "Pelmo's Puzzles"},
      {"Filipino", "Filipino", "id", true, "Mga Palaisipan ni Pelmo"},
      {"Finnish", "Suomi", "fi", false, "Pelmon Palapelit"},
      {"French", "Français", "fr-fr", false, "Les Puzzles de Pelmo"},
      {"German", "Deutsch", "de", false, "Pelmos Puzzles"},
      {"Greek", "ελληνικά", "el", false, "Τα παζλ του Pelmo"},
      {"Hindi", "हिन्दी", "hi", false, "Pelmo"},
      {"Indonesian", "Bahasa Indonesia", "id", false, "Puzzle Pelmo"},
      {"Italian", "Italiano", "it", false, "I Puzzle di Pelmo"},
      {"Japanese", "にほんご", "ja", false, "Pelmo"},
      {"Korean", "한국의", "ko", false, "Pelmo"},
      {"Macedonian", "Македонски", "mk", false, "Сложувалки со Pelmo"},
      {"Malay", "هاس ملايو", "ms", false, "Teka-teki Pelmo"},
      {"Norwegian", "Norsk", "nb", false, "Pelmos Puslespill"},
      {"Polish", "Polski", "pl", false, "Układanki Pelmo"},
      {"Portuguese", "Português", "pt-br", false, "Quebra-cabeças do Pelmo"},
      {"Russian", "Русский", "ru", false, "Пазлы Pelmo"},
      {"Serbian", "Српски", "sr", false, "Слагалице са Pelmo"},
      {"Spanish", "Español", "es", false, "Los Puzles de Pelmo"},
      {"Swedish", "Svenska", "sv", false, "Pelmos Pussel"},
      {"Thai", "ไทย", "th", false, "Pelmo"},
      {"Turkish", "Türk", "tr", false, "Pelmo'nun Yapbozları"},
      {"Ukrainian", "Український", "uk", false, "Пазли Pelmo"},
      {"Vietnamese", "Việtnam", "vi", false, "Xếp hình Pelmo"},
  };
  return list;
}

// The entries are not in number order: "j3" stands at index 4, after "j6" and "j5". Look them up
// by name, not by position. Each subject is also the subject of one of the puzzles.
const std::vector<JigsawEntry>& jigsaw_entries() {
  static const std::vector<JigsawEntry> list = {
      {"j1", 111, 116, "dog"},   {"j2", 40, 194, "rabbit"}, {"j6", 577, 150, "sheep"},
      {"j5", 65, 178, "cat"},    {"j3", 88, 96, "frog"},    {"j4", 420, 120, "duck"},
      {"j7", 609, 155, "horse"}, {"j8", 38, 151, "lion"},
  };
  return list;
}

const std::vector<std::pair<std::string, std::vector<SlideItem>>>& shadow_slides() {
  static const std::vector<std::pair<std::string, std::vector<SlideItem>>> list = [] {
    // Figure places of the eight slides; slide 1's first figure is the one the
    // shadow screens were tuned on, the others follow the slides' art.
    const int figures[8][4][4] = {
        {{657, 358, 331, 306}, {96, 392, 300, 300}, {420, 120, 260, 240}, {}},
        {{120, 380, 320, 300}, {520, 140, 280, 260}, {700, 420, 300, 280}, {}},
        {{80, 420, 280, 280}, {380, 120, 300, 260}, {640, 380, 300, 300}, {420, 470, 220, 220}},
        {{140, 140, 300, 280}, {620, 160, 300, 280}, {380, 430, 320, 300}, {}},
        {{100, 400, 300, 300}, {460, 380, 300, 300}, {760, 160, 260, 260}, {}},
        {{160, 120, 280, 260}, {560, 420, 320, 300}, {120, 440, 300, 280}, {}},
        {{700, 120, 300, 280}, {260, 360, 320, 320}, {680, 440, 300, 280}, {}},
        {{80, 160, 300, 280}, {440, 420, 320, 300}, {720, 300, 300, 300}, {}},
    };
    std::vector<std::pair<std::string, std::vector<SlideItem>>> out;
    for (int s = 0; s < 8; ++s) {
      // The background comes first, on layer 0, and the figures follow on layer 1. The figure
      // boxes fit within its 1104 x 768: the furthest right edge is 1020 and the lowest is 730.
      std::vector<SlideItem> items = {{"Background", "Background.jpg", 0, 0, 1104, 768, 0}};
      // Only slide 3, at index 2, has a fourth figure. The other rows end in an empty box, which
      // this count skips; otherwise they would gain a "d4" of zero size at 0, 0. Giving another
      // slide a fourth figure means changing this test as well as the table.
      const int count = s == 2 ? 4 : 3;
      for (int f = 0; f < count; ++f) {
        // Figure keys start again at "d1" on every slide, so a key is unique only together with
        // its slide's name.
        const std::string key = "d" + std::to_string(f + 1);
        items.push_back({key, key + ".png", figures[s][f][0], figures[s][f][1], figures[s][f][2],
                         figures[s][f][3], 1});
      }
      out.emplace_back("slide" + std::to_string(s + 1), items);
    }
    return out;
  }();
  return list;
}

// The first word of each topic ends the apk name, as in "org.example.pelmo.colors", and the second
// is the caption, so the caption's spelling can change alone. File numbers run one ahead of the
// index. The order matters, because shell_images() passes the index to the painter.
const std::vector<Banner>& app_banners() {
  static const std::vector<Banner> list = [] {
    const char* topics[8][2] = {
        {"colors", "Colours"}, {"numbers", "Numbers"}, {"animals", "Animals"}, {"shapes", "Shapes"},
        {"music", "Music"},    {"letters", "Letters"}, {"cars", "Cars"},       {"space", "Space"}};
    std::vector<Banner> v;
    for (int i = 0; i < 8; ++i) {
      v.push_back({"common/Images/scene-info/appdata/banner" + std::to_string(i + 1) + ".jpg",
                   std::string("org.example.pelmo.") + topics[i][0], topics[i][1]});
    }
    return v;
  }();
  return list;
}

// The name in the resource folder does not tell which face is inside: Helvetica.ttf is a copy of
// DejaVuSans.ttf, and arial.ttf of Roboto-Regular.ttf. The sources are absolute paths, so those
// fonts must be installed at these places on the machine that makes the theme.
const std::vector<FontCopy>& fonts() {
  static const std::vector<FontCopy> list = {
      {"Roboto-Bold.ttf", "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf"},
      {"ZuvedoVuzeZiza.rov",
       "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Black.ttf"},
      {"Helvetica.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
      {"arial.ttf", "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf"},
  };
  return list;
}

}  // namespace themegen
