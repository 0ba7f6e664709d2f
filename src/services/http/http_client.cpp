/*
 * Hands each GET to the client's one network thread, with the callback wrapped so that the answer
 * comes back through the frame loop's mailbox.
 */
#include "services/http/http_client.h"

#include "engine/storage/settings.h"
#include "services/http/frame_loop.h"

namespace ember {

HttpClient::HttpClient()
    : network_(Engine::Get().Settings().GetString(kTrustedCertificatesSetting)) {}

void HttpClient::Get(Owner owner, HttpRequest request,
                     std::function<void(const HttpResponse&)> done) {
  Fetch(network_, std::move(request), OnFrameLoop(owner, std::move(done)));
}

HttpClient& Http() { return Engine::Get().Service<HttpClient>(); }

}  // namespace ember
