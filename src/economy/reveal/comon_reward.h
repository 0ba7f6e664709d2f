// The overlay on which the player sees whatever has just been granted. It runs in unscaled time, so
// it also works over a paused battle.
#pragma once

#include <string>
#include <string_view>

#include "data/records/player_data.h"
#include "data/records/reward_info.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/pages/page_overlay.h"

namespace ember {

class AnimCtrl;

// What the overlay shows for one kind of reward. A part that never changes is left empty.
struct RewardPanel {
  Ref<Object> object;
  Ref<Image> icon;
  Ref<Text> amount;
};

class ComonReward : public PageOverlay {
 public:
  RewardPanel goldObj, gemObj, energyObj, airPieceObj, dronePieceObj, powerupObj, equipObj;
  Ref<Image> equipFrame;
  // Holds the equipment box while it opens.
  Ref<Object> subObject;
  Ref<Object> oKBtn;
  // Clips of this object's ClipPlayer; empty for none.
  std::string hide;
  std::string show;

  void Start() override;
  void Update() override { StepClip(); }

  void SetActive(bool active);
  void OnClick_OK();
  // The back key stands for OK. False if the overlay is not in the way, and so does not take it.
  bool OnBack() override;

 private:
  void ExposeReward(const RewardInfo& reward);
  void ExposeEquip(const EquipData& equip, std::string_view kind);
  void open_gift();

  RewardPanel* PanelFor(RewardKind kind);
  void Reveal(const RewardPanel& panel);
  void StepClip();
  void BeginClip(const std::string& clip);
  bool IsClosing() const { return !currentClip.empty() && currentClip == hide; }

  std::string currentClip;
  float clipTime_ = 0;
  EquipData equipInfo;
  std::string_view typeInfo;
};

}  // namespace ember
