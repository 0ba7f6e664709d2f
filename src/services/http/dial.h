// Opens a connection to a web address.
#pragma once

#include "services/http/network_thread.h"
#include "services/http/url.h"
#include "services/protocol/channel.h"
#include "services/protocol/stream.h"

namespace ember {

// Connects `stream` and, for a secure address, checks that the certificate is trusted and names
// the host. Throws on failure, or when the stream expires first.
wire::Task<> Dial(NetworkThread& network, wire::Stream stream, Url url);

}  // namespace ember
