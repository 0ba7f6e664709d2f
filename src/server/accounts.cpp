/*
 * Signs players in by device, password or social identity, and registers new accounts or turns
 * guests into them. Each call cleans and checks its input, does the slow work on a pool of threads
 * and asks the database, then answers with the player or a refusal that names a field. Password
 * calls first spend an allowance kept by address. Requests are taken by reference and read after
 * waits, so the caller has to keep them alive until the task ends.
 */
#include "server/accounts.h"

#include <algorithm>
#include <cctype>

#include <sodium.h>

#include "server/storage/players.h"
#include "services/protocol/secrets.h"

namespace ember::server {
namespace {

// Argon2id at libsodium's interactive limit takes about 64 MiB for each hash, so two threads keep
// hashing to about 128 MiB at a time.
constexpr int kHasherThreads = 2;
constexpr int kSocialThreads = 4;
constexpr int kMaxBacklog = 64;
constexpr int kMaxWaitingHashes = 16;  // For one address.
constexpr double kSecondsPerMinute = 60;

constexpr size_t kMaxNameCharacters = 24;
constexpr size_t kMaxUserNameBytes = 64;
constexpr size_t kMaxEmailBytes = 254;
constexpr char kNameless[] = "Pilot";

bool IsControl(unsigned char c) { return std::iscntrl(c); }
// In UTF-8 the bytes after a character's first have the form 10xxxxxx. Of the two bytes C3 A9 only
// C3 counts, so the pair is one character.
bool StartsCharacter(unsigned char c) { return (c & 0xC0) != 0x80; }

// Handles text of blanks alone: find_last_not_of returns npos, which wraps to 0 when 1 is added,
// and everything is erased. Only the space character is trimmed.
std::string Trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text.erase(0, text.find_first_not_of(' '));
}

// Characters that change how the text around them reads without showing themselves: joiners and
// spaces of no width, the marks and overrides of writing direction, which can make a name on the
// board pass for another, and the control characters beyond ASCII.
bool IsInvisible(char32_t c) {
  return (c >= 0x80 && c <= 0x9F) || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x2069) || c == 0x061C || c == 0xFEFF;
}

// The name without them. Each is two or three bytes long in UTF-8; a byte that is not UTF-8 was
// mended as the call was read.
std::string WithoutInvisibles(const std::string& name) {
  std::string kept;
  for (size_t at = 0; at < name.size();) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(name[i]); };
    size_t length = 1;
    if (byte(at) >= 0xF0) {
      length = 4;
    } else if (byte(at) >= 0xE0) {
      length = 3;
    } else if (byte(at) >= 0xC0) {
      length = 2;
    }
    // Keeps the reads below inside the string when it ends in the middle of a character.
    length = std::min(length, name.size() - at);
    // Stays 0 for characters of one or four bytes, which are therefore kept without being decoded.
    char32_t c = 0;
    if (length == 3) {
      // For the bytes E2 80 8B this gives 0x2000, 0 and 0x0B, together 0x200B, a space of no
      // width, which is dropped.
      c = ((byte(at) & 0x0F) << 12) | ((byte(at + 1) & 0x3F) << 6) | (byte(at + 2) & 0x3F);
    } else if (length == 2) {
      c = ((byte(at) & 0x1F) << 6) | (byte(at + 1) & 0x3F);
    }
    if (!IsInvisible(c)) kept.append(name, at, length);
    at += length;
  }
  return kept;
}

// Other players see this name, so it is made one short line. It is never a reason to refuse.
std::string DisplayName(std::string name) {
  std::erase_if(name, IsControl);
  name = WithoutInvisibles(name);
  // Comes after both removals, since taking out a character at either end can leave a blank there.
  name = Trimmed(name);
  size_t characters = 0;
  const auto isExcess = [&](char c) {
    return StartsCharacter(c) && ++characters > kMaxNameCharacters;
  };
  // Only first bytes are counted, so the cut falls just before the 25th character and never inside
  // one. A shorter name gives end() and loses nothing.
  name.erase(std::ranges::find_if(name, isExcess), name.end());
  return name.empty() ? kNameless : name;
}

// "Ada" and "ada " are the same user.
std::string UserName(std::string name) {
  // The cast matters: std::tolower is undefined for the negative values that a plain char can hold
  // beyond ASCII.
  for (char& c : name) c = std::tolower(static_cast<unsigned char>(c));
  return Trimmed(name);
}

// Returns the first field that will not do, or null if all are fine. It expects the name as
// UserName leaves it, so one made of blanks is already empty here. An empty email passes, as the
// field is optional.
const char* InvalidField(const Credentials& credentials, const std::string& password) {
  const std::string& name = credentials.userName;
  if (name.empty() || name.size() > kMaxUserNameBytes || std::ranges::any_of(name, IsControl)) {
    return "userName";
  }
  if (password.empty()) return "password";
  if (credentials.email.size() > kMaxEmailBytes) return "email";
  return nullptr;
}

// The resulting string carries its own salt and cost settings, which is why Matches needs only
// that string and the password. Running out of memory throws, and Register catches only Busy, so
// the exception goes on to its caller.
std::string HashPassword(const std::string& password) {
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(hash, password.data(), password.size(),
                            crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::runtime_error("no memory to hash a password");
  }
  return hash;
}

bool Matches(const std::string& hash, const std::string& password) {
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

BackendResponse Welcome(const Player& player) {
  return {.userId = player.id, .displayName = player.displayName};
}

// Come again later: this address has done as much as it may for now.
BackendResponse Limited() { return BackendResponse::Refusal("rate", refusal::kUnavailable); }

}  // namespace

