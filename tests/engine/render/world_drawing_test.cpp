/*
 * Draws small scenes on a 96 x 96 screen and checks both the pixels and the counters that come
 * with them: batches, clears, page loads, and pixels filled solid, blended or sharp. A scene is
 * made of placed renderers, of a function that Draw hands a Painter, or of both. The counters show
 * what pixels cannot, such as a hidden shape that was drawn all the same. The tests of atlas pages
 * delete page files while a page may be held, so a picture that still appears came from memory,
 * and one that had to be read again is missing and named on stderr.
 */
#include "engine/render/drawing_fixture.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace ember {
namespace {

TEST_F(DrawingTest, OrdersSortTheWorldAndTexturesShareBatches) {
  // Placed before the green sprite but drawn over it, since its order is 2 against 1. The disabled
  // sprite of order 3 would cover both in white if it were drawn.
  Place<SpriteRenderer>({10, 10}, "white", 2).color = kRed;
  Place<SpriteRenderer>({10, 10}, "elsewhere", 1).color = kGreen;
  Place<SpriteRenderer>({10, 10}, "white", 3).SetEnabled(false);
  // The two sprites lie in different atlases and alternate, so a batch for each change of texture
  // would make about 2000 of them. The last of either sprite, i = 1998 and 1999, is blue, so blue
  // ends on top whichever of the two comes last.
  for (int i = 0; i < 2000; ++i) {
    Place<SpriteRenderer>({50, 50}, i % 2 ? "white" : "elsewhere").color = i < 1998 ? kRed : kBlue;
  }
  const Screenshot shot = Screenshot::Take();
  ExpectPixels(shot, {{{10, 10}, kRed}, {{50, 50}, kBlue}});
  EXPECT_EQ(shot.batches, 3);
}

TEST_F(DrawingTest, AFrameCountsThePixelsThatItCoversWithinTheClip) {
  const Sprite& white = *FindSprite("white");
  const Rect screen{{0, 0}, {96, 96}};
  struct Case {
    Affine at;
    Rect clip;
    double pixels;
  };
  // The sprite is 8 x 8. Centred on the corner of the screen it shows a quarter, 4 x 4 = 16. At
  // (50, 50) it spans 46 to 54, so a clip from x 46 to 48 leaves 2 x 8 = 16. Twice the size gives
  // 16 x 16 = 256, and turning it leaves the area at 64.
  const Case cases[] = {
      {Affine::From({50, 50}), screen, 64},
      {Affine::From({0, 0}), screen, 16},
      {Affine::From({50, 50}), {{46, 46}, {48, 54}}, 16},
      {Affine::From({50, 50}, 0, Vec2(2)), screen, 256},
      {Affine::From({50, 50}, 30), screen, 64},
  };
  for (const auto& [at, clip, pixels] : cases) {
    const Screenshot shot = Draw([&](Painter& painter) {
      painter.PushClip(clip);
      // The half-strength tint makes the fill count as blended, so the solid count must stay at
      // zero.
      painter.DrawSprite(white, at, {kRed.WithAlpha(0.5f)});
      painter.PopClip();
    });
    EXPECT_NEAR(shot.fill.blended, pixels, 0.01) << at.origin.x << ", " << at.x.y;
    EXPECT_EQ(shot.fill.solid, 0);
  }
}

TEST_F(DrawingTest, OnlyASolidPictureAtFullStrengthIsDrawnWithoutBlending) {
  const Sprite& ground = *FindSprite("ground");
  struct Case {
    Paint paint;
    bool solid;
  };
  // The first two paints are at full strength and differ in tint alone. Lower alpha, an additive
  // look and a grey look each need blending.
  const Case cases[] = {{{}, true},
                        {{kGreen}, true},
                        {{kWhite.WithAlpha(0.5f)}, false},
                        {{.look = Look::Additive}, false},
                        {{.look = Look::Grey}, false}};
  for (const auto& [paint, solid] : cases) {
    const Screenshot shot = Draw([&](Painter& painter) {
      // This backdrop is itself blended and covers all 96 x 96 = 9216 pixels. Under a solid
      // picture it loses 32 x 32 and leaves 8192; under a blended one nothing is saved and the
      // picture adds its own 1024, which makes 10240.
      painter.DrawRect({}, {{0, 0}, {96, 96}}, {kBlue.WithAlpha(0.5f)});
      painter.DrawSprite(ground, Affine::From({48, 48}), paint);
    });
    EXPECT_EQ(shot.fill.solid, solid ? 32 * 32 : 0);
    // What a solid picture hides is not drawn at all.
    EXPECT_EQ(shot.fill.blended, 96 * 96 + (solid ? -32 * 32 : 32 * 32));
    // The picture spans 32 to 64 on both axes. Its upper left quarter is red and its lower right
    // white, so the two points show that the tint multiplies the texels rather than replaces them.
    if (solid) ExpectPixels(shot, {{{40, 56}, kRed * paint.tint}, {{56, 40}, paint.tint}});
  }
}

// "quarters" is 32 pixels across and "white" 8, and a shape must cover a 64th of the 96 x 96
// screen to take the nearest texel.
TEST_F(DrawingTest, OnlyALargeUprightPictureWithATexelOnEachPixelTakesTheNearestOne) {
  const Sprite& quarters = *FindSprite("quarters");
  const Sprite& white = *FindSprite("white");
  struct Case {
    const Sprite* sprite;
    Affine at;
    double sharp;
  };
  // Moving by part of a pixel and mirroring keep a texel on each pixel, but a quarter turn does
  // not count as upright. A scale of 1.01 spreads 32 texels over 32.32 pixels and still passes,
  // while 1.02 is already too much. The white sprite has the right scale but covers 64 pixels,
  // less than the 9216 / 64 = 144 that are needed.
  const Case cases[] = {
      {&quarters, Affine::From({10, 50}), 32 * 32},
      {&quarters, Affine::From({10.3f, 50.6f}), 32 * 32},
      {&quarters, Affine::From({50, 50}, 0, {-1, 1}), 32 * 32},
      {&quarters, Affine::From({10, 50}, 90), 0},
      {&quarters, Affine::From({10, 50}, 0, Vec2(1.5f)), 0},
      {&quarters, Affine::From({10, 50}, 0, {1.01f, 1}), 32.32 * 32},
      {&quarters, Affine::From({10, 50}, 0, {1.02f, 1}), 0},
      {&white, Affine::From({50, 50}, 0, Vec2(1)), 0},
  };
  for (const auto& [sprite, at, sharp] : cases) {
    const Screenshot shot = Draw([&](Painter& painter) { painter.DrawSprite(*sprite, at); });
    EXPECT_NEAR(shot.fill.sharp, sharp, 0.01)
        << sprite->name << " at " << at.origin.x << ", " << at.x.x << ", " << at.x.y;
  }
}

TEST_F(DrawingTest, ASolidBackdropSavesTheClearAndAllThatIsUnderIt) {
  // Order 0 puts the backdrop between the green sprite at -1 and the red one at 1. It fills the
  // screen with solid pixels, so neither a clear nor the green sprite is needed, and the 64
  // blended pixels are the red sprite's. The blue at (10, 10) comes from the tiled picture.
  auto& backdrop = Place<TiledRenderer>({48, 48}, "ground", 0);
  Place<SpriteRenderer>({10, 10}, "white", -1).color = kGreen;
  Place<SpriteRenderer>({20, 10}, "white", 1).color = kRed;
  Screenshot shot = Screenshot::Take();
  EXPECT_EQ(shot.fill.clears, 0);
  EXPECT_NEAR(shot.fill.solid, 96 * 96, 0.01);
  EXPECT_NEAR(shot.fill.blended, 64, 0.01);
  ExpectPixels(shot, {{{20, 10}, kRed}, {{10, 10}, kBlue}});

  // Seen through, the backdrop hides nothing: the clear returns, and the blended count is the
  // backdrop's 9216 plus 64 for each sprite.
  backdrop.color = kWhite.WithAlpha(0.5f);
  shot = Screenshot::Take();
  EXPECT_EQ(shot.fill.clears, 1);
  EXPECT_NEAR(shot.fill.blended, 96 * 96 + 2 * 64, 0.01);

  backdrop.object->Destroy();
  // The background colour reaches the screen through the clear, so without the backdrop there must
  // be one again.
  camera->background = kBlue;
  shot = Screenshot::Take();
  EXPECT_EQ(shot.fill.clears, 1);
  ExpectPixels(shot, {{{60, 60}, kBlue}});
}

// An 8 x 8 sprite at the bottom left corner is drawn first, then the cover, and last a sprite
// above.
TEST_F(DrawingTest, AnOpaqueShapeKeepsWhatItHidesFromBeingDrawn) {
  auto& under = Place<SpriteRenderer>({4, 4}, "white", 0);
  const Sprite& ground = *FindSprite("ground");
  const Sprite& white = *FindSprite("white");
  const Sprite& framed = *FindSprite("framed");
  const Rect screen{{0, 0}, {96, 96}};
  const Affine middle = Affine::From({48, 48});
  // Placed by middle, this rectangle runs from 0 to 96 on both axes and so fits the screen
  // exactly.
  const Rect around = Rect::Around(Vec2(0), Vec2(96));
  // The returned function holds copies of the rectangle and the paint, because both parameters are
  // gone by the time a case calls it.
  const auto rect = [](Rect rect, Paint paint = {kBlue}) {
    return [=](Painter& painter) { painter.DrawRect({}, rect, paint); };
  };
  struct Case {
    std::string_view name;
    std::function<void(Painter&)> cover;
    // Whether the screen must still be cleared, which is so unless one opaque shape covers all of
    // it.
    bool cleared;
    double underDrawn;  // Of its 64 pixels.
    std::vector<std::pair<Vec2, Color>> pixels = {};
  };
  // The sprite below spans 0 to 8 on both axes. A strip up to y 6.5 hides its six whole rows; row
  // 6 is half covered and must be drawn, so two rows of 8 remain, 16 pixels. A strip up to x 7
  // leaves one column of 8. A square that starts at (2, 2) hides 6 x 6 and leaves 64 - 36 = 28,
  // while the 4 x 4 square is passed over and saves nothing.
  const Case cases[] = {
      {"screen", rect(screen), false, 0},
      {"picture", [&](Painter& p) { p.DrawStretched(ground, middle, around, {kBlue}); }, false, 0},
      {"tiles",
       [&](Painter& p) {
         // The 32 pixel picture is repeated three times each way over 96 pixels. Repeating must
         // not stop it from counting as opaque.
         p.DrawTiled(ground, middle, around, {{0, 0}, {3, 3}});
       },
       false, 0},
      {"strip across the bottom",
       rect({{-5, -5}, {100, 6.5f}}),
       true,
       16,
       {{{4, 2}, kBlue}, {{4, 7}, kWhite}}},
      {"strip up the side",
       rect({{0, 0}, {7, 96}}),
       true,
       8,
       {{{1, 4}, kBlue}, {{7.5f, 4}, kWhite}}},
      {"strips on all sides",
       [&](Painter& p) {
         // The strips leave a hole from (40, 30) to (50, 60), so the clear is still needed,
         // although the sprite in the corner is wholly hidden.
         for (const Rect& strip : {Rect{{0, 0}, {96, 30}}, Rect{{0, 0}, {40, 96}},
                                   Rect{{0, 60}, {96, 96}}, Rect{{50, 0}, {96, 96}}}) {
           p.DrawRect({}, strip, {kBlue});
         }
       },
       true, 0},
      {"strip in a clip",
       [&](Painter& p) {
         // The picture would cover the screen, but the clip lets it hide just the seven lowest
         // rows. One row of 8 pixels is left to draw.
         p.PushClip({{0, 0}, {96, 7}});
         p.DrawStretched(ground, middle, around);
         p.PopClip();
       },
       true, 8},
      {"square in the middle", rect({{2, 2}, {30, 30}}), true, 28},
      {"middle of a frame",
       [&](Painter& p) {
         // The frame reaches from -2 to 38, yet it hides no more than the square that starts at 2:
         // the border does not count as opaque, the middle does.
         p.DrawSliced(framed, Affine::From({18, 18}), {{-20, -20}, {20, 20}});
       },
       true, 28},
      {"picture in the middle",
       [&](Painter& p) {
         // A 32 pixel picture centred on 18 starts at 2, so it hides the same 6 x 6 pixels as the
         // square above.
         p.DrawSprite(ground, Affine::From({18, 18}));
       },
       true, 28},
      {"faint", rect(screen, {kBlue.WithAlpha(0.99f)}), true, 64},
      {"additive", rect(screen, {kBlue, Look::Additive}), true, 64},
      {"with holes", [&](Painter& p) { p.DrawStretched(white, middle, around, {kBlue}); }, true,
       64},
      {"short of the edges", rect({{0, 1}, {95, 96}}), true, 8},
      {"too small to count", rect({{2, 2}, {6, 6}}), true, 64},
      // Its bounds cover the screen, but its corners do not.
      {"turned",
       [&](Painter& p) {
         // Along the turned picture's own axis a corner of the screen lies 48 * 1.414 * cos 15°,
         // about 65.6, from the centre, beyond the half width of 55. The corner with the sprite is
         // therefore open.
         p.DrawStretched(ground, Affine::From({48, 48}, 30), Rect::Around(Vec2(0), Vec2(110)),
                         {kBlue});
       },
       true, 64},
  };
  for (const auto& [name, cover, cleared, underDrawn, pixels] : cases) {
    const auto draw = [&] {
      return Draw([&](Painter& painter) {
        cover(painter);
        // Drawn after the cover, this sprite must stay visible in each case. It shows that hiding
        // works downwards and not on what comes later.
        painter.DrawSprite(white, Affine::From({60, 60}), {kGreen});
      });
    };
    // The first picture is taken without the sprite below. Subtracting its count leaves the pixels
    // of that sprite alone, whatever the cover itself costs.
    under.SetEnabled(false);
    const Screenshot alone = draw();
    under.SetEnabled(true);
    const Screenshot shot = draw();
    EXPECT_EQ(shot.fill.clears, cleared ? 1 : 0) << name;
    EXPECT_NEAR(shot.fill.Drawn() - alone.fill.Drawn(), underDrawn, 0.01) << name;
    ExpectPixels(shot, {{{60, 60}, kGreen}});
    ExpectPixels(shot, pixels);
  }
}

TEST_F(DrawingTest, ARendererBelowAnOverlayIsLeftToIt) {
  // The overlay is disabled and its function fails the test if it is called. Having an overlay
  // above it is enough to keep a renderer out of the world's drawing, even when that overlay draws
  // nothing.
  Sketch& overlay = NewObject().Add<Sketch>([](Painter&) { FAIL(); });
  overlay.SetEnabled(false);
  Object& drawn = *Place<SpriteRenderer>({10, 10}, "white").object;
  drawn.SetParent(overlay.object);
  ExpectPixels(Screenshot::Take(), {{{10, 10}, kBlack}});

  // Away from the overlay the same sprite is drawn again, with no other change to it.
  drawn.SetParent(nullptr);
  overlay.object->Destroy();
  ExpectPixels(Screenshot::Take(), {{{10, 10}, kWhite}});
}

TEST_F(DrawingTest, AnAtlasIsKeptOnlyWhileScenesUseIt) {
  // The scene asks for page "a", which holds "white", but not for page "b", which holds
  // "elsewhere".
  engine->Catalog().AddScene("Preloads", [](Object&) { Preload("a"); });
  Place<SpriteRenderer>({10, 10}, "white");
  Place<SpriteRenderer>({30, 10}, "elsewhere");
  Screenshot::Take();
  // Both pages have been read by now. With their files gone, neither can come back once it is
  // dropped.
  std::filesystem::remove(home.Path() / "a.page");
  std::filesystem::remove(home.Path() / "b.page");

  World::Get().LoadScene("Preloads");
  Step();
  Screenshot::Take();
  testing::internal::CaptureStderr();
  const Screenshot shot = Draw([](Painter& painter) {
    painter.DrawSprite(*FindSprite("white"), Affine::From({10, 10}));
    painter.DrawSprite(*FindSprite("elsewhere"), Affine::From({30, 10}));
  });
  // White still appears from the held page, while "elsewhere" needs a new read that fails: it is
  // reported and leaves the screen black.
  EXPECT_NE(testing::internal::GetCapturedStderr().find("b.page"), std::string::npos);
  ExpectPixels(shot, {{{10, 10}, kWhite}, {{30, 10}, kBlack}});
}

// What a page holds for a scene wholly under an opaque shape is never read, so the menu under a
// full-screen page lets its pages go.
TEST_F(DrawingTest, APageWhoseEveryShapeIsHiddenIsNotRead) {
  // Deleted before anything is drawn, so an attempt to read the page would show on stderr.
  std::filesystem::remove(home.Path() / "b.page");
  testing::internal::CaptureStderr();
  Draw([](Painter& painter) {
    painter.DrawSprite(*FindSprite("elsewhere"), Affine::From({30, 10}));
    painter.DrawRect({}, {{0, 0}, {96, 96}}, {kBlue});
  });
  EXPECT_EQ(testing::internal::GetCapturedStderr().find("b.page"), std::string::npos);

  testing::internal::CaptureStderr();
  // This cover starts at y 50 and leaves the sprite at y 10 in view, so the page is wanted and its
  // absence reported. The cover fills 96 x 46 pixels.
  const Screenshot shot = Draw([](Painter& painter) {
    painter.DrawSprite(*FindSprite("elsewhere"), Affine::From({30, 10}));
    painter.DrawRect({}, {{0, 50}, {96, 96}}, {kBlue});
  });
  EXPECT_NE(testing::internal::GetCapturedStderr().find("b.page"), std::string::npos);
  EXPECT_EQ(shot.fill.solid, 96 * 46);
}

// So that the next scene is built with no more held than the old one showed last: "b" goes at
// once, though the next scene wants it, and is read again.
TEST_F(DrawingTest, ASceneChangeKeepsOnlyThePagesOfTheLastFrame) {
  engine->Catalog().AddScene("Both", [](Object&) {
    Preload("a");
    Preload("b");
  });
  Place<SpriteRenderer>({10, 10}, "white");
  auto& elsewhere = Place<SpriteRenderer>({30, 10}, "elsewhere");
  Screenshot::Take();
  // The last frame before the change now uses page "a" alone, although "b" was drawn in the frame
  // before it.
  elsewhere.SetEnabled(false);
  Screenshot::Take();
  std::filesystem::remove(home.Path() / "a.page");
  std::filesystem::remove(home.Path() / "b.page");

  testing::internal::CaptureStderr();
  // The new scene preloads both pages, but "b" has been dropped by then and its file is gone. The
  // log must name "b" and not "a", which was carried over.
  World::Get().LoadScene("Both");
  Step();
  const Screenshot shot = Draw([](Painter& painter) {
    painter.DrawSprite(*FindSprite("white"), Affine::From({10, 10}));
    painter.DrawSprite(*FindSprite("elsewhere"), Affine::From({30, 10}));
  });
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("b.page"), std::string::npos);
  EXPECT_EQ(log.find("a.page"), std::string::npos);
  ExpectPixels(shot, {{{10, 10}, kWhite}, {{30, 10}, kBlack}});
}

