#pragma once
// A line of text in the app's look: a bold font, a colour of six hex digits
// (or a random one of the palette), a faint drop shadow and, on request, a
// glossy overlay. Made by renderWithStyle; the style's `ax`, `ay` decide how
// the text lies around the group's origin.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Group.h"
#include "engine/render/Text.h"

namespace app {

class AppContext;

// The style record; renderWithStyle fills the missing fields with the
// defaults in the caller's record itself.
struct TextStyle {
  std::optional<std::string> font;        // "Roboto-Bold.ttf"
  std::optional<float> ax, ay;            // 0, 0 (ay is 0 whenever ax is absent)
  std::optional<bool> shadow;             // true
  std::optional<float> shadowX, shadowY;  // 1, 1
  std::optional<bool> gradient;           // off unless true
  std::optional<std::string> color;       // a random entry of the palette
};

class Text : public engine::Group {
 public:
  static constexpr const char* kFont = "Roboto-Bold.ttf";
  static constexpr const char* kGradientImage = "Assets/Images/fx/gradient_overlay.png";
  static constexpr float kShadowAlpha = 0.2f;

  static std::shared_ptr<Text> renderWithStyle(AppContext& ctx, const std::string& text, float size,
                                               TextStyle& style);
  static std::shared_ptr<Text> renderWithStyle(AppContext& ctx, const std::string& text,
                                               float size);
  static std::shared_ptr<Text> renderWithStyle(AppContext& ctx, double number, float size,
                                               TextStyle& style);
  static std::shared_ptr<Text> renderWithStyle(AppContext& ctx, double number, float size);

  // The main text takes the colour; the shadow stays black.
  void setTextColor(const std::string& hex);
  // Replaces the text of the main text and of the shadow.
  void setText(const std::string& text);
  void setText(double number);

  // Six hex digits ("ff8000") as a fill colour; anything else is white, after a console line.
  static engine::Color hexColor(const std::string& hex);
  // A number as the text shows it: 12 as "12", 1.5 as "1.5".
  static std::string textOf(double number);

  // The parts, back to front (shadow and canvas may be absent).
  const std::shared_ptr<engine::Text>& shadowText() const { return shadow_; }
  const std::shared_ptr<engine::Text>& mainText() const { return main_; }
  const std::shared_ptr<engine::DisplayObject>& canvas() const { return canvas_; }

 private:
  std::shared_ptr<engine::Text> shadow_;
  std::shared_ptr<engine::Text> main_;
  std::shared_ptr<engine::DisplayObject> canvas_;
};

}  // namespace app
