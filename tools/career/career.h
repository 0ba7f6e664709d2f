// The campaign on Easy from a fresh save, as a player lives it: every level is chosen on the map
// and flown by touch, and nothing is spent that was not earned in those battles.
#pragma once

#include <string>
#include <vector>

#include "career/sortie.h"
#include "data/records/character_data.h"

namespace ember::pilot {

inline constexpr int kMostAttempts = 3;

struct Habits {
  Hands hands = Hands::Autopilot;
  bool upgrades = true;
};

struct CareerStep {
  int level = 0;
  int attempts = 0;
  Sortie last;
  int shipLevel = 0;
  CharacterClass shipClass = CharacterClass::D;
};

// A step for each level, up to the first that kMostAttempts did not clear.
std::vector<CareerStep> PlayCareer(Driver& driver, const Habits& habits = {});

// A heading, and a row for each step.
std::string CareerTable(const std::vector<CareerStep>& steps);

}  // namespace ember::pilot
