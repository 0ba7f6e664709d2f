/*
 * Draws sprites, rectangles and text through the painter, takes the picture back and compares
 * single pixels with the colours known from the tiny atlas. Most cases run once on each SDL render
 * driver, chosen by a hint that is set before the first drawing. Draw runs a callback as an
 * overlay for one screenshot, so a case describes its drawing and then lists pixels. Coordinates
 * have their origin at the bottom left, with y upwards.
 */
#include <SDL_hints.h>

#include "engine/render/drawing_fixture.h"
#include "engine/render/sdl_handle.h"
#include "engine/render/text_layout.h"

namespace ember {
namespace {

const Rect kScreen{{0, 0}, {96, 96}};

class PainterTest : public DrawingTest, public testing::WithParamInterface<std::string> {
 protected:
  // SDL reads this hint when a renderer is created, so it has to be set before the first
  // screenshot. The destructor resets it, or later tests would inherit the driver.
  PainterTest() { SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam().c_str()); }
  ~PainterTest() override { SDL_ResetHint(SDL_HINT_RENDER_DRIVER); }

  // The base constructor has already baked the atlas and built the engine when these lookups run.
  const Sprite& quarters = *FindSprite("quarters");
  const Sprite& white = *FindSprite("white");
};

INSTANTIATE_TEST_SUITE_P(Devices, PainterTest, testing::Values("opengl", "software"),
                         [](const auto& device) { return device.param; });

TEST_P(PainterTest, SpritesStandUprightOnTheirPivot) {
  const Screenshot shot = Draw([&](Painter& painter) {
    painter.DrawSprite(quarters, Affine::From({0, 0}));
    // A quarter turn anticlockwise about the bottom left corner puts the sprite in the screen's
    // top right corner: the middle of red, at (8, 24) in the sprite, lands on (96 - 24, 64 + 8) =
    // (72, 72).
    painter.DrawSprite(quarters, Affine::From({96, 64}, 90));
  });
  ExpectPixels(shot, {{{8, 24}, kRed}, {{24, 24}, kGreen}, {{8, 8}, kBlue}, {{40, 8}, kBlack}});
  ExpectPixels(shot, {{{72, 72}, kRed}, {{72, 88}, kGreen}, {{88, 72}, kBlue}});
}

TEST_P(PainterTest, LooksBlendAdditivelyOrInGrey) {
  const Screenshot shot = Draw([&](Painter& painter) {
    painter.DrawRect({}, kScreen, {kBlue});
    // Half red over blue gives (0.5, 0, 0.5), while the additive look below keeps all of the blue
    // and gives (0.5, 0, 1).
    painter.DrawSprite(white, Affine::From({50, 50}), {kRed.WithAlpha(0.5f)});
    painter.DrawSprite(white, Affine::From({70, 50}), {kRed.WithAlpha(0.5f), Look::Additive});
    painter.DrawSprite(quarters, {}, {.look = Look::Grey});
    // Red, green, blue and white turn into greys of 0.3, 0.59, 0.11 and 1.
    painter.DrawSprite(*FindSprite("halves"), Affine::From({0, 64}), {.look = Look::Grey});
  });
  ExpectPixels(shot,
               {{{50, 50}, {0.5f, 0, 0.5f}}, {{70, 50}, {0.5f, 0, 1}}, {{8, 24}, kWhite * 0.3f}});
  // A grey picture is put together again from its patches.
  ExpectPixels(shot, {{{8, 88}, kWhite * 0.3f},
                      {{24, 88}, kWhite * 0.59f},
                      {{8, 72}, kWhite * 0.11f},
                      {{24, 72}, kWhite}});
}

TEST_P(PainterTest, SlicesKeepTheirBordersAndCanBeCutShort) {
  const Screenshot shot = Draw([&](Painter& painter) {
    // The left and top borders keep their 20 pixels, so red ends at x = 16 and (24, 84) is green;
    // plain stretching would carry red to x = 48. The last argument keeps the left half, which
    // leaves x = 52 black.
    painter.DrawSliced(quarters, {}, kScreen, {}, {{0, 0}, {0.5f, 1}});
  });
  ExpectPixels(shot, {{{12, 84}, kRed},
                      {{24, 84}, kGreen},
                      {{12, 72}, kBlue},
                      {{44, 10}, kWhite},
                      {{52, 10}, kBlack}});
}

TEST_P(PainterTest, RadialFillSweepsClockwiseFromTheTop) {
  const Screenshot shot =
      Draw([&](Painter& painter) { painter.DrawRadial(quarters, {}, kScreen, {.sweep = -225}); });
  ExpectPixels(shot, {{{90, 90}, kGreen},
                      {{90, 6}, kWhite},
                      {{30, 6}, kBlue},
                      {{6, 30}, kBlack},
                      {{24, 72}, kBlack}});
}

TEST_P(PainterTest, TrimmedSpritesKeepTheirPlaceAndShrinkToAnotherPicture) {
  const Sprite& corner = *FindSprite("corner");
  const Screenshot shot = Draw([&](Painter& painter) {
    painter.DrawStretched(corner, {}, {{0, 0}, {48, 48}});
    // Sweeps from the upper right diagonal clockwise to the lower left one. (76, 44) lies in the
    // green quarter but before the start, and (92, 20) is swept but belongs to the clear part.
    painter.DrawRadial(corner, {}, {{48, 0}, {96, 48}}, {.start = 45, .sweep = -180});
    // Four pixels for a sprite of 16 is small enough to switch to its second picture, which is all
    // blue.
    painter.DrawStretched(corner, {}, {{0, 60}, {4, 64}});
  });
  ExpectPixels(shot, {{{28, 28}, kGreen}, {{20, 28}, kBlack}, {{28, 20}, kBlack}});
  ExpectPixels(shot, {{{92, 28}, kGreen}, {{76, 44}, kBlack}, {{92, 20}, kBlack}});
  ExpectPixels(shot, {{{1, 61}, kBlue}});
}

// A window's device queues what it is given until the frame is shown, and takes a texture's
// filter when it draws: a picture filtered when stretched stays filtered when the same page is
// then drawn with the nearest texel.
TEST_F(DrawingTest, ThePicturesOfOnePageKeepTheirOwnFilterInAQueuedFrame) {
  Screenshot::Take();  // Opens the display without a screen that this device draws on.
  // Needed before the renderer is created, which is when SDL reads it, and reset right after so
  // that other tests aren't affected.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  const WindowHandle window(
      SDL_CreateWindow("", 0, 0, 96, 96, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
  const RendererHandle device(
      window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_TARGETTEXTURE) : nullptr);
  SDL_ResetHint(SDL_HINT_RENDER_BATCHING);
  if (!device) GTEST_SKIP() << "No device that draws on a texture: " << SDL_GetError();
  // Declared after the device and the window, so it is destroyed before them.
  const TextureHandle target(
      SDL_CreateTexture(device.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, 96, 96));
  SDL_SetRenderTarget(device.get(), target.get());

  Screenshot shot{.width = 96, .height = 96};
  shot.rgba.resize(96 * 96 * 4);
  {
    Painter painter(device.get());
    painter.Begin(kScreen);
    // Twice its size, so it is filtered; the next drawing uses the same page at its own size and
    // must stay sharp. Both are still queued when the second one sets its filter.
    painter.DrawStretched(*FindSprite("quarters"), {}, {{0, 0}, {64, 64}});
    painter.DrawSprite(*FindSprite("quarters"), Affine::From({64, 64}));
    painter.End();
    shot.fill = painter.Fill();
    ASSERT_EQ(SDL_RenderReadPixels(device.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shot.rgba.data(),
                                   96 * 4),
              0);
  }
  // Halfway between the middles of a red and a green texel, a quarter of a texel from the red one.
  ExpectPixels(shot, {{{31, 50}, {0.75f, 0.25f, 0}}, {{79, 90}, kRed}, {{80, 90}, kGreen}});
  // Only the unscaled drawing counts as sharp, with its 32 * 32 pixels.
  EXPECT_NEAR(shot.fill.sharp, 32 * 32, 0.01);
}

TEST_P(PainterTest, ADamagedPageIsReportedAndSpoilsNoOther) {
  // Cuts the page short before anything is drawn from it. "elsewhere" needs this page and "white"
  // the other one, which must still be drawn.
  std::filesystem::resize_file(home.Path() / "b.page", 20);
  testing::internal::CaptureStderr();
  const Screenshot shot = Draw([&](Painter& painter) {
    painter.DrawSprite(*FindSprite("elsewhere"), Affine::From({20, 20}));
    painter.DrawSprite(white, Affine::From({50, 50}));
  });
  EXPECT_NE(testing::internal::GetCapturedStderr().find("b.page"), std::string::npos);
  ExpectPixels(shot, {{{50, 50}, kWhite}});
}

TEST_P(PainterTest, TilesWrapAround) {
  const Screenshot shot = Draw([&](Painter& painter) {
    // Two tiles of 48 pixels span the width, starting half a tile in: x = 12 is at -0.5 + 12 / 48
    // = -0.25, which wraps to 0.75, the right half. The whole number 7 in the height changes
    // nothing.
    painter.DrawTiled(quarters, {}, kScreen, {{-0.5f, 7}, {1.5f, 8}});
  });
  ExpectPixels(shot, {{{12, 72}, kGreen}, {{36, 72}, kRed}, {{60, 24}, kWhite}, {{84, 24}, kBlue}});
}

TEST_P(PainterTest, ClipsNestAndMayBeEmpty) {
  const Screenshot shot = Draw([&](Painter& painter) {
    const auto fillWithin = [&](const Rect& clip, Color color) {
      painter.PushClip(clip);
      painter.DrawRect({}, kScreen, {color});
      painter.PopClip();
    };
    painter.PushClip({{0, 0}, {96, 30}});
    fillWithin({{0, 0}, {30, 96}}, kRed);
    // Shares no rows with the outer clip, so nothing may be drawn. If an inner clip replaced the
    // outer one, (10, 60) would be green.
    fillWithin({{0, 50}, {96, 96}}, kGreen);
    painter.PopClip();
    // Far outside the outer clip, so it shows only if the last PopClip has lifted every limit.
    painter.DrawSprite(white, Affine::From({80, 80}));
  });
  ExpectPixels(shot,
               {{{10, 10}, kRed}, {{10, 60}, kBlack}, {{60, 10}, kBlack}, {{80, 80}, kWhite}});
}

TEST_P(PainterTest, TextTakesItsTagsAndOutlineAndSurvivesAFullGlyphCache) {
  TextLayout layout;
  layout.Set("I<color=#00ff00>I</color>", {.size = 90, .bold = true}, kScreen.Size());
  const auto stemOf = [&](size_t index) {
    const TextLayout::Glyph& glyph = layout.Glyphs()[index];
    // The advance is a fraction of the text size, so 45, half of 90, leads to the middle of the
    // letter's stem.
    return Vec2(glyph.position.x + glyph.advance * 45, 48);
  };
  const Screenshot shot = Draw([&](Painter& painter) {
    TextLayout filler;
    // Six sizes of 26 large letters crowd the glyph cache before the real text is drawn. They are
    // black on black and leave no trace in the picture.
    for (float size = 250; size < 256; ++size) {
      filler.Set("ABCDEFGHIJKLMNOPQRSTUVWXYZ", {.size = size});
      painter.DrawText(filler, {}, {.color = kBlack});
    }
    painter.DrawText(layout, {}, {.color = kRed, .outline = 6, .outlineColor = kBlue});
  });
  // Three pixels below the baseline is outside the letter but within its outline of 6.
  const Vec2 underStem(stemOf(0).x, layout.Glyphs()[0].position.y - 3);
  ExpectPixels(shot,
               {{stemOf(0), kRed}, {stemOf(1), kGreen}, {underStem, kBlue}, {{4, 4}, kBlack}});
}

}  // namespace
}  // namespace ember
