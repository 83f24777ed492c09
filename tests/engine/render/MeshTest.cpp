// A mesh's triangles take the part of the texture their points name.
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/Mesh.h"

namespace engine::testing {
namespace {

TEST(Mesh, DrawsThePartOfTheTextureItsPointsName) {
  // 32 x 32 texels in quarters: red top left, green top right, blue bottom
  // left, white bottom right.
  Bitmap quarters(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      quarters.at(x, y) = y < 16 ? (x < 16 ? px(255, 0, 0) : px(0, 255, 0))
                                 : (x < 16 ? px(0, 0, 255) : px(255, 255, 255));
  const auto texture = SdlTexture::make(quarters);
  const Rgba red = px(255, 0, 0), green = px(0, 255, 0), blue = px(0, 0, 255),
             white = px(255, 255, 255);
  struct Case {
    std::string what;
    Vec2 uvTopLeft, uvBottomRight;  // stretched over the square, flipped when reversed
    Color tint;
    float alpha;
    Rgba topLeft, topRight, bottomLeft, bottomRight;  // drawn near the square's corners
  };
  const std::vector<Case> cases = {
      {"the whole texture", {0, 0}, {1, 1}, {1, 1, 1, 1}, 1, red, green, blue, white},
      {"the top right quarter", {0.5f, 0}, {1, 0.5f}, {1, 1, 1, 1}, 1, green, green, green, green},
      {"mirrored left to right", {1, 0}, {0, 1}, {1, 1, 1, 1}, 1, green, red, white, blue},
      {"upside down", {0, 1}, {1, 0}, {1, 1, 1, 1}, 1, blue, white, red, green},
      {"the white quarter tinted",
       {0.5f, 0.5f},
       {1, 1},
       {1, 0.5f, 0, 1},
       1,
       px(255, 128, 0),
       px(255, 128, 0),
       px(255, 128, 0),
       px(255, 128, 0)},
      {"half transparent",
       {0, 0},
       {1, 1},
       {1, 1, 1, 1},
       0.5f,
       px(128, 0, 0),
       px(0, 128, 0),
       px(0, 0, 128),
       px(128, 128, 128)},
  };
  for (const Case& c : cases) {
    Headless h(60, 60);
    // A 40 x 40 square of two triangles around the mesh's origin at (30, 30).
    const Vec2 a = c.uvTopLeft, b = c.uvBottomRight;
    auto mesh = h.runtime.stage().add<Mesh>(texture,
                                            std::vector<Mesh::Point>{{{-20, -20}, {a.x, a.y}},
                                                                     {{20, -20}, {b.x, a.y}},
                                                                     {{20, 20}, {b.x, b.y}},
                                                                     {{-20, 20}, {a.x, b.y}}},
                                            std::vector<int>{0, 1, 2, 0, 2, 3});
    mesh->x = mesh->y = 30;
    mesh->setFillColor(c.tint);
    mesh->alpha = c.alpha;
    const Bitmap f = h.frame();
    EXPECT_TRUE(near(f.at(16, 16), c.topLeft)) << c.what;
    EXPECT_TRUE(near(f.at(43, 16), c.topRight)) << c.what;
    EXPECT_TRUE(near(f.at(16, 43), c.bottomLeft)) << c.what;
    EXPECT_TRUE(near(f.at(43, 43), c.bottomRight)) << c.what;
    EXPECT_EQ(f.at(5, 5), px(0, 0, 0)) << c.what << ": outside the square";
  }
}

}  // namespace
}  // namespace engine::testing
