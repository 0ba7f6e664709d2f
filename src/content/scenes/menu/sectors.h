// The eight sectors of the campaign, each of ten levels and a boss.
#pragma once

#include <array>
#include <string_view>

#include "data/tables/tables.h"
#include "engine/core/color.h"

namespace ember {

struct Sector {
  std::string_view name;
  Color color;
};

inline constexpr std::array<Sector, kBossCount> kSectors = {{
    {"Azure Reach", Color::Hex(0x3fa9ff)},
    {"Shatter Belt", Color::Hex(0xe0a86a)},
    {"Verdant Veil", Color::Hex(0x3fe08a)},
    {"Cinder Drift", Color::Hex(0xff7433)},
    {"Glacier Deep", Color::Hex(0x8fe6ff)},
    {"Storm Crown", Color::Hex(0xa56bff)},
    {"Iron Grave", Color::Hex(0x8fb5a3)},
    {"Ember Heart", Color::Hex(0xff4a2b)},
}};

}  // namespace ember
