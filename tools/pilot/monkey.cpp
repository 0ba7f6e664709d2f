/*
 * Plays at random from the driver's dice, picking mostly among the controls that can be reached at
 * that moment and letting frames pass between steps. Monkey goes on for a given number of steps,
 * while ReturnToHub stops once it recognises the hub and throws a Failure when its steps run out.
 */
#include "pilot/monkey.h"

#include <fmt/format.h>

#include "engine/core/world.h"
#include "pilot/paths.h"
#include "pilot/screen.h"
#include "screens/boot/scene_names.h"

namespace ember::pilot {
namespace {

// Out of a hundred steps.
constexpr int kControlTaps = 68;
constexpr int kBlindTaps = 8;
constexpr int kDrags = 14;
// The shares add up to 97; the other 3 steps in a hundred type a number and wait.
constexpr int kBackKeys = 7;

// With half a second of waiting before each step, this is 300 seconds of game time, besides the
// taps.
constexpr int kStepsToHub = 600;

Vec2 AnyPoint(Random& dice) {
  return Vec2{dice.Value(), dice.Value()} * Engine::Get().ScreenSize();
}

void TapAnyControl(Driver& driver) {
  std::vector<Vec2> points;
  for (const Target& control : ShownControls()) {
    if (control.point) points.push_back(*control.point);
  }
  if (points.empty()) return;
  driver.Tap(points[driver.Dice().Range(0, static_cast<int>(points.size()))]);
}

void TakeStep(Driver& driver) {
  Random& dice = driver.Dice();
  int roll = dice.Range(0, 100);
  // Whether the roll falls in the next share of the hundred.
  const auto within = [&roll](int share) {
    // A roll of 70 leaves 2 after the control taps and -6 after the blind taps, so it taps
    // blindly.
    roll -= share;
    return roll < 0;
  };
  if (within(kControlTaps)) return TapAnyControl(driver);
  if (within(kBlindTaps)) return driver.Tap(AnyPoint(dice));
  if (within(kDrags)) {
    // Drawn in separate statements, because the order in which a call's arguments are evaluated is
    // not fixed and could change the drag.
    const Vec2 from = AnyPoint(dice);
    const Vec2 to = AnyPoint(dice);
    return driver.Drag(from, to, dice.Range(0.0f, 0.3f));
  }
  if (within(kBackKeys)) return driver.Press(Key::Escape);
  Input::Get().ReportText(fmt::to_string(dice.Range(-20, 2000)));
  driver.Wait(dice.Range(0.0f, 3.0f));
}

bool AtHub() {
  if (World::Get().SceneName() != kMainScene || ReadPath("page") != "default") return false;
  return std::ranges::any_of(ShownControls(), [](const Target& control) {
    return control.point && control.Answers("Hangar");
  });
}

}  // namespace

void Monkey(Driver& driver, int steps) {
  for (int step = 0; step < steps; ++step) {
    TakeStep(driver);
    // Mostly in a hurry, which is when things break.
    driver.Wait(driver.Dice().Range(0, 4) == 0 ? 0.3f : 0.02f);
  }
}

void ReturnToHub(Driver& driver) {
  for (int step = 0; step < kStepsToHub; ++step) {
    driver.Wait(0.5f);
    if (AtHub()) return;
    if (driver.Dice().Range(0, 3) == 0) {
      driver.Press(Key::Escape);
    } else {
      TapAnyControl(driver);
    }
  }
  throw Failure(fmt::format("stuck on page {} of {}, which shows: {}", ReadPath("page"),
                            ReadPath("scene"), fmt::join(ShownTexts(), " | ")));
}

}  // namespace ember::pilot
