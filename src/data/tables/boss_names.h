// What the eight bosses are called, by their rows in the boss tables.
#pragma once

#include <array>
#include <string_view>

namespace ember {

inline constexpr std::array<std::string_view, 8> kBossNames = {
    "Warden", "Gorgon", "Carousel", "Hive Mother", "Grappler", "Maelstrom", "Revenant", "Eclipse"};

}  // namespace ember
