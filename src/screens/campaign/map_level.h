// One level's button on the campaign map: its number or its lock, and the stars earned in it.
#pragma once

#include "engine/ui/text.h"

namespace ember {

class ParticleControl;

class MapLevel : public Component {
 public:
  int Number = 1;
  bool IsLocked = true;
  int StarsCount = 0;

  Ref<Object> Lock;
  Ref<Object> LevelNumber;  // Has the number's text on it or below it.
  Ref<Object> PathPivot;    // Where the marker stands for this level.
  Ref<Object> Beacon;       // Shown while the level is open but not yet cleared.
  Ref<Object> Star;
  Ref<Text> SolidStars;

  float OverScale = 1.05f;
  float ClickScale = 0.95f;

  void Awake() override { originalScale_ = object->LocalScale(); }
  void OnDisable() override { ResetScale(); }

  void UpdateState(int starsCount, bool isLocked);
  void UpdateStars(int starsCount);

  void OnSelect();
  // Brings the effect here, and plays it.
  void EmitEffect(ParticleControl& effect);

  void OnPointerEnter() { GiveFeedback(OverScale); }
  void OnPointerPress() { GiveFeedback(ClickScale); }
  void OnPointerLeave() { ResetScale(); }
  void Scale(float value) { object->SetLocalScale(originalScale_ * value); }
  void ResetScale() { Scale(1); }

 private:
  void GiveFeedback(float scale);

  Vec2 originalScale_{1};
};

// Makes its text the number in its grandparent's name: 12 below "Level 12".
class MapLevelNumber : public Component {
 public:
  void Start() override;
};

}  // namespace ember
