/*
 * Probes the configured address at once, or else waits for the backend's connection attempt to end
 * and probes its health address.
 */
#include "services/backend/connectivity.h"

#include "engine/core/engine.h"
#include "engine/storage/settings.h"
#include "services/backend/backend_client.h"
#include "services/http/http_client.h"

namespace ember {

void ProbeConnectivity(Owner owner, std::function<void(bool connected)> done) {
  const auto probe = [owner, done](const std::string& url) {
    Http().Get(owner, {.url = url}, [done](const HttpResponse& response) { done(response.Ok()); });
  };
  const std::string url = Engine::Get().Settings().GetString(kProbeUrlSetting);
  if (!url.empty()) return probe(url);
  // The probe follows a failed attempt too, so `done` still gets its answer.
  Backend().AfterAttempt(owner, [probe] { probe(Backend().HealthUrl()); });
}

}  // namespace ember
