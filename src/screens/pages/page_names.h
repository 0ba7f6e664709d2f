// The name of every page that a scene adds to its page stack, written here once. The builders that
// lay a page out and the rules that open, test or close it use the same constant, so that a slip
// in a name is a compile error rather than a page that never opens. The page with no dialog is
// UIServer::kDefaultPage.
#pragma once

#include <string_view>

namespace ember {

// Both scenes.
inline constexpr std::string_view kQuitPage = "QuitUI";
inline constexpr std::string_view kSettingPage = "SettingPopup";
inline constexpr std::string_view kMessagePage = "MessagePopup";
inline constexpr std::string_view kRewardPage = "RewardPopup";
inline constexpr std::string_view kRatePage = "RatePopup";

// The main menu.
inline constexpr std::string_view kLanguagePage = "LanguagePopup";
inline constexpr std::string_view kSelectLevelPage = "SelectLevel_Popup";
inline constexpr std::string_view kLevelInfoPage = "LevelInfoPopup";
inline constexpr std::string_view kCoinConfirmPage = "CoinConfirmPopup";
inline constexpr std::string_view kDailyRewardPage = "DailyRewardPopup";
inline constexpr std::string_view kOnlineRewardPage = "OnlineRewardPopup";
inline constexpr std::string_view kGachaPage = "Gacha";
inline constexpr std::string_view kUpgradePage = "UpgradePopup";
inline constexpr std::string_view kEvolutionPage = "EvolutionPopup";
inline constexpr std::string_view kUpgradeShipPage = "UpgradeShip";
inline constexpr std::string_view kLoginPage = "LoginPopup";
inline constexpr std::string_view kLeaderboardPage = "LeaderboardPopup";
inline constexpr std::string_view kArenaSearchPage = "ArenaSearch";
inline constexpr std::string_view kCreateRoomPage = "CreateRoomUI";
inline constexpr std::string_view kRoomWaitingPage = "RoomWaitingToPlayUI";
// The older panels, which no control of the hub opens any more.
inline constexpr std::string_view kTabbedShopPage = "TabbedShop";
inline constexpr std::string_view kGiftReceivePage = "GiftReceivePopup";
inline constexpr std::string_view kOlderOnlineGiftsPage = "OnlineReward";
inline constexpr std::string_view kDailyGiftPage = "DailyGiftPopup";
inline constexpr std::string_view kAchievementPage = "Achievement";
inline constexpr std::string_view kCoinReceivePage = "CoinReceivePopup";
inline constexpr std::string_view kVipPage = "VIPPopup";
inline constexpr std::string_view kWheelSpinPage = "WheelSpin";

// The battle.
inline constexpr std::string_view kBossPage = "BossUI";
// The video offer: the revive over the battle, or double gold over the result.
inline constexpr std::string_view kOfferPage = "Popup";
inline constexpr std::string_view kResultPage = "ResultUI";
inline constexpr std::string_view kResultMultiPage = "ResultMultiUI";

// The wave editor.
inline constexpr std::string_view kEditorDialogPage = "EditorPopup";

}  // namespace ember