TEST_F(DrawingTest, APreloadHeldBackIsReadOnlyWhenItIsAskedFor) {
  std::vector<const AtlasPage*> heldBack;
  // The scene's function runs when the scene is loaded, later than this line, and writes to the
  // test's own vector through the reference. HoldBackPreloads returns the pages that were asked
  // for inside it instead of loading them.
  engine->Catalog().AddScene(
      "Battle", [&heldBack](Object&) { heldBack = HoldBackPreloads([] { Preload("b"); }); });
  int loads = 0;
  // A page is read as the frame that draws it ends, so the frame after counts it.
  const auto drawAndLoadPreloaded = [&] {
    Draw([&](Painter& painter) {
      painter.DrawSprite(*FindSprite("white"), Affine::From({10, 10}));
      painter.LoadPreloaded();
    });
    Draw([&](Painter& painter) { loads = painter.Costs().loads; });
  };
  // Page "b" is in use just before the change. The extra load further down therefore shows that a
  // preload held back does not carry the page into the new scene.
  Draw([](Painter& painter) { painter.DrawSprite(*FindSprite("elsewhere"), {}); });

  World::Get().LoadScene("Battle");
  Step();
  drawAndLoadPreloaded();
  // The count is a running total, so it is compared with this mark. The second round must add
  // nothing, as the page of "white" is held and "b" has not been asked for.
  const int withTheScene = loads;
  drawAndLoadPreloaded();
  EXPECT_EQ(loads, withTheScene);
  ASSERT_EQ(heldBack.size(), 1);
  EXPECT_EQ(heldBack.front()->atlas, "b");

  // Handing the pages back asks for them in earnest, and the next LoadPreloaded reads exactly one.
  Preload(heldBack);
  drawAndLoadPreloaded();
  EXPECT_EQ(loads, withTheScene + 1);
  // With the file deleted, the white pixel can only come from the page that was just loaded.
  std::filesystem::remove(home.Path() / "b.page");
  const Screenshot shot = Draw([](Painter& painter) {
    painter.DrawSprite(*FindSprite("elsewhere"), Affine::From({30, 10}));
  });
  ExpectPixels(shot, {{{30, 10}, kWhite}});
}

