// A fixture that has booted the real game on a fresh data folder, and plays pilot's lines on it:
//
//   PLAY("battle campaign 1 easy\n wait 5");
//   EXPECT_EQ(GameController::Instance->State(), GameState::IsPlaying);
#pragma once

#include <gtest/gtest.h>

#include "pilot/script.h"

#define PLAY(script)                                                \
  do {                                                              \
    const ::ember::Problem problem = pilot::Play(driver, (script)); \
    ASSERT_FALSE(problem) << *problem;                              \
  } while (false)

namespace ember {

class GameTest : public testing::Test {
 protected:
  explicit GameTest(pilot::Options options = {.date = DateTime::FromDate(2027, 3, 5)})
      : driver(std::move(options)) {}

  pilot::Driver driver;
};

}  // namespace ember
