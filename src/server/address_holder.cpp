/*
 * Gives one value to addresses that differ only in their low 64 bits or in IPv4 mapping.
 */
#include "server/address_holder.h"

#include <algorithm>

namespace ember::server {

boost::asio::ip::address AddressHolder(const boost::asio::ip::address& address) {
  // Loopback returns here, or the zeroing below would turn the IPv6 one into the unspecified
  // address.
  if (!address.is_v6() || address.is_loopback()) return address;
  const boost::asio::ip::address_v6 v6 = address.to_v6();
  if (v6.is_v4_mapped()) return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, v6);
  boost::asio::ip::address_v6::bytes_type bytes = v6.to_bytes();
  std::fill(bytes.begin() + 8, bytes.end(), 0);
  return boost::asio::ip::address_v6(bytes);
}

}  // namespace ember::server
