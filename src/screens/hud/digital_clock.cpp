/*
 * Adds or subtracts the frame's time and rewrites the text each frame while running; Activate
 * starts or restarts it.
 */
#include "screens/hud/digital_clock.h"

#include <fmt/format.h>

#include "battle/game_controller.h"

namespace ember {

void DigitalClock::Start() {
  if (isAutoStart) Activate(totalTime);
}

void DigitalClock::Activate(float time) {
  timeCount = time;
  if (!txtTimer) txtTimer = object->Get<Text>();
  isRunning = true;
}

void DigitalClock::Update() {
  if (!isRunning) return;
  timeCount = std::max(timeCount + (isCountDown ? -Time::Delta() : Time::Delta()), 0.0f);
  const int seconds = static_cast<int>(timeCount);
  // The fraction is dropped, so 75.9 seconds shows as 01:15.
  txtTimer->text = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
  if (GameController::Instance->IsDecided()) isRunning = false;
}

}  // namespace ember
