// What a player has earned, read through pilot's paths, and a save that has earned a great deal.
#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "data/state/field_paths.h"

namespace ember {

// Everything that the game shows as granted and that a player would miss if it went.
inline const std::vector<std::string>& HeldPaths() {
  static const std::vector<std::string> paths = {
      "Player.TotalCoin",      "Player.TotalDiamond", "Player.TotalEnergy",
      "Player.AirPlanePiece",  "Player.DronePiece",   "Player.SpecialItems",
      "Player.EquipAmor",      "Player.EquipWeapon",  "Player.PlayerAircraftLevels",
      "Player.PlayerClass",    "Player.ListDrone",    "Player.Tech_Level",
      "Data.CurrentLevel",     "Data.TotalStar",      "Data.EasyStar",
      "Data.HardStar",         "Data.HellStar",       "Data.BossStar",
      "Data.AchieventMission", "Data.EndLessMission",
  };
  return paths;
}

using Holdings = std::map<std::string, nlohmann::json>;

// Lines of a script that print the paths, for LastShown to read from its output.
inline std::string PrintLines(const std::vector<std::string>& paths) {
  std::string lines;
  for (const std::string& path : paths) lines += "print " + path + "\n";
  return lines;
}

// The last value of each of the paths that a script printed.
inline Holdings LastShown(const std::string& output, const std::vector<std::string>& paths) {
  Holdings shown;
  const std::regex line(R"(^(\S+) = (.*)$)", std::regex::multiline);
  for (auto it = std::sregex_iterator(output.begin(), output.end(), line);
       it != std::sregex_iterator(); ++it) {
    if (std::ranges::count(paths, (*it)[1].str()) == 0) continue;
    shown[(*it)[1]] = nlohmann::json::parse((*it)[2].str(), nullptr, false);
  }
  return shown;
}

inline nlohmann::json ValueAt(std::string_view path) {
  return nlohmann::json::parse(GetByPath(path).value_or(""), nullptr, /*allow_exceptions=*/false);
}

inline Holdings HoldingsNow() {
  Holdings held;
  for (const std::string& path : HeldPaths()) held[path] = ValueAt(path);
  return held;
}

// Every number at least as large as the one shown, in the same place; all else the same.
inline bool AtLeast(const nlohmann::json& kept, const nlohmann::json& shown) {
  if (shown.is_number()) return kept.is_number() && kept >= shown;
  if (shown.type() != kept.type() || shown.size() > kept.size()) return false;
  if (shown.is_array()) {
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (!AtLeast(kept[i], shown[i])) return false;
    }
    return true;
  }
  if (shown.is_object()) {
    for (const auto& [key, value] : shown.items()) {
      if (!kept.contains(key) || !AtLeast(kept[key], value)) return false;
    }
    return true;
  }
  return kept == shown;
}

// The paths of what was held before and is short now, with both values.
inline std::vector<std::string> Losses(const Holdings& before, const Holdings& now) {
  std::vector<std::string> lost;
  for (const auto& [path, value] : before) {
    const auto kept = now.find(path);
    if (kept == now.end() || !AtLeast(kept->second, value)) {
      lost.push_back(fmt::format("{} was {}, is {}", path, value.dump(),
                                 kept == now.end() ? "missing" : kept->second.dump()));
    }
  }
  return lost;
}

// Lines that make a save of a long career: forty levels cleared, every boss open, all ships owned
// and a store of everything. They end with a restart, so the game has read it back.
inline std::string RichSave() {
  const auto grid = [](int filled) {
    std::vector<std::string> rows(300, "[0,0,0]");
    for (int row = 0; row < filled; ++row) rows[row] = "[1,1,1]";
    return fmt::format("[{}]", fmt::join(rows, ","));
  };
  std::vector<std::string> equipment;
  for (int piece = 0; piece < 30; ++piece) {
    equipment.push_back(fmt::format(R"({{"id":{},"level":{},"classEquip":{}}})", piece % 15 + 1,
                                    piece % 10 + 1, piece % 4 + 1));
  }
  const std::string owned = fmt::format("[{}]", fmt::join(equipment, ","));
  return fmt::format(R"(set Player.TotalCoin 50000000
                        set Player.TotalDiamond 900000
                        set Player.TotalEnergy 500
                        set Player.AirPlanePiece [500,500,500,500,500,500]
                        set Player.PlayerAircraftLevels [30,20,10,5,1,1]
                        set Player.DronePiece 900
                        set Player.ListDrone [5,4,3,2,1,1,0,0]
                        set Player.SpecialItems [20,20,20,20,20]
                        set Player.EquipAmor {0}
                        set Player.EquipWeapon {0}
                        set Player.NumberCup 2500
                        set Data.CurrentLevel 41
                        set Data.TotalStar 120
                        set Data.EasyStar {1}
                        set Data.HardStar {1}
                        set Data.BossStar {2}
                        restart
                        expect Data.CurrentLevel == 41)",
                     owned, grid(40), grid(8));
}

}  // namespace ember
