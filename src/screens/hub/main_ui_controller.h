// Runs the menu scene. It shows one full-screen panel at a time, keeps the tabs and the bottom bar
// in step with it, shows the player's currencies, opens the menu's dialogs and starts the campaign.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/text.h"
#include "screens/hub/base_screen_ui.h"

namespace ember {

enum class StageTypes {
  None,
  Campaign,
  BossMode,
  EndLessMode,
  Arena,
  CardUI,
  GaraUI,
  QuestUI,
  ShopUI
};

class MainUIController : public Component {
 public:
  // What SwitchScreen takes. The first three are also places in `lsButtonTop`.
  enum Screen {
    kCampaign = 1,
    kEndless,
    kBoss,
    kHangar,
    kCards,
    kHome,
    kQuests,
    kShop,
    kComingSoon
  };
  static constexpr int kArenaTab = 0;
  // What OnButtonAdd takes.
  enum Currency { kGems, kGold };

  Ref<BaseScreenUI> StageUI, BossModeUI, EndLessUI, ArenaUI, GaraUI, CardUI, QuestUI, ShopUI;
  StageTypes stageType = StageTypes::None;

  // The top tabs, and the looks of the even and the odd ones.
  std::vector<Ref<Image>> lsButtonTop;
  std::array<const Sprite*, 2> spriteButtonOnpress{}, spriteButtonUp{};
  // The bottom bar, and the looks of its first button, of the next two, and of the rest.
  std::vector<Ref<Image>> lsButtonOnBottom;
  std::array<const Sprite*, 3> spritePress{}, spriteUp{};
  // The top bars of the modes, the quests and the shop. At most one is shown.
  Ref<Object> topObj, questTop, shopTOp;

  Ref<Text> playerCoin, playerDiamond, playerStar;
  std::vector<Ref<Object>> DifficultLevel, ListBlockLevel;

  void Awake() override { BaseScreenUI::unable = false; }
  void Start() override;

  void SwitchScreen(int index);
  void OnButtonArena();
  // Opens the shop on that currency.
  void OnButtonAdd(int index);
  void OnClickButtonTop(int index);
  void ChangeSpriteBottom(int index);

  // Starts the campaign level and difficulty that are chosen, after `beforeBattle`.
  void OnClickPlayLevel();
  // Raised as a campaign battle is about to load; the card screen records its research then.
  static inline Event<> beforeBattle;
  void OnCLickPlayZone(int level);
  void SetLevel(int level);
  void CheckDiffcultLevel(int index);
  void CheckBlockLevel();

  void OnClickSettingBtn();
  void OnDailyReward();
  void OnGachaPopup();
  void OnOnlineReward();
  void OnRateMe();
  void OnClickClosePopupSelectLevel() { ClosePopup(); }
  void OnClickClosePopupSettingPopup() { ClosePopup(); }
  void OnClickClosePopupOnlineReward() { ClosePopup(); }
  void OnClickRewardScene();
  void OnButtonQuit();

  void SetPlayerInfoUI();
  // 1234567 gives "1,234,567".
  static std::string GetFriendlyNumber(int number);

 private:
  struct Destination;

  static std::span<const Destination> Destinations();

  Routine Begin();
  void GoTo(StageTypes stage);
  void ShowComingSoon();
  void ClosePopup();
};

}  // namespace ember
