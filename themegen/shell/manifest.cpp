/*
 * Holds the tables that drive the shell's output: two sprite sheets, the list of single images,
 * the banners and the font copies. Each table is built on first use as a function-local static and
 * handed out by const reference, so other code may keep pointers to it. Sheets and images name
 * their painter by a string, and for the images that string is looked up in paint_shell.cpp. The
 * image list draws on the banner table, so a banner's picture path is written down in one place.
 * The numeric variant in an image entry picks one of several drawings by the same painter, and its
 * meaning differs from painter to painter.
 */
#include "themegen/shell/manifest.h"

namespace themegen {

namespace {

// A source size of 0 means the same as the frame's own, so only frames whose two sizes differ pass
// all four numbers. Each frame is marked trimmed, and its source offset keeps the FrameSpec
// default unless the caller sets it afterwards.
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

// Initialisation of the static runs once, even with several threads. The single instance matters:
// tasks keep its address.
const SheetSpec& ui_sheet() {
  static const SheetSpec sheet = [] {
    // The frame list starts empty and is filled below. The content size of 293 x 512 bounds the
    // packing, and pack_sheet throws if the frames outgrow it, so adding or enlarging a frame may
    // mean raising these numbers.
    SheetSpec s{"ui", "Assets/Interface", 293, 512, {}, "ui"};
    for (const char* n : {"button-back", "button-home", "button-info", "button-like",
                          "button-music-on", "button-music-off", "button-next"}) {
      // The frame is one pixel taller than its source: 43 against 42.
      s.frames.push_back(frame(n, 42, 43, 42, 42));
    }
    s.frames.push_back(frame("button-language", 120, 41));
    s.frames.push_back(frame("button-more-apps", 123, 36, 123, 35));
    s.frames.push_back(frame("button-pagination-on", 14, 14));
    s.frames.push_back(frame("button-pagination-off", 14, 14));
    s.frames.push_back(frame("button-pagination-left", 22, 27));
    s.frames.push_back(frame("button-pagination-right", 22, 27));
    for (const char* n : {"home-1", "home-2", "home-3", "home-4"})
      s.frames.push_back(frame(n, 120, 191));
    s.frames.push_back(frame("shadow-panel", 53, 53, 52, 52));
    return s;
  }();
  return sheet;
}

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
    // The picture sits 2 pixels inside its source on each side: 2 + 81 + 2 = 85 across and 2 + 75
    // + 2 = 79 down. frame() takes no offset, so it is set here before the copy into the list.
    FrameSpec empty = frame("star-empty", 81, 75, 85, 79);
    empty.source_x = 2;
    empty.source_y = 2;
    s.frames.push_back(empty);
    s.frames.push_back(frame("star-full", 81, 75));
    return s;
  }();
  return sheet;
}

// Each entry gives path, plain pixel size and painter, then optionally the variant and whether a
// "-hd" twin is made. The painter's name must be a key of painters() in paint_shell.cpp, otherwise
// paint_image throws when the image is drawn.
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
        // Drawn 2048 x 2048 but shown at the board's scale (about half): the plain
        // file serves every screen, so it has no "-hd" twin.
        {"Assets/wood-pattern.png", 1024, 1024, "wood", 0, false},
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
    // Two variants per tab, even for off and odd for on: "heart" has i = 1 and gets 2 and 3.
    // paint_tab undoes this with / 2 and % 2, and its icon list must keep the same order as these
    // names.
    for (int i = 0; i < 4; ++i) {
      const std::string base = std::string("common/Images/parents/") + tabs[i];
      v.push_back({base + ".png", 33, 33, "tab", i * 2});
      v.push_back({base + "-on.png", 33, 33, "tab", i * 2 + 1});
    }
    // The home cards (drawn 109.2 x 183.75 inside the "home-N" frames).
    for (int i = 1; i <= 4; ++i) {
      v.push_back(
          {"Assets/Pelmo/Interface/home-" + std::to_string(i) + ".png", 110, 184, "card", i});
    }
    const char* games[] = {"card-washing", "card-cards", "card-jumping", "card-race"};
    // The games continue the home cards' numbering, from 5 for washing to 8 for the race, because
    // one painter draws both groups and switches on the number.
    for (int i = 0; i < 4; ++i) {
      v.push_back(
          {std::string("Assets/Pelmo/Games/") + games[i] + ".png", 110, 184, "card", 5 + i});
    }
    // Balloons count from 1, in the file name and in the variant alike. paint_balloon subtracts
    // the 1 again.
    for (int i = 1; i <= 6; ++i) {
      v.push_back(
          {"Assets/Pelmo/baloons/baloon" + std::to_string(i) + ".png", 85, 113, "balloon", i});
    }
    // Here the variant is the zero-based index into app_banners(), which paint_banner uses to
    // fetch the caption and id. Reordering the banners therefore moves path, text and picture
    // together.
    for (size_t i = 0; i < app_banners().size(); ++i) {
      v.push_back(
          {app_banners()[i].image, 615, 300, "banner", static_cast<int>(i)});  // drawn 614.4 x 300
    }
    return v;
  }();
  return list;
}

const std::vector<Banner>& app_banners() {
  static const std::vector<Banner> list = [] {
    // The first column ends the package id and the second is the caption painted on the banner, so
    // the spellings may differ, as in "colors" and "Colours".
    const char* topics[8][2] = {
        {"colors", "Colours"}, {"numbers", "Numbers"}, {"animals", "Animals"}, {"shapes", "Shapes"},
        {"music", "Music"},    {"letters", "Letters"}, {"cars", "Cars"},       {"space", "Space"}};
    std::vector<Banner> v;
    for (int i = 0; i < 8; ++i) {
      // File numbers start at 1, so index 0 is banner1.jpg. check_config accepts only .jpg paths
      // under this folder.
      v.push_back({"common/Images/scene-info/appdata/banner" + std::to_string(i + 1) + ".jpg",
                   std::string("org.example.pelmo.") + topics[i][0], topics[i][1]});
    }
    return v;
  }();
  return list;
}

const std::vector<FontCopy>& fonts() {
  // The name the resource gets is independent of the font behind it: Helvetica.ttf is filled from
  // DejaVu Sans, and arial.ttf from Roboto Regular. The sources are absolute paths, so those fonts
  // must be installed where the generator runs.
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
