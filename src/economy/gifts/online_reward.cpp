/*
 * Waits a moment after the menu starts, settles what the stored date calls for, then lights a
 * badge and puts the gift icons on the tiles. The icons come from the table that OnlinePopup
 * holds, so its instance has to exist by the time the routine resumes.
 */
#include "economy/gifts/online_reward.h"

#include "data/saves/data_controller.h"
#include "data/shared/common.h"
#include "data/shared/main_ui_data.h"
#include "data/state/setting_keys.h"
#include "economy/gifts/daily_gift.h"
#include "economy/gifts/online_gifts.h"
#include "engine/storage/clock.h"
#include "screens/dialogs/message_popup.h"

namespace ember {
namespace {

constexpr float kCheckDelay = 0.1f;
constexpr int kBadgeIndex = 2;
constexpr float kGiftScale = 0.5f;

}  // namespace

void OnlineReward::Start() {
  Instance = this;
  StartRoutine(Begin());
}

void OnlineReward::OnClosePopup() { MessagePopup::instance->Hide(); }

Routine OnlineReward::Begin() {
  co_await Seconds(kCheckDelay);
  CheckStart();
  MainUIData::Instance->ListNotiFunc[kBadgeIndex]->SetActive(true);

  const std::optional<ListReward>& table = OnlinePopup::Instance->loadedListReward;
  // The table is tested in the loop condition, so without one the tiles keep the icons they had.
  // With one, it needs at least as many entries as there are tiles.
  for (size_t i = 0; table && i < tiles.size(); ++i) {
    Common::SetIconImageReward(*tiles[i].gift, table->listGiftReward[i].name, true);
    tiles[i].gift->object->SetLocalScale(kGiftScale);
  }
}

void OnlineReward::CheckStart() {
  if (setting::kDateTime.Get().empty()) {
    DataController::Instance->Data.TimeOnlineInday = 0;
  } else {
    DailyGiftController& daily = *DailyGiftController::Instance;
    daily.activeReward = !daily.isClick;
    LockTiles();
  }
  // Written only after the test above, which tells the first start by an empty date.
  setting::kDateTime.Set(Engine::Get().Clock().Now().DayMonthYear());
  Engine::Get().Settings().Flush();
}

void OnlineReward::LockTiles() {
  for (const Tile& tile : tiles) {
    tile.locked->SetActive(true);
    for (Object* state : {tile.active, tile.claimed, tile.doneMark}) state->SetActive(false);
  }
}

}  // namespace ember
