// An engine with a 96 x 96 screen and a tiny atlas of its own, whose pixels the tests know.
#pragma once

#include <fstream>

#include "engine/host/screenshot.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace ember {

inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};

class Sketch : public Overlay {
 public:
  explicit Sketch(std::function<void(Painter&)> draw) : draw_(std::move(draw)) {}

  void Draw(Painter& painter) override { draw_(painter); }

 private:
  std::function<void(Painter&)> draw_;
};

// "quarters" has red and green above blue and white, and is all border but for its middle. "white"
// is its last quarter, and "elsewhere" the same on another page. A pixel is a world unit, and the
// world's origin is the screen's.
class DrawingTest : public EngineTest {
 protected:
  DrawingTest() {
    engine.reset();
    BakeAtlas();
    engine = std::make_unique<Engine>(
        EngineConfig{.home = home.Path(), .baked = home.Path(), .screenSize = {96, 96}});
    camera = NewObject("Camera", {48, 48}).Add<Camera>();
    camera->orthographicSize = 48;
    camera->background = kBlack;
  }

  template <class T, class... Args>
  T& Place(Vec2 position, Args&&... args) {
    T& renderer = NewObject("Drawn", position).Add<T>(std::forward<Args>(args)...);
    renderer.artScale = 1;
    return renderer;
  }

  Screenshot Draw(std::function<void(Painter&)> draw) {
    Object& sketch = NewObject();
    sketch.Add<Sketch>(std::move(draw));
    const Screenshot shot = Screenshot::Take();
    sketch.Destroy();
    return shot;
  }

  static void ExpectPixels(const Screenshot& shot, std::vector<std::pair<Vec2, Color>> pixels) {
    for (const auto& [place, wanted] : pixels) {
      const Color found = shot.At(place);
      const Color off = found - wanted;
      EXPECT_LT(std::abs(off.r) + std::abs(off.g) + std::abs(off.b), 0.1f)
          << place.x << ", " << place.y << " is " << found.r << " " << found.g << " " << found.b;
    }
  }

  Ref<Camera> camera;

 private:
  void BakeAtlas() {
    Screenshot page{.width = 32, .height = 32};
    constexpr uint8_t kQuarters[2][2][4] = {{{255, 0, 0, 255}, {0, 255, 0, 255}},
                                            {{0, 0, 255, 255}, {255, 255, 255, 255}}};
    for (int i = 0; i < 32 * 32; ++i) {
      std::ranges::copy(kQuarters[i / 32 / 16][i % 32 / 16], std::back_inserter(page.rgba));
    }
    EXPECT_EQ(page.SavePng(home.Path() / "a.png"), std::nullopt);
    EXPECT_EQ(page.SavePng(home.Path() / "b.png"), std::nullopt);
    std::ofstream(home.Path() / "sprites.json") << R"({
      "textures": [{"file": "a.png", "atlas": "a", "width": 32, "height": 32},
                   {"file": "b.png", "atlas": "b", "width": 32, "height": 32}],
      "sprites": {
        "quarters": {"texture": 0, "rect": [0, 0, 32, 32], "size": [32, 32], "pivot": [0, 32],
                     "slice": [20, 20, 8, 8]},
        "white": {"texture": 0, "rect": [20, 20, 8, 8], "size": [8, 8], "pivot": [4, 4],
                  "slice": [0, 0, 0, 0]},
        "elsewhere": {"texture": 1, "rect": [20, 20, 8, 8], "size": [8, 8], "pivot": [4, 4],
                      "slice": [0, 0, 0, 0]}}})";
    std::filesystem::create_directory_symlink(DefaultBakedFolder() / "fonts",
                                              home.Path() / "fonts");
  }
};

}  // namespace ember
