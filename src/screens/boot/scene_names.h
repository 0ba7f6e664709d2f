// The name of every scene, written here once. The catalog that builds a scene and the rules that
// load it or ask which one is running use the same constant, so that a slip in a name is a compile
// error rather than a scene that never loads.
#pragma once

#include <string_view>

namespace ember {

inline constexpr std::string_view kBootScene = "Boot";       // The first, which makes the managers.
inline constexpr std::string_view kMainScene = "MainScene";  // The hub, and all that it reaches.
inline constexpr std::string_view kBattleScene = "Game";
// The same battle, flown from the map editor; it ends by going back there.
inline constexpr std::string_view kTestBattleScene = "Game1";
inline constexpr std::string_view kMapEditorScene = "MapEditor";
inline constexpr std::string_view kWaveEditorEntryScene = "WaitScene";
inline constexpr std::string_view kWaveEditorScene = "WavePatternEditor";
inline constexpr std::string_view kRewardScene = "RewardScene";
inline constexpr std::string_view kShopScene = "ShopScene";

}  // namespace ember
