// The queries on players and their ways of signing in.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/storage/database.h"
#include "services/protocol/messages.h"

namespace ember::server {

struct Player {
  std::string id;
  std::string displayName;
};

struct Credentials {
  std::string userName;
  std::string passwordHash;
  std::string displayName;
  std::string email;
};

struct RegisteredPlayer {
  Player player;
  std::string passwordHash;
};

// The "externalIds" of a player with this social id, which may be empty.
TextMap ExternalIds(const std::string& socialId);

namespace players {

// How many new accounts, guests and registered alike, one address may make in an hour.
struct GuestAllowance {
  std::string address;  // A digest of it, which is what is kept.
  int perHour;
};

// Makes the player on first sight, unless the address has made its allowance of accounts within
// the hour; gives nobody then. A guest takes the name given; anyone else keeps theirs.
std::optional<Player> OfDevice(Sql& sql, const std::string& deviceHash,
                               const std::string& displayName, const GuestAllowance& allowance);

std::optional<RegisteredPlayer> FindByUserName(Sql& sql, const std::string& userName);
struct Registration {
  std::optional<Player> player;  // Nobody if the user name is taken,
  bool limited = false;          // or if the address has made its allowance of accounts.
};
Registration Register(Sql& sql, const Credentials& credentials, const GuestAllowance& allowance);
// Fails if the user name is taken or the player already has one.
bool Upgrade(Sql& sql, const std::string& id, const Credentials& credentials);

std::optional<Player> FindBySocialId(Sql& sql, const std::string& socialId);
// Makes the player on first sight.
Player OfSocialId(Sql& sql, const std::string& socialId, const std::string& displayName);
// Fails if the player is already linked.
bool Link(Sql& sql, const std::string& id, const std::string& socialId);
void Rename(Sql& sql, const Player& player);

}  // namespace players
}  // namespace ember::server
