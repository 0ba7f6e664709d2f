// HTTP and HTTPS GET that never holds up a frame.
//
//   Http().Get(*this, {.url = address}, [this](const HttpResponse& response) { ... });
#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "services/http/fetch.h"
#include "services/http/network_thread.h"

namespace ember {

class HttpClient {
 public:
  HttpClient();

  // `done` runs once, in a later frame, unless its owner is gone by then.
  void Get(Owner owner, HttpRequest request, std::function<void(const HttpResponse&)> done);

 private:
  NetworkThread network_;
};

HttpClient& Http();

}  // namespace ember
