/*
 * Runs an io_context on one background thread from construction until Stop. Connections on it
 * share the context and the TLS settings without locks, because a single thread does all the work.
 */
#include "services/http/network_thread.h"

#include <optional>
#include <thread>
#include <utility>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>

namespace ember {

namespace asio = boost::asio;

// The order matters: members are destroyed from last to first, so the context, with the abandoned
// work it still holds, goes while the TLS settings exist.
struct NetworkThread::State {
  std::string trustedCertificates;
  std::optional<asio::ssl::context> tls;
  asio::io_context context{1};
  std::thread thread;
};

NetworkThread::NetworkThread(std::string trustedCertificates) : state_(std::make_unique<State>()) {
  state_->trustedCertificates = std::move(trustedCertificates);
  state_->thread = std::thread([&context = state_->context] {
    // Without the guard, run would return as soon as there was nothing to do, and later work would
    // not be run.
    const auto evenWhenIdle = asio::make_work_guard(context);
    context.run();
  });
}

NetworkThread::~NetworkThread() { Stop(); }

void NetworkThread::Post(std::function<void()> work) { asio::post(Context(), std::move(work)); }

void NetworkThread::Stop() {
  Context().stop();
  // On a second call, as from the destructor after an explicit Stop, the thread is already joined.
  if (state_->thread.joinable()) state_->thread.join();
}

asio::io_context& NetworkThread::Context() { return state_->context; }

// Made on first use: reading the system's certificates is slow, and loopback needs none.
asio::ssl::context& NetworkThread::TlsContext() {
  std::optional<asio::ssl::context>& cached = state_->tls;
  if (cached) return *cached;
  // Built apart and stored only when complete. If the certificate file cannot be loaded, this
  // throws and the next call starts afresh.
  asio::ssl::context tls(asio::ssl::context::tls_client);
  SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
  tls.set_verify_mode(asio::ssl::verify_peer);
  tls.set_default_verify_paths();
  if (!state_->trustedCertificates.empty()) tls.load_verify_file(state_->trustedCertificates);
  return cached.emplace(std::move(tls));
}

}  // namespace ember
