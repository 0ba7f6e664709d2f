/*
 * Picks the backend's address from the settings, owns the connection to it and mirrors its state
 * for game code. Requests go down to BackendConnection, which works on a thread of its own;
 * answers, messages and state changes come back through OnFrameLoop, so the fields and events here
 * are used on the frame loop.
 */
#include "services/backend/backend_client.h"

#include "engine/core/log.h"
#include "engine/storage/settings.h"
#include "services/backend/backend_connection.h"
#include "services/backend/device_secret.h"
#include "services/http/frame_loop.h"
#include "services/social/social_provider.h"

namespace ember {
namespace {

constexpr char kLocalDatabase[] = "backend.db";
constexpr char kDeviceFolder[] = "device";

// Where the backend is, according to the settings, and how to start it if it is the local one.
BackendConnection::Options Locate() {
  const Settings& settings = Engine::Get().Settings();
  BackendConnection::Options options{settings.GetString(kBackendUrlSetting),
                                     settings.GetString(kTrustedCertificatesSetting)};
  // A configured address returns without startServer, which is also what makes local_ false.
  if (!options.url.empty()) return options;

  const LocalServerConfig local{
      static_cast<uint16_t>(settings.GetInt(kLocalBackendPortSetting, kDefaultBackendPort)),
      Engine::Get().Config().home / kLocalDatabase, settings.GetString(kSocialProviderSetting),
      options.trustedCertificates};
  options.url = fmt::format("ws://{}:{}", kLoopbackHost, local.port);
  if (BackendClient::startLocalServer) {
    // bind_front keeps a copy of `local`, so a later call from another thread does not touch the
    // settings.
    options.startServer = std::bind_front(BackendClient::startLocalServer, local);
  }
  return options;
}

}  // namespace

BackendClient::BackendClient() {
  BackendConnection::Options options = Locate();
  // Read before `options` is moved into the connection below.
  local_ = options.startServer != nullptr;
  url_ = Url::Parse(options.url).value_or(Url());
  if (!url_.IsPrivate()) LogFailure("The setting {} needs a wss:// address", kBackendUrlSetting);

  options.onAvailability = OnFrameLoop(this, [this](bool is) { OnAvailability(is); });
  options.onSignedIn = OnFrameLoop(this, [this](const std::string& id) { OnSignedIn(id); });
  options.onMessage = OnFrameLoop(this, [this](const BackendMessage& message) {
    std::visit([this](const auto& typed) { Raise(typed); }, message);
  });
  connection_ = std::make_unique<BackendConnection>(std::move(options));
}

BackendClient::~BackendClient() = default;

void BackendClient::Send(Owner owner, BackendRequest request,
                         std::function<void(const BackendResponse&)> done) {
  if (auto* signIn = std::get_if<DeviceSignInRequest>(&request)) {
    // Made at the first device sign-in only, since making one claims a slot in the device folder
    // for as long as it lives.
    if (!deviceSecret_) {
      deviceSecret_ = std::make_unique<DeviceSecret>(Engine::Get().Config().home / kDeviceFolder);
    }
    signIn->deviceSecret = deviceSecret_->Text();
  }
  connection_->Send(std::move(request), OnFrameLoop(owner, std::move(done)));
}

void BackendClient::AfterAttempt(Owner owner, std::function<void()> done) {
  connection_->AfterAttempt(OnFrameLoop(owner, std::move(done)));
}

std::string BackendClient::HealthUrl() const { return url_.Below(wire::kHealthPath).ToString(); }

void BackendClient::OnAvailability(bool available) {
  available_ = available;
  // The sign-in belongs to the connection that was lost; OnSignedIn sets this again once the
  // player is signed in on a new one.
  if (!available) authenticated_ = false;
  onAvailability(available);
}

void BackendClient::OnSignedIn(const std::string& playerId) {
  // The state is set before the event, so listeners already see the new player.
  authenticated_ = true;
  playerId_ = playerId;
  onAuthenticated(playerId);
}

void BackendClient::Raise(MatchFoundMessage message) {
  // An empty host stands for the machine that the backend itself was reached on.
  if (message.host.empty()) message.host = url_.host;
  onMatchFound(message);
}

BackendClient& Backend() { return Engine::Get().Service<BackendClient>(); }

}  // namespace ember
