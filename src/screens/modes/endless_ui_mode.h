// The endless mode's panel: five stages on a sliding strip, each opened by campaign stars and each
// with two missions whose tiers are claimed here. The battle feeds those through CheckMission.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "screens/hub/base_screen_ui.h"

namespace ember {

class QuestItem;
class Text;
class UIButtonSimple;

class EndLessUIMode : public BaseScreenUI {
 public:
  static constexpr int kStageCount = 5;
  static constexpr int kMissionsPerStage = 2;
  // The stars that open each stage, and where the strip stands while that stage is shown.
  static constexpr std::array<int, kStageCount> lsTargetStar = {10, 30, 50, 100, 200};
  static constexpr std::array<float, kStageCount> kStripPositions = {0, -379, -739, -1131, -1496};

  std::array<Ref<Image>, kStageCount> lsPlane;
  std::array<Ref<Object>, kStageCount> lsTitle;
  Ref<Object> contentTrans;
  Ref<Object> textCover;  // The notice on a locked stage, with a text below it.
  Ref<UIButtonSimple> GoButton;
  Ref<Object> nextBtn, preBtn;
  std::array<Ref<QuestItem>, kMissionsPerStage> lsQuest;

  int planeIndex = 0;

  void Start() override;
  void Show(std::function<void()> onComplete = {}) override;

  void SetUp();
  void OnButtonNext() { Page(1); }
  void OnButtonPre() { Page(-1); }
  void OnButtonGo();

  // For stage s, type 2s adds `number` to the enemies destroyed, and type 2s + 1 keeps the most
  // waves survived.
  static void CheckMission(int type, int number);
  // "10/30" gives {10, 30}.
  static std::vector<int> ListStringSplit(std::string_view text);

 private:
  void Page(int step);
  void Slide();
  void ShowMission(int row);
  void Claim(int mission);
  void Grant(int mission);
};

}  // namespace ember