// A page that is read after its file is gone comes out clear, and says so.
TEST_F(DrawingTest, AMenuHoldsOnlyThePagesThatItHasDrawnLately) {
  constexpr int kIdleFrames = 6;
  engine->Catalog().AddScene("Menu", [](Object&) {
    Preload("b");
    // The limit is given in seconds, so six frames are divided by the frame rate.
    HoldOnlyDrawn(static_cast<float>(kIdleFrames) / Time::kFramesPerSecond);
    Preload("b");
  });
  // The sketch is released by the step after it.
  const auto draw = [this](const char* sprite) {
    const Screenshot shot = Draw([sprite](Painter& painter) {
      painter.DrawSprite(*FindSprite(sprite), Affine::From({10, 10}));
    });
    Step();
    return shot;
  };
  const auto expectReported = [](std::string_view file) {
    // Reading the captured text also ends the capture, so CaptureStderr must be called again
    // before each use of this helper.
    EXPECT_NE(testing::internal::GetCapturedStderr().find(file), std::string::npos) << file;
  };

  // Neither preload, before or after, keeps page b through the change.
  draw("elsewhere");
  std::filesystem::remove(home.Path() / "b.page");
  World::Get().LoadScene("Menu");
  Step();
  testing::internal::CaptureStderr();
  ExpectPixels(draw("elsewhere"), {{{10, 10}, kBlack}});
  expectReported("b.page");

  // Drawn in every frame, page a is kept; left undrawn for long enough, it goes.
  ExpectPixels(draw("white"), {{{10, 10}, kWhite}});
  // From here on, page "a" can be drawn only for as long as it stays in memory.
  std::filesystem::remove(home.Path() / "a.page");
  // The loop runs seven times, one frame more than the limit, so a page that aged in spite of
  // being drawn would be gone.
  for (int frame = 0; frame <= kIdleFrames; ++frame) draw("white");
  ExpectPixels(draw("white"), {{{10, 10}, kWhite}});
  // As many frames again, but with nothing drawn from the page.
  for (int frame = 0; frame <= kIdleFrames; ++frame) Screenshot::Take();
  testing::internal::CaptureStderr();
  ExpectPixels(draw("white"), {{{10, 10}, kBlack}});
  expectReported("a.page");
}

