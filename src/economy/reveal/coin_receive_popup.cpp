/*
 * Fills a popup with one received item and hides it again after three seconds. Each coin waits a
 * second after it is enabled, flies along a curve to its counter, and then goes back unseen to
 * where it started.
 */
#include "economy/reveal/coin_receive_popup.h"

#include "engine/core/random.h"
#include "engine/motion/tween.h"

namespace ember {
namespace {

constexpr float kFlightDelay = 1;
constexpr float kPopupTime = 3;
// A flight is measured in world units, and flown on a canvas.
constexpr float kUnit = kArtUnitsPerWorldUnit;

}  // namespace

void CoinAnim::OnEnable() {
  // The flight moves the object itself, so its place is kept here for ReturnUnseen to restore.
  startPos = Position();
  Invoke(&CoinAnim::CoinAnimation, kFlightDelay);
}

void CoinAnim::CoinAnimation() {
  if (typeOfPos == kGold) pos = goldPos->Position();
  if (typeOfPos == kGems) pos = diamondPos->Position();
  if (typeOfPos == kPlayer) pos = playerPos->Position();
  object->Get<Image>()->color = kWhite;

  Random& random = CosmeticRandom();
  const float swing = random.Range(0.5f, 1.0f) * kUnit;
  const float side = random.Range(0, 2) == 0 ? 1 : -1;
  const float y = random.Range(Position().y + kUnit, pos.y - 2 * kUnit);
  const float duration = random.Range(1.0f, 2.0f);
  // A Catmull-Rom path passes through its points, so the coin swings half a unit to one unit
  // beside the target before it turns in.
  TweenAlong(*object, {{pos.x + swing * side, y}, pos}, duration, PathType::CatmullRom)
      .Ease(Ease::InQuad)
      .OnComplete(*this, &CoinAnim::ReturnUnseen);
}

void CoinAnim::ReturnUnseen() {
  SetPosition(startPos);
  // The coin is made transparent but stays active. It flies again only after being deactivated and
  // activated, and CoinAnimation then makes it opaque.
  object->Get<Image>()->color = kWhite.WithAlpha(0);
}

void CoinReceivePopup::SetUp(const std::string& text, int idSprite) {
  iconItem->color = kWhite;
  iconItem->object->SetActive(true);
  iconItem->sprite = listItem.at(idSprite);
  iconItem->SetNativeSize();
  txtItem->text = text;

  const bool isGold = idSprite == CoinAnim::kGold;
  // Sprites beyond the gems all lead to the player's panel: 1 stays kGems, while 2 and 5 both
  // become kPlayer.
  if (!isGold) coinAnim->typeOfPos = idSprite == CoinAnim::kGems ? idSprite : CoinAnim::kPlayer;
  CoinParent->SetActive(isGold);
  Invoke(&CoinReceivePopup::Hide, kPopupTime);
}

}  // namespace ember