Accounts::Accounts(Database& database, SocialTokenCheck checkSocialToken, AccountLimits limits)
    : database_(database),
      checkSocialToken_(std::move(checkSocialToken)),
      limits_(limits),
      passwordAllowances_(limits.passwordsAtOnce, limits.passwordsPerMinute / kSecondsPerMinute),
      hashers_(kHasherThreads, kMaxWaitingHashes),
      socialCheckers_(kSocialThreads, kMaxBacklog) {
  // libsodium has to be initialised before it is used, and no call can reach the pools until the
  // constructor is done.
  wire::InitSodium();
}

// Runs before any member is destroyed, so social checks still under way see the stop through the
// token they were given.
Accounts::~Accounts() { stopping_.request_stop(); }

Task<BackendResponse> Accounts::SignIn(const DeviceSignInRequest& request, std::string address) {
  // Only the exact length is accepted. From here on the secret is used as a digest, and the
  // database never receives the secret itself.
  if (request.deviceSecret.size() != wire::kSecretLength) {
    co_return BackendResponse::Refusal("deviceSecret", refusal::kInvalid);
  }
  const std::string deviceHash = wire::Digest(request.deviceSecret);
  const std::string name = DisplayName(request.displayName);
  // The address too goes in as a digest, with the hourly limit beside it. An empty answer from the
  // query is taken to mean that the limit was reached.
  const players::GuestAllowance allowance{wire::Digest(address), limits_.guestsPerHour};
  const auto player = co_await database_.Ask(players::OfDevice, deviceHash, name, allowance);
  co_return player ? Welcome(*player) : Limited();
}

Task<BackendResponse> Accounts::SignIn(const PasswordSignInRequest& request, std::string address) {
  // Spent before the name is looked up, so attempts on names that do not exist count as well.
  if (!passwordAllowances_.Allow(address)) co_return Limited();
  const std::string userName = UserName(request.userName);
  const auto found = co_await database_.Ask(players::FindByUserName, userName);
  if (found) {
    // Captures by reference, which holds because the coroutine's frame keeps `found` until Run has
    // finished.
    const auto check = [&] { return Matches(found->passwordHash, request.password); };
    bool matches = false;
    try {
      matches = co_await hashers_.Run(address, check);
    } catch (const FairWorkers::Busy&) {
      co_return Limited();
    }
    if (matches) co_return Welcome(found->player);
  }
  // An unknown name and a wrong password both end here, with the same refusal.
  co_return BackendResponse::Refusal("details", refusal::kUnrecognised);
}

Task<BackendResponse> Accounts::Connect(const SocialConnectRequest& request,
                                        std::string currentId) {
  // An empty function means that this server has no social check to ask.
  if (!checkSocialToken_) co_return BackendResponse::Refusal("provider", refusal::kUnavailable);
  const auto identity = co_await socialCheckers_.Run(
      [&] { return checkSocialToken_(request.accessToken, stopping_.get_token()); });
  if (!identity) co_return BackendResponse::Refusal("accessToken", refusal::kUnrecognised);

  const auto known = co_await database_.Ask(players::FindBySocialId, identity->id);
  if (!currentId.empty()) {
    // An identity that already belongs to someone else is refused unless the caller agreed to
    // switch. After a switch the answer is that other player, because the lookup below goes by
    // identity and not by currentId.
    if (known && known->id != currentId && !request.switchIfPossible) {
      co_return BackendResponse::Refusal("accessToken", refusal::kTaken);
    }
    // An identity nobody holds is tied to the current player, unless the caller declined that.
    if (!known && !request.doNotLinkToCurrentPlayer) {
      const bool linked = co_await database_.Ask(players::Link, currentId, identity->id);
      if (!linked) co_return BackendResponse::Refusal("player", refusal::kTaken);
    }
  }

  const std::string name = DisplayName(identity->name);
  Player player = co_await database_.Ask(players::OfSocialId, identity->id, name);
  if (request.syncDisplayName) {
    // Changed in the copy as well, so that the answer carries the new name and not the one just
    // read.
    player.displayName = name;
    co_await database_.Ask(players::Rename, player);
  }
  co_return Welcome(player);
}

// With no guestId a new player is made; with one, that guest gets the credentials and keeps the
// same id.
Task<BackendResponse> Accounts::Register(const RegistrationRequest& request, std::string guestId,
                                         std::string address) {
  Credentials credentials;
  credentials.userName = UserName(request.userName);
  credentials.displayName = DisplayName(request.displayName);
  if (request.segments.contains("email")) credentials.email = request.segments.at("email");
  // Checked before the allowance, so a malformed request costs neither an attempt nor a hash.
  if (const char* field = InvalidField(credentials, request.password)) {
    co_return BackendResponse::Refusal(field, refusal::kInvalid);
  }
  if (!passwordAllowances_.Allow(address)) co_return Limited();
  try {
    credentials.passwordHash =
        co_await hashers_.Run(address, [&] { return HashPassword(request.password); });
  } catch (const FairWorkers::Busy&) {
    co_return Limited();
  }

  std::optional<Player> player;
  if (guestId.empty()) {
    const players::GuestAllowance allowance{wire::Digest(address), limits_.guestsPerHour};
    const auto registration = co_await database_.Ask(players::Register, credentials, allowance);
    // Kept apart from a missing player, which means that the name is taken: the first can be tried
    // again later, the second needs another name.
    if (registration.limited) co_return Limited();
    player = registration.player;
  } else if (co_await database_.Ask(players::Upgrade, guestId, credentials)) {
    player = Player{guestId, credentials.displayName};
  }
  // Still empty when Register returned no player or Upgrade returned false, and both are answered
  // as a taken name.
  co_return player ? Welcome(*player) : BackendResponse::Refusal("userName", refusal::kTaken);
}

}  // namespace ember::server