TEST_F(DrawingTest, AnUnknownSpriteIsReportedOnce) {
  testing::internal::CaptureStderr();
  // The second "nothing" adds no line, and an empty name gives null without a report. The exact
  // comparison below would catch either.
  for (const char* name : {"nothing", "nothing", ""}) EXPECT_EQ(GetSprite(name), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "There is no sprite \"nothing\"\n");
}

TEST_F(DrawingTest, TheCameraGivesUpHeightToKeepItsWidth) {
  engine->SetScreenSize({48, 96});
  // The view is centred on (48, 48) with a half height of 48. A screen half as wide as it is high
  // sees 24 to each side, so its left edge is at 48 - 24 = 24.
  EXPECT_EQ(camera->ScreenToWorld({0, 0}), Vec2(24, 0));
  // Showing 48 to each side doubles what a pixel covers, so the half height grows to 96 and the
  // view runs from -48 to 144.
  camera->minHalfWidth = 48;
  EXPECT_EQ(camera->ScreenToWorld({0, 0}), Vec2(0, -48));
  EXPECT_EQ(camera->WorldToScreen({96, 144}), Vec2(48, 96));
}

TEST_F(DrawingTest, ALineRepeatsItsPictureAndFollowsItsGradient) {
  // The points are in world space here, so the object's place far off the screen must not matter.
  // The other line turns that off and is shifted by its place to y 20.
  auto& pictured = Place<LineRenderer>({500, 500});
  pictured.points = {{0, 80}, {96, 80}};
  pictured.sprite = GetSprite("quarters");
  pictured.SetWidth(20);
  // The picture repeats twice over 96 pixels, shifted back by half a picture. At x 12 that is 2 *
  // 12 / 96 - 0.5 = -0.25, which wraps to 0.75, the right half; at x 36 it is 0.25, the left half.
  pictured.textureScale = 2;
  pictured.textureOffset = -0.5f;
  auto& solid = Place<LineRenderer>({0, 20});
  solid.useWorldSpace = false;
  // The point at 48 is given twice, and the piece of no length must not disturb the line. The
  // gradient holds its end colours outside 0.25 to 0.75, and x 48 lies half-way between them, an
  // even mix of red and blue.
  solid.points = {{0, 0}, {48, 0}, {48, 0}, {96, 0}};
  solid.SetWidth(20);
  solid.gradient.colors = {{0.25f, kRed}, {0.75f, kBlue}};

  const Screenshot shot = Screenshot::Take();
  ExpectPixels(shot, {{{12, 85}, kGreen}, {{36, 85}, kRed}, {{60, 75}, kWhite}, {{84, 75}, kBlue}});
  ExpectPixels(shot, {{{10, 20}, kRed}, {{48, 20}, {0.5f, 0, 0.5f}}, {{90, 20}, kBlue}});
}

