/*
 * Queues advert loads, counts them down in unscaled time and finishes at most one per frame
 * through OnServices. A load succeeds only with a display, with `available` on and with a unit
 * name; success sets the advert's loaded flag, which Show of a video or interstitial uses up and a
 * banner only reads.
 */
#include "services/adverts/ad_client.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/time.h"

namespace ember {
namespace {

constexpr float kLoadTime = 0.1f;
// Each failure in a row doubles the wait, so a caller may ask again at once without spinning.
constexpr float kLongestLoadTime = 60;
constexpr int kMostDoublings = 10;

}  // namespace

void Advert::BeginLoad(const std::string& adUnit) { Adverts().Enqueue(*this, adUnit); }

// The display is tested first, so without one the loaded flag is kept for a later Show.
bool Advert::Consume() { return Adverts().display != nullptr && std::exchange(loaded_, false); }

void RewardedVideo::Show() {
  if (Consume()) Adverts().display->Play(*this);
}

void Interstitial::Show() {
  if (Consume()) Adverts().display->Play(*this);
}

void BannerView::Show() {
  if (IsLoaded() && Adverts().display) Adverts().display->ShowBanner(*this, true);
}

void BannerView::Hide() {
  if (Adverts().display) Adverts().display->ShowBanner(*this, false);
}

void AdClient::Enqueue(Advert& advert, const std::string& adUnit) {
  if (std::ranges::any_of(loads_, [&](const Load& load) { return load.advert == &advert; })) return;
  // After 0 failures the wait is 0.1 s, after 3 it is 0.8 s, and after 10 the 102.4 s is cut to 60
  // s.
  const float wait = std::min(std::ldexp(kLoadTime, failuresInARow_), kLongestLoadTime);
  loads_.push_back({advert, !adUnit.empty(), wait});
}

void AdClient::OnServices() {
  for (Load& load : loads_) load.secondsLeft -= Time::UnscaledDelta();
  // One in a frame, because its listeners may ask for more.
  const auto due =
      std::ranges::find_if(loads_, [](const Load& load) { return load.secondsLeft <= 0; });
  if (due == loads_.end()) return;
  // Copied and erased before Finish, whose listeners may enqueue again and so move the elements of
  // loads_.
  const Load load = *due;
  loads_.erase(due);
  if (load.advert) Finish(load);
}

void AdClient::Finish(const Load& load) {
  if (available && display != nullptr && load.hasUnit) {
    failuresInARow_ = 0;
    load.advert->loaded_ = true;
    load.advert->onLoaded();
  } else {
    failuresInARow_ = std::min(failuresInARow_ + 1, kMostDoublings);
    load.advert->onFailedToLoad(kNoFill);
  }
}

AdClient& Adverts() { return Engine::Get().Service<AdClient>(); }

}  // namespace ember
