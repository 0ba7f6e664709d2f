/*
 * Most of these components read the screen's height over its width once, as they start, and shift
 * their object by fixed steps when it is squat. BgAdjust instead sizes a picture from its own
 * ratio and its parent's room.
 */
#include "screens/controls/fitters.h"

#include "data/state/constants.h"
#include "data/state/game_adverts.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"

namespace ember {
namespace {

// Shapes of screens, as height over width.
constexpr float kThreeByFour = 1.34f;
constexpr float kTwoByThree = 1.5f;
constexpr float kTenBySixteen = 1.6f;
constexpr float kTall = 1.7f;

float ScreenShape() {
  const Vec2 screen = Engine::Get().ScreenSize();
  return screen.y / screen.x;
}

void Raise(Object& object, float units) {
  RectTransform& rect = RectOf(object);
  rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, units));
}

void RaiseForShape(Object& object, bool isSquat) {
  if (isSquat) {
    Raise(object, 40);
  } else if (ScreenShape() < kTenBySixteen) {
    // A screen of 1200 by 1860 has the shape 1.55 and gets 20; from 1.6 up nothing moves.
    Raise(object, 20);
  }
}

}  // namespace

void FixResolution::Awake() { RaiseForShape(*object, ScreenShape() <= kTwoByThree); }

Routine MarginTop::Margin() {
  co_await Seconds(0.3f);
  // The position is read after the wait, so the shift adds to whatever was set meanwhile. Exactly
  // 1.5 is not squat here, unlike in FixResolution.
  RaiseForShape(*object, ScreenShape() < kTwoByThree);
}

void MarginBottom::Start() {
  if (ScreenShape() < kTwoByThree) Raise(*object, 10);
}

void FixResolutionLoadingBar::Awake() {
  if (ScreenShape() >= kThreeByFour) return;
  object->SetLocalScale({1, 1.3f});
  // Needs at least two children.
  Raise(*object->Children()[1], 10);
  Raise(*object, 150);
}

void FixResolutionCanvas::Awake() {
  // A warning, so it shows without the ordinary log.
  LogFailure("{}", ScreenShape());
  object->Get<Canvas>()->SetMatch(ScreenShape() > kTall ? 0 : 1);
}

void FixBottomResolution::Start() { GameAdverts::Get().HideBanner(); }

void BgAdjust::Start() {
  const Vec2 reference = Constants::ScreenResolution();
  if (presetRatio == 0) presetRatio = reference.x / reference.y;

  const Vec2 room = RectOf(*scaleTarget->object->Parent()).Size();
  // The side that would fall short is fitted and the other overflows. In a room of 1080 by 1920, a
  // ratio of 0.5 gives a height of 2160, and 0.75 gives a width of 1440.
  if (presetRatio <= 1 / ScreenShape()) {
    scaleTarget->Place(place::Across(0, room.x / presetRatio));
  } else {
    scaleTarget->Place(place::Down(room.y * presetRatio));
  }
}

}  // namespace ember
