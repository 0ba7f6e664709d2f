// The small popup that shows one received item, and the coins that fly out of it to a counter.
#pragma once

#include <string>
#include <vector>

#include "screens/dialogs/simple_popup.h"

namespace ember {

// Flies once, a second after each time that its object is activated.
class CoinAnim : public Component {
 public:
  // What `typeOfPos` holds. Any other value keeps the last target.
  enum Target { kGold, kGems, kPlayer };

  Ref<Object> goldPos, diamondPos, playerPos;
  int typeOfPos = kGold;

  void OnEnable() override;

 private:
  void CoinAnimation();
  void ReturnUnseen();

  Vec2 pos{0};
  Vec2 startPos{0};
};

class CoinReceivePopup : public SimplePopup {
 public:
  Ref<Image> iconItem;
  Ref<Object> CoinParent;
  Ref<Text> txtItem;
  std::vector<const Sprite*> listItem;  // Gold, gems, and then anything for the player's panel.
  Ref<CoinAnim> coinAnim;

  // Fills the popup, which then closes by itself.
  void SetUp(const std::string& text, int idSprite);
};

}  // namespace ember