TEST_F(DrawingTest, ATrailFadesAndDoesNotFollowAPooledObjectToItsNextPlace) {
  auto& trail = Place<TrailRenderer>({0, 20});
  trail.SetWidth(10);
  trail.gradient = {};
  trail.time = 0.5f;
  for (int i = 0; i < 90; ++i) {
    trail.object->Move({1, 0});
    Step();
  }
  // The object has come to x 90 and the trail keeps its last half second, so its tail must end
  // between 55 and 65.
  ExpectPixels(Screenshot::Take(), {{{55, 20}, kBlack}, {{65, 20}, kWhite}, {{88, 20}, kWhite}});

  // Switched off, moved and switched on again, as a pool does. Neither the old trail nor a streak
  // from x 90 back to 0 may show.
  trail.object->SetActive(false);
  trail.SetPosition({0, 20});
  trail.object->SetActive(true);
  Step(2);
  ExpectPixels(Screenshot::Take(), {{{30, 20}, kBlack}, {{80, 20}, kBlack}});
}

TEST_F(DrawingTest, ParticlesFlyFromWhereTheEffectWasPutAfterItWoke) {
  auto& sparks = Place<ParticleSystem>({0, 0}, ParticleSettings{.sprite = "white",
                                                                .burst = 1,
                                                                .direction = 0,
                                                                .spread = 0,
                                                                .life = 5,
                                                                .speed = 40,
                                                                .gravity = {0, -40},
                                                                .worldSpace = true});
  // Moved before the first step, so the burst must start from here and not from where the object
  // was made.
  sparks.SetPosition({10, 50});
  Step();
  // In world space a flying particle does not follow its effect. After one second it is at x 10 +
  // 40 = 50 and y 50 - 40 / 2 = 30.
  sparks.SetPosition({500, 500});
  RunFor(1);
  ExpectPixels(Screenshot::Take(), {{{50, 30}, kWhite}});
}

