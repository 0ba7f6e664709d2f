// An engine with a 96 x 96 screen and a tiny atlas of its own, whose pixels the tests know.
#pragma once

#include <fstream>

#include "engine/host/screenshot.h"
#include "engine/render/camera.h"
#include "engine/render/page_file.h"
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
// is its last quarter, and "elsewhere" the same on another page. "ground" is "quarters" marked as
// solid, around its middle, "framed" is the same sliced and known to be solid only between the
// lines of its slice, and "halves" is "quarters" stored as its left and right halves.
// "corner" is clear but for its top right quarter, which is green, and it is all blue when drawn
// small. A pixel is a world unit, and the world's origin is the screen's.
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
    constexpr Texel kQuarters[2][2] = {{{255, 0, 0, 255}, {0, 255, 0, 255}},
                                       {{0, 0, 255, 255}, {255, 255, 255, 255}}};
    std::vector<Texel> page;
    for (int i = 0; i < 32 * 32; ++i) page.push_back(kQuarters[i / 32 / 16][i % 32 / 16]);
    std::ofstream(home.Path() / "a.page") << EncodePage(32, page);
    std::ofstream(home.Path() / "b.page") << EncodePage(32, page);
    std::ofstream(home.Path() / "sprites.json") << R"({
      "textures": [{"file": "a.page", "atlas": "a", "width": 32, "height": 32},
                   {"file": "b.page", "atlas": "b", "width": 32, "height": 32}],
      "sprites": {
        "quarters": {"texture": 0, "size": [32, 32], "pivot": [0, 32], "slice": [20, 20, 8, 8],
                     "pictures": [{"pixels": [32, 32], "patches": [[0, 0, 32, 32, 0, 0]]}]},
        "ground": {"texture": 0, "size": [32, 32], "pivot": [16, 16], "slice": [0, 0, 0, 0],
                   "solid": true,
                   "pictures": [{"pixels": [32, 32], "patches": [[0, 0, 32, 32, 0, 0]]}]},
        "framed": {"texture": 0, "size": [32, 32], "pivot": [16, 16], "slice": [4, 4, 4, 4],
                   "solidMiddle": true,
                   "pictures": [{"pixels": [32, 32], "patches": [[0, 0, 32, 32, 0, 0]]}]},
        "halves": {"texture": 0, "size": [32, 32], "pivot": [0, 32], "slice": [0, 0, 0, 0],
                   "pictures": [{"pixels": [32, 32],
                                 "patches": [[0, 0, 16, 32, 0, 0], [16, 0, 16, 32, 16, 0]]}]},
        "white": {"texture": 0, "size": [8, 8], "pivot": [4, 4], "slice": [0, 0, 0, 0],
                  "pictures": [{"pixels": [8, 8], "patches": [[0, 0, 8, 8, 20, 20]]}]},
        "elsewhere": {"texture": 1, "size": [8, 8], "pivot": [4, 4], "slice": [0, 0, 0, 0],
                      "pictures": [{"pixels": [8, 8], "patches": [[0, 0, 8, 8, 20, 20]]}]},
        "corner": {"texture": 0, "size": [16, 16], "pivot": [0, 16], "slice": [0, 0, 0, 0],
                   "pictures": [{"pixels": [16, 16], "patches": [[8, 0, 8, 8, 20, 4]]},
                                {"pixels": [8, 8], "patches": [[0, 0, 8, 8, 4, 20]]}]}}})";
    std::filesystem::create_directory_symlink(DefaultBakedFolder() / "fonts",
                                              home.Path() / "fonts");
  }
};

}  // namespace ember
