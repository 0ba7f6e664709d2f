/*
 * Opens gifts as the day's online time passes the marks in lstime. OnlinePopup holds the table,
 * splits the time into minutes and seconds and lights the badge; OnlinePopupUI draws the tiles and
 * takes the presses. Both follow TimeOnlineInday in Update, and note in lsOn the steps that they
 * have handled, so that a step is not opened again on each frame. The claims themselves are kept
 * in isOnlineReward, in the game data.
 */
#include "economy/gifts/online_gifts.h"

#include <cmath>

#include "data/saves/data_controller.h"
#include "data/shared/common.h"
#include "data/shared/main_ui_data.h"
#include "screens/dialogs/message_popup.h"
#include "screens/pages/ui_server.h"

namespace ember {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr float kIconScale = 0.4f;

GameData& Progress() { return DataController::Instance->Data; }

// The mark itself is not enough: a step of 5 minutes is still closed at 300 seconds and opens just
// after.
bool IsReached(int step, float onlineSeconds) {
  return onlineSeconds > static_cast<float>(OnlinePopup::lstime[step] * kSecondsPerMinute);
}

// Asked for only once the table has loaded.
const RewardInfo& GiftOf(int step) {
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
  return OnlinePopup::Instance->loadedListReward->listGiftReward[step];
}

Event<>& PressOf(const ShipItem& tile) { return tile.object->Get<UIButtonSimple>()->onPress; }

}  // namespace

void OnlinePopup::Awake() {
  Instance = this;
  loadedListReward = LoadPrizeTable<ListReward>(ListReward::kPath);
}

void OnlinePopup::Update() { UpdateLevelTimer(Progress().TimeOnlineInday); }

void OnlinePopup::UpdateLevelTimer(float onlineSeconds) {
  // The clock is rounded, but IsReached takes the raw seconds. 125.6 becomes 126 and shows as
  // 02:06; at 299.7 the clock reads 05:00 while a step of 5 minutes is still closed.
  const long whole = std::lround(onlineSeconds);
  minutes = static_cast<int>(whole / kSecondsPerMinute);
  seconds = static_cast<int>(whole % kSecondsPerMinute);

  for (int step = 0; step < kOnlineGiftCount; ++step) {
    if (lsOn[step] || !IsReached(step, onlineSeconds)) continue;
    // Marked before the test below, so a step that is already claimed, or has no table behind it,
    // is passed over once and then skipped on later frames.
    lsOn[step] = true;
    if (Progress().isOnlineReward[step] || !loadedListReward) continue;
    Log("online update");
    MainUIData::Instance->onlineNoti->SetActive(true);
  }
}

void OnlinePopupUI::OnEnable() {
  const bool hasTable = OnlinePopup::Instance->loadedListReward.has_value();
  gifts->SetActive(hasTable);
  unavailable->SetActive(!hasTable);
  if (!hasTable) return;

  // Forgetting the handled steps makes the UpdateLevelTimer call below offer each reached one
  // again, so the tiles match the claims at this moment. The loop locks them all first, which
  // leaves the unreached ones closed.
  lsOn = {};
  for (int step = 0; step < kOnlineGiftCount; ++step) {
    ActiveButton(step, false);
    lsItem[step]->nameTxt->text = std::to_string(OnlinePopup::lstime[step]);
  }
  UpdateLevelTimer(Progress().TimeOnlineInday);
}

void OnlinePopupUI::Update() {
  // OnEnable hides the gifts when there is no table, so this test also keeps Offer from asking
  // GiftOf for one.
  if (gifts->ActiveSelf()) UpdateLevelTimer(Progress().TimeOnlineInday);
}

void OnlinePopupUI::Hide() { UIServer::main->PreviousPage(); }

void OnlinePopupUI::OnButtonYes() {
  MessagePopup& message = *MessagePopup::instance;
  message.SetOnButtonYes(message, &MessagePopup::Hide);
}

void OnlinePopupUI::UpdateLevelTimer(float onlineSeconds) {
  for (int step = 0; step < kOnlineGiftCount; ++step) {
    if (!lsOn[step] && IsReached(step, onlineSeconds)) Offer(step);
  }
  const OnlinePopup& holder = *OnlinePopup::Instance;
  timerTxt->text = fmt::format("{:02}:{:02}", holder.minutes, holder.seconds);
}

void OnlinePopupUI::ActiveButton(int step, bool open) {
  ShipItem& tile = *lsItem[step];
  const TileLook& look = open ? tickSpr : blockSpr;
  tile.background->sprite = look.background;
  tile.iconSelected->sprite = look.frame;
  tile.iconTick->sprite = look.mark;
  tile.descTxt->text = "Locked";
  // Tiles are set up again each time the page is enabled; without this, the handlers from earlier
  // calls of Offer would pile up on the same button.
  PressOf(tile).Clear();
  if (!open) return;
  tile.iconImg->object->SetLocalScale(kIconScale);
  Common::SetIconImageReward(*tile.iconImg, GiftOf(step).name, true);
}

void OnlinePopupUI::Offer(int step) {
  lsOn[step] = true;
  // This must come first: it writes "Locked" and clears the press handlers, and the two calls
  // below then put the real caption and the new handler in place.
  ActiveButton(step, true);
  ShowClaimed(step, Progress().isOnlineReward[step]);
  PressOf(*lsItem[step]).Add(*this, [this, step] { OnButtonOnClick(step); });
}

void OnlinePopupUI::ShowClaimed(int step, bool claimed) {
  ShipItem& tile = *lsItem[step];
  tile.iconImg->object->SetActive(!claimed);
  tile.iconSelected->object->SetActive(!claimed);
  tile.iconTick->object->SetActive(claimed);
  tile.descTxt->text = claimed ? "Claimed" : AmountCaption(GiftOf(step));
}

void OnlinePopupUI::OnButtonOnClick(int step) {
  // Claimed tiles have a press handler too, so this test is what keeps a gift from being granted
  // twice. The save comes last, after both the flag and the reward.
  if (Progress().isOnlineReward[step]) return;
  Progress().isOnlineReward[step] = true;
  MainUIData::Instance->onlineNoti->SetActive(false);
  ShowClaimed(step, true);
  Common::Reward(GiftOf(step), false);
  DataController::Instance->SaveLocalGameData();
}

}  // namespace ember
