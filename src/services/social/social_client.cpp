/*
 * Runs a browser login as a chain of HTTP requests, with its progress held in attempt_.
 * LogInWithReadPermissions asks for a login page, OnLoginOpened shows it and schedules the first
 * poll, and OnServices sends each poll when it falls due. OnLoginPolled then keeps the token,
 * gives up or schedules another. Success and failure both end in FinishLogin, which uncovers the
 * game and reports.
 */
#include "services/social/social_client.h"

#include <SDL_misc.h>
#include <fmt/format.h>

#include "engine/storage/settings.h"
#include "services/http/frame_loop.h"
#include "services/http/http_client.h"
#include "services/http/url.h"

namespace ember {
namespace {

constexpr std::chrono::milliseconds kPollInterval{500};
constexpr std::chrono::minutes kLoginTime{3};

auto Now() { return std::chrono::steady_clock::now(); }

// Checked for the provider setting and again for the page that the provider names, before the
// browser is given it. An address that does not parse fails.
bool IsPrivateWebPage(const std::string& address) {
  const std::optional<Url> url = Url::Parse(address);
  return address.starts_with("http") && url && url->IsPrivate();
}

}  // namespace

SocialClient::SocialClient()
    : openBrowser([](const std::string& url) { SDL_OpenURL(url.c_str()); }),
      provider_(Engine::Get().Settings().GetString(kSocialProviderSetting)) {
  // HasProvider tests for an empty address, so an unfit one counts as no provider at all.
  if (!IsPrivateWebPage(provider_)) provider_.clear();
}

void SocialClient::Init(Owner owner, std::function<void()> done,
                        std::function<void(bool gameShown)> onCover) {
  initialized_ = HasProvider();
  onCover_ = OnFrameLoop(owner, std::move(onCover));
  Engine::Get().Mailbox()->Post(owner, std::move(done));
}

void SocialClient::ActivateApp() {
  if (!HasProvider()) return;
  Http().Get(this, ProviderRequest(provider_, "activate"), [](const HttpResponse&) {});
}

void SocialClient::LogInWithReadPermissions(Owner owner,
                                            const std::vector<std::string>& permissions,
                                            std::function<void(const SocialLoginResult&)> done) {
  // Destroys any earlier attempt together with its callback, which is why a replaced login reports
  // nothing.
  attempt_.emplace();
  attempt_->done = OnFrameLoop(owner, std::move(done));
  attempt_->deadline = Now() + kLoginTime;
  if (!HasProvider()) return FinishLogin("no social provider is set");

  const std::string scope = PercentEncode(fmt::format("{}", fmt::join(permissions, ",")));
  Http().Get(*attempt_, ProviderRequest(provider_, "login/open?scope=" + scope),
             std::bind_front(&SocialClient::OnLoginOpened, this));
}

// The answers of an attempt are dropped with it, so these find it still there.
void SocialClient::OnLoginOpened(const HttpResponse& response) {
  if (!attempt_) return;
  // A copy that may be changed, since looking up an absent name adds it as an empty text.
  auto values = ProviderValues(response);
  if (values["code"].empty() || !IsPrivateWebPage(values["page"])) {
    return FinishLogin(response.Ok() ? "the provider offered no login page" : response.error);
  }
  attempt_->code = values["code"];
  attempt_->nextPoll = Now();
  SetCovered(true);
  openBrowser(values["page"]);
}

void SocialClient::OnServices() {
  if (!attempt_ || !attempt_->nextPoll || Now() < *attempt_->nextPoll) return;
  // Cleared while a request is out, so that only one poll runs at a time; OnLoginPolled sets it
  // again if the login is still pending.
  attempt_->nextPoll.reset();
  Http().Get(*attempt_, ProviderRequest(provider_, "login/result", attempt_->code),
             std::bind_front(&SocialClient::OnLoginPolled, this));
}

void SocialClient::OnLoginPolled(const HttpResponse& response) {
  if (!attempt_) return;
  auto values = ProviderValues(response);
  if (!values["accessToken"].empty()) {
    accessToken_ = values["accessToken"];
    FinishLogin("");
  } else if (values["state"] != "pending") {
    // A failed request carries no "pending" state either, so it ends the login with its own error.
    FinishLogin(response.Ok() ? "cancelled" : response.error);
  } else if (Now() > attempt_->deadline) {
    FinishLogin("timed out");
  } else {
    attempt_->nextPoll = Now() + kPollInterval;
  }
}

void SocialClient::FinishLogin(std::string error) {
  SetCovered(false);
  if (!attempt_) return;
  // OnFrameLoop puts the caller's callback off to a later frame, so a new login started from it is
  // not wiped out by the reset below.
  attempt_->done({std::move(error)});
  attempt_.reset();
}

void SocialClient::SetCovered(bool covered) {
  // Reports changes only, so ReturnToGame followed by FinishLogin tells the listener once. The
  // value is turned round because the listener hears whether the game is shown.
  if (std::exchange(covered_, covered) != covered && onCover_) onCover_(!covered);
}

void SocialClient::Query(Owner owner, std::string_view path,
                         std::function<void(const GraphResult&)> done) {
  Http().Get(owner, ProviderRequest(provider_, path, accessToken_),
             [done](const HttpResponse& response) {
               GraphResult result{response.error, ProviderValues(response)};
               if (response.Ok() && result.values.empty()) result.picture = response.body;
               done(result);
             });
}

std::string SocialClient::PictureUrl(std::string_view socialId) const {
  if (!HasProvider() || socialId.empty()) return {};
  // The id is encoded so that a slash or question mark in it cannot alter the path. No access
  // token is passed for this address.
  const std::string path = PercentEncode(socialId) + "/picture?type=square&height=128&width=128";
  return ProviderRequest(provider_, path).url;
}

SocialClient& Social() { return Engine::Get().Service<SocialClient>(); }

}  // namespace ember
