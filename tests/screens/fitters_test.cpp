/*
 * Lays a rectangle on a canvas, adds one fitter component to it and checks where the rectangle
 * ends up on screens of different shapes. Each measurement sets the screen size before it builds a
 * new canvas, so a fitter never sees the shape of the case before. The last test puts its
 * component on the canvas itself and checks the scale and the warning on stderr.
 */
#include "screens/controls/fitters.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace ember {
namespace {

class Fitters : public EngineTest {
 protected:
  Object& NewRect(Vec2 screen) {
    engine->SetScreenSize(screen);
    return AddRect(*AddCanvas(NewObject(), "Canvas").object, "Rect", place::Centre(Vec2(100)));
  }

  template <class Fitter>
  float RiseOn(Vec2 screen) {
    Object& rect = NewRect(screen);
    rect.Add<Fitter>();
    RunFor(0.4f);
    return RectOf(rect).AnchoredPosition().y;
  }
};

TEST_F(Fitters, RaiseByTheScreensShape) {
  struct Case {
    Vec2 screen;
    float fixResolution, marginTop, marginBottom;
  };
  // Height over width is 1.78, 1.55, 1.5 and 1.33 in turn: no rise gets smaller as the screen gets
  // squatter.
  const Case cases[] = {{{1080, 1920}, 0, 0, 0},
                        {{1000, 1550}, 20, 20, 0},
                        {{1280, 1920}, 40, 20, 0},
                        {{1536, 2048}, 40, 40, 10}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.screen.x);
    EXPECT_EQ(RiseOn<FixResolution>(each.screen), each.fixResolution);
    EXPECT_EQ(RiseOn<MarginTop>(each.screen), each.marginTop);
    EXPECT_EQ(RiseOn<MarginBottom>(each.screen), each.marginBottom);
  }
}

TEST_F(Fitters, ABackgroundKeepsItsShapeAndJustCoversTheScreen) {
  // Both expected sizes are 1.5 times as high as wide: 2340 / 1.5 = 1560 overhangs the width of
  // 1080, and 1440 * 1.5 = 2160 overhangs the height of 1920.
  for (const auto& [screen, covered] : {std::pair{Vec2(1080, 2340), Vec2(1560, 2340)},
                                        std::pair{Vec2(1440, 1920), Vec2(1440, 2160)}}) {
    Object& picture = NewRect(screen);
    picture.Add<BgAdjust>().scaleTarget = RectOf(picture);
    Step();
    EXPECT_NEAR(ScreenRect(picture).Size().x, covered.x, 0.1f);
    EXPECT_NEAR(ScreenRect(picture).Size().y, covered.y, 0.1f);
  }
}

TEST_F(Fitters, ACanvasMatchesTheWidthOfATallScreenAndWarnsOfTheShape) {
  // Between 1.7 and the reference's 1.78, matching the width gives a larger scale than fitting.
  for (const auto& [screen, pixelsPerUnit] :
       {std::pair{Vec2(1000, 1750), 1000 / 540.0f}, std::pair{Vec2(1536, 2048), 2048 / 960.0f}}) {
    // 1750 / 1000 = 1.75 matches the width (1000 / 540 = 1.85, where the height would give 1.82);
    // 2048 / 1536 = 1.33 matches the height.
    engine->SetScreenSize(screen);
    Canvas& canvas = AddCanvas(NewObject(), "Canvas");
    testing::internal::CaptureStderr();
    canvas.object->Add<FixResolutionCanvas>();
    Step();
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr(fmt::format("{}", screen.y / screen.x)));
    EXPECT_FLOAT_EQ(canvas.PixelsPerUnit(), pixelsPerUnit);
  }
}

}  // namespace
}  // namespace ember
