// A background thread on which connections live. Nothing on it ever blocks, so destroying it is
// immediate: whatever is under way is abandoned and its callbacks never run.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace boost::asio {
class io_context;
namespace ssl {
class context;
}
}  // namespace boost::asio

namespace ember {

// A file of PEM certificates to trust besides the system's, for a privately run backend.
inline constexpr char kTrustedCertificatesSetting[] = "TrustedCertificates";

class NetworkThread {
 public:
  explicit NetworkThread(std::string trustedCertificates = {});
  ~NetworkThread();

  void Post(std::function<void()> work);

  // No work runs once this has returned. For an owner whose other members the work uses.
  void Stop();

  boost::asio::io_context& Context();
  // Checks every peer's certificate. Call on the thread itself.
  boost::asio::ssl::context& TlsContext();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace ember
