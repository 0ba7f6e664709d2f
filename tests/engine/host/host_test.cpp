/*
 * Checks how the host fits the picture into a window, turns SDL events into touches and refuses
 * links that are not web addresses.
 */
#include "engine/host/device.h"
#include "engine/host/framing.h"
#include "engine/host/input_feed.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using HostTest = EngineTest;

TEST_F(HostTest, ThePictureStaysPortrait) {
  EXPECT_EQ(Letterbox({540, 960}), (Rect{{0, 0}, {540, 960}}));
  // The width is held to 3/4 of the height, 810 of 1080, leaving 555 on each side.
  EXPECT_EQ(Letterbox({1920, 1080}), (Rect{{555, 0}, {1365, 1080}}));
  EXPECT_EQ(Letterbox({300, 1000}), (Rect{{0, 150}, {300, 850}}));
}

TEST_F(HostTest, TheMouseIsOneFingerAmongOthersUntilTheFocusGoes) {
  InputFeed feed;
  // Finger positions are fractions of 100 x 200: (0.5, 0.25) is pixel (50, 50), which maps to (2 x
  // 50, 400 - 2 x 50) = (100, 300).
  feed.SetMapping({100, 200}, Affine::From({0, 400}, 0, {2, -2}));
  feed.Handle({.motion = {.type = SDL_MOUSEMOTION, .x = 5, .y = 5}});
  feed.Handle({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 731, .x = 0.5f, .y = 0.25f}});
  feed.Handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10}});
  Step();
  const auto touches = Input::Get().Touches();
  ASSERT_EQ(touches.size(), 2);
  EXPECT_EQ(touches[0].position, Vec2(100, 300));
  EXPECT_EQ(touches[1].position, Vec2(20, 400));

  feed.CancelTouches();
  // The cancelled touches may take one frame to end and must be gone in the next.
  Step(2);
  EXPECT_TRUE(Input::Get().Touches().empty());
}

TEST_F(HostTest, OnlyWebAddressesAreOpened) {
  OpenWebPage("file:///bin/sh");
  OpenWebPage("https://example.org/");
  EXPECT_EQ(Device::Get().openedPages, std::vector<std::string>{"https://example.org/"});
}

}  // namespace
}  // namespace ember
