#include "online/adverts/ad_player.h"

#include <fmt/format.h>

#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"

namespace ember {
namespace {

// The ship evolves through its classes while the advert runs.
constexpr int kShipClasses = 4;
constexpr float kEvolveFlash = 0.35f;

}  // namespace

void AdPlayer::Awake() {
  Adverts().display = this;
  World::Get().onSceneLoaded.Add(*this, &AdPlayer::PreloadNextShip);
}

void AdPlayer::Play(RewardedVideo& video) {
  video.onOpening();
  video_ = video;
  Open(video);
  video.onStarted();
}

void AdPlayer::Open(Advert& advert) {
  if (!screen->ActiveSelf()) heldTimeScale_ = Time::Scale();
  Time::SetScale(0);
  playing_ = advert;
  elapsed_ = 0;
  next_ = (next_ + 1) % adverts.size();
  screen->SetActive(true);
  Present(adverts[next_]);
  ShowProgress();
}

void AdPlayer::Present(const ShipAdvert& advert) {
  ship->SetRig(fmt::format("ship{}", advert.ship));
  txtName->text = advert.name;
  txtSlogan->text = advert.slogan;
  for (Renderer* part : accented) part->color = advert.accent.WithAlpha(part->color.a);
}

void AdPlayer::Update() {
  if (!screen->ActiveSelf()) return;
  // Regaining the focus resumes a battle, which must go on waiting.
  Time::SetScale(0);
  if (Input::Get().Take(Key::Escape)) return Close();
  elapsed_ += Time::UnscaledDelta();
  if (elapsed_ < kLength) return ShowProgress();
  if (video_) video_->onRewarded("reward", 1);
  Close();
}

void AdPlayer::ShowProgress() {
  progress->fillAmount = elapsed_ / kLength;
  txtCountdown->text =
      fmt::format("{} in {}", video_ ? "Reward" : "Closing", std::ceil(kLength - elapsed_));

  const int shipClass = 1 + static_cast<int>(progress->fillAmount * kShipClasses);
  const std::string skin = fmt::format("{}-{}", adverts[next_].ship, shipClass);
  if (ship->Skin() == skin) return;
  ship->SetSkin(skin);
  ship->Flash(kWhite, kEvolveFlash);
}

// A battle holds the pages of its own ship alone, and each ship is an atlas of its own. An advert
// that opens in the middle of one must find its ship loaded.
void AdPlayer::PreloadNextShip() {
  if (adverts.empty()) return;
  Preload(fmt::format("ship{}", adverts[(next_ + 1) % adverts.size()].ship));
}

void AdPlayer::Close() {
  screen->SetActive(false);
  Time::SetScale(heldTimeScale_);
  video_ = nullptr;
  if (Advert* advert = std::exchange(playing_, nullptr)) advert->onClosed();
}

void AdPlayer::ShowBanner(const BannerView& banner, bool shown) {
  Object& view = banner.position == AdPosition::Bottom ? *bottomBanner : *centreBanner;
  const float room = RectOf(*view.Parent()).Size().x;
  const float width = banner.size.width == AdSize::kFullWidth ? room : banner.size.width;
  RectOf(view).SetSize({std::min(width, room), banner.size.height});
  view.SetActive(shown);
}

}  // namespace ember
