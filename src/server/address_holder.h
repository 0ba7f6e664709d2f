// Whom the limits of one address count: a host is given a whole IPv6 /64 to pick addresses from.
#pragma once

#include <boost/asio/ip/address.hpp>

namespace ember::server {

// The address itself for IPv4 and loopback, the IPv4 address inside a mapped one, and otherwise the
// /64 that an IPv6 address belongs to.
boost::asio::ip::address AddressHolder(const boost::asio::ip::address& address);

}  // namespace ember::server
