// The HUD's three skill buttons: the ship's own skill, and the rocket strike and the shield that
// were taken from the stock. Each works only while its charge bar is full.
#pragma once

#include "engine/core/component.h"

namespace ember {

class Image;
class PlayerAircraft;
class PlayerSkillController;

class PlayerSkill : public Component {
 public:
  // The two buttons that are hidden without their item.
  Ref<Object> shieldSkill;
  Ref<Object> rocketSkill;
  // The charge bars.
  Ref<Image> shieldImg;
  Ref<Image> rocketImg;
  Ref<Image> playerImg;
  // The pictures on the buttons. Some ships' are drawn smaller than the size the scene gave them.
  Ref<Image> shieldIcon;
  Ref<Image> rocketIcon;
  Ref<Image> playerIcon;

  void Start() override;

  void OnButtonPlayerSkill_Onclick();
  void OnButtonRocket_Onclick();
  void OnButtonShield_Onclick();

 private:
  Ref<PlayerAircraft> player_;
  Ref<PlayerSkillController> playerSkill_;
};

}  // namespace ember