TEST_F(DrawingTest, AParticleSystemPlaysPausesAndDiesOut) {
  auto& smoke = Place<ParticleSystem>(
      {0, 0}, ParticleSettings{.duration = 0.25f, .loop = true, .rate = 40, .prewarm = true});
  auto& flash = smoke.object->AddChild("Flash").Add<ParticleSystem>(
      ParticleSettings{.burst = 3, .bursts = {{0.5f, 2}}, .life = 2, .unscaledTime = true});
  Step();
  // Prewarming gives the loop its steady number of particles at the first step, instead of letting
  // it build up from none.
  EXPECT_NEAR(smoke.ParticleCount(), 40, 2);
  EXPECT_EQ(flash.ParticleCount(), 3);

  smoke.Pause();
  // Three seconds is longer than the flash's particles live. That all three remain shows that
  // pausing the parent stops its child's clock too.
  RunFor(3);
  EXPECT_EQ(flash.ParticleCount(), 3);
  EXPECT_FALSE(smoke.IsPlaying());

  smoke.Play();
  // The flash runs on unscaled time, so its second burst, two more at 0.5 seconds, comes even
  // while the scaled clock stands still.
  Time::SetScale(0);
  RunFor(1);
  EXPECT_EQ(flash.ParticleCount(), 5);

  Time::SetScale(1);
  smoke.Stop();
  // The flash's clock is now at about 2.1 seconds. Its first three particles are gone, but the two
  // born at 0.5 live until 2.5, and they keep the parent alive although it has none of its own.
  RunFor(1.1f);
  EXPECT_EQ(smoke.ParticleCount(), 0);
  EXPECT_TRUE(smoke.IsAlive());
  RunFor(1);
  EXPECT_FALSE(smoke.IsAlive());
}

}  // namespace
}  // namespace ember
