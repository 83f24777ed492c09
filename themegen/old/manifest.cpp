/*
 * Supplies the fixed lists and names that the older modules' generator works from. The lists are
 * function-local statics: each is built on the first call, returned by const reference and never
 * changed, so references to its entries stay valid for the rest of the run. Paths are relative to
 * the output tree, except the font's source, which is an absolute path on the machine running the
 * generator.
 */
#include "themegen/old/manifest.h"

namespace themegen::old {

const std::vector<ImageSpec>& images() {
  static const std::vector<ImageSpec> list = {
      // The effects module: the steam's foam, the smiley show's rays and smiley.
      {"Assets/Images/foam.png", 40, 40, "foam"},  // drawn 20..40 x 25..40
      {"common/Images/fx/rays.png", 384, 384, "rays"},
      {"common/Images/fx/smiley.png", 169, 168, "smiley"},
      // The older info screen.
      {"common/Images/scene-info/main-bg.png", 1024, 576, "info_bg"},
      {"common/Images/scene-info/logo.png", 121, 53, "info_logo"},
      {"common/Images/scene-info/button-bg.png", 25, 25, "tab_bg"},
      {"common/Images/scene-info/btn-moreapps.png", 20, 18, "tab_icon", 0},
      {"common/Images/scene-info/btn-rate.png", 21, 20, "tab_icon", 1},
      {"common/Images/scene-info/btn-info.png", 5, 18, "tab_icon", 2},
      {"common/Images/scene-info/btn-connect.png", 22, 20, "tab_icon", 3},
      {"common/Images/scene-info/arrow-next.png", 15, 23, "chevron", 1},
      {"common/Images/scene-info/arrow-prev.png", 15, 23, "chevron", 0},
      {"common/Images/scene-info/button-home.png", 41, 36, "info_home"},
      {"common/Images/scene-info/review.png", 252, 190, "info_review"},    // drawn 251.25 x 189.75
      {"common/Images/scene-info/about.png", 322, 225, "info_about"},      // drawn 321.75 x 225
      {"common/Images/scene-info/connect.png", 251, 145, "info_connect"},  // drawn 250.5 x 144.75
      // The older language list.
      {"common/Images/check.png", 19, 18, "checkmark"},
      {"common/Images/close.png", 42, 42, "close"},
      // The older puzzle screens' interface.
      {"Assets/interface/back.png", 66, 30, "pill_arrow", 0},
      {"Assets/interface/nextarr.png", 66, 30, "pill_arrow", 1},
      {"Assets/interface/pointing-tip.png", 95, 46, "pointing"},
      {"Assets/interface/star.png", 16, 16, "star_particle"},  // drawn 8 x 8
      {"Assets/interface/close.png", 33, 34, "close"},
      {"Assets/interface/Background.jpg", 1024, 576, "older_bg"},
  };
  return list;
}

const FontCopy& readout_font() {
  static const FontCopy f{"Courier New Bold.ttf",
                          "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"};
  return f;
}

// Only "v3" gets the bare name, armchair.xml; other kinds become a suffix, so "plain" gives
// armchair-plain.xml. The kind is not checked against a list.
std::string document_path(const std::string& kind) {
  const std::string base = std::string(kPictures) + "/" + kConverterPuzzle + "/" + kConverterPuzzle;
  return kind == "v3" ? base + ".xml" : base + "-" + kind + ".xml";
}

}  // namespace themegen::old
