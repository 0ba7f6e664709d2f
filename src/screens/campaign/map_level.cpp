/*
 * UpdateState stores the stars and the lock it is given and switches the button's parts to match,
 * while a tap goes through OnSelect to LevelsMap. Taps and size feedback are both ignored while
 * the map is blocked.
 */
#include "screens/campaign/map_level.h"

#include "data/shared/common.h"
#include "data/state/global.h"
#include "engine/render/particle_control.h"
#include "screens/campaign/levels_map.h"
#include "screens/campaign/map_camera.h"

namespace ember {

void MapLevel::UpdateState(int starsCount, bool isLocked) {
  StarsCount = starsCount;
  IsLocked = isLocked;
  UpdateStars(starsCount);
  Lock->SetActive(isLocked);
  Beacon->SetActive(!isLocked && starsCount == 0);
  LevelNumber->SetActive(!isLocked);
  if (!isLocked) LevelNumber->GetInChildren<Text>()->text = std::to_string(Number);
}

void MapLevel::UpdateStars(int starsCount) {
  Star->SetActive(starsCount > 0);
  SolidStars->object->SetActive(starsCount != 0);
  SolidStars->text = std::to_string(starsCount);
}

void MapLevel::OnSelect() {
  if (IsMapBlocked()) return;
  Log("Number: {}", Number);
  // The press left the button at ClickScale. Scales are taken from originalScale_, so they never
  // add up.
  ResetScale();
  // Set before the map is told, so that code run by the selection already finds the campaign type.
  Global::Instance->Type = GameType::Campaign;
  LevelsMap::OnLevelSelected(Number);
}

void MapLevel::EmitEffect(ParticleControl& effect) {
  effect.SetPosition(Position());
  effect.play();
}

void MapLevel::GiveFeedback(float scale) {
  if (!IsMapBlocked() && LevelsMap::GetIsClickEnabled()) Scale(scale);
}

void MapLevelNumber::Start() {
  // A name without a number leaves the text as it was.
  const auto number = Common::NumberInName(object->Parent()->Parent()->name);
  if (number) object->Get<Text>()->text = std::to_string(*number);
}

}  // namespace ember
