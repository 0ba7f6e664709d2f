// The boss mode's panel. It pages through the bosses, shows the locks and the rewards of each, and
// starts the fight: free a few times a day, then for gems.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/tables/tables.h"
#include "screens/hub/base_screen_ui.h"
#include "screens/modes/difficulty_buttons.h"

namespace ember {

struct LanguageKey;
class RewardItem;
class Text;
class UIButtonSimple;

class BossModeUI : public BaseScreenUI {
 public:
  static constexpr int kLevelsPerBoss = 10;

  std::vector<Ref<Object>> lsBoss;  // A figure for each row of the boss tables.
  Ref<Object> BossCover;            // The notice on a locked boss, with a text below it.
  Ref<Text> bossName;
  DifficultyButtons difficulties;
  std::vector<Ref<RewardItem>> lsReward;
  Ref<Object> btnNext, btnPre;
  Ref<UIButtonSimple> btnGo;

  int BossSelected = 1;  // From 1.
  int BossMode = 0;
  // What the panel calls each boss. The language tables name four, and the last four bosses
  // take their names again.
  std::array<std::string, kBossCount> bossNames;

  void Start() override;
  void Show(std::function<void()> onComplete = {}) override;

  static std::array<std::string, kBossCount> NamesIn(const LanguageKey& language);
  // Here and below, `bossIndex` is counted from 0. This is the name that the map gives a boss.
  static std::string BossName(int bossIndex);
  void SetUp(int bossIndex);
  void OnButtonMode(int index);
  void OnButtonNext() { Page(1); }
  void OnButtonPre() { Page(-1); }
  void OnButtonGo();
  // Loops the seventh boss's second pose. A figure that is a still portrait has none.
  void PlayAnimationBoss7();

 private:
  Routine OpenReachedBosses();
  void Page(int step);
  void ShowLock(int bossIndex);
  void ShowPrice();
  void BuyPlay();
};

}  // namespace ember
