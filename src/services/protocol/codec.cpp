/*
 * Turns calls, answers and messages into JSON text and back. A record's Fields function passes
 * each member with its name to a callback, and Writer and Reader supply callbacks for the two
 * directions. Their overloads choose the treatment by type and recurse through lists, variants and
 * records. Incoming text is mended by WellFormed, parsed and then read; a wrong shape throws
 * Malformed, which Decode turns into an empty result.
 */
#include "services/protocol/codec.h"

#include <array>
#include <cctype>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

namespace ember::wire {
namespace {

using Json = nlohmann::json;

// The "type" of each alternative, in the variant's order.
constexpr std::array<std::string_view, std::variant_size_v<BackendRequest>> TypeNames(
    const BackendRequest&) {
  // Writer looks a name up by the variant's index, and Reader finds the index by the name, so add
  // or move a name together with its type. The compiler refuses a name too many, but not a missing
  // one or two that are swapped.
  return {"DeviceSignIn", "PasswordSignIn", "SocialConnect",     "Registration",  "LogEventRequest",
          "Leaderboard",  "Matchmaking",    "CancelMatchmaking", "PendingMatches"};
}
constexpr std::array<std::string_view, std::variant_size_v<BackendMessage>> TypeNames(
    const BackendMessage&) {
  return {"MatchFound", "MatchNotFound", "MatchUpdated", "NewHighScore"};
}

// Each record lists its fields once, for reading and for writing.

void Fields(DeviceSignInRequest& r, auto field) {
  // The quoted names go over the wire. After a rename, a peer that still uses the old name would
  // find the field absent and keep its default.
  field("displayName", r.displayName);
  field("deviceSecret", r.deviceSecret);
}
void Fields(PasswordSignInRequest& r, auto field) {
  field("userName", r.userName);
  field("password", r.password);
}
void Fields(SocialConnectRequest& r, auto field) {
  field("accessToken", r.accessToken);
  field("doNotLinkToCurrentPlayer", r.doNotLinkToCurrentPlayer);
  field("switchIfPossible", r.switchIfPossible);
  field("syncDisplayName", r.syncDisplayName);
}
void Fields(RegistrationRequest& r, auto field) {
  field("userName", r.userName);
  field("displayName", r.displayName);
  field("password", r.password);
  field("segments", r.segments);
}
void Fields(LogEventRequest& r, auto field) {
  field("eventKey", r.eventKey);
  field("texts", r.texts);
  field("numbers", r.numbers);
}
void Fields(LeaderboardRequest& r, auto field) {
  field("shortCode", r.shortCode);
  field("entryCount", r.entryCount);
}
void Fields(MatchmakingRequest& r, auto field) {
  field("matchShortCode", r.matchShortCode);
  field("skill", r.skill);
}
// Without fields of its own, this request is written as an object that holds nothing but its type.
void Fields(CancelMatchmakingRequest&, auto) {}
void Fields(PendingMatchesRequest& r, auto field) {
  field("matchGroup", r.matchGroup);
  field("matchShortCode", r.matchShortCode);
  field("maxMatches", r.maxMatches);
}
void Fields(LeaderboardEntry& r, auto field) {
  field("rank", r.rank);
  field("userName", r.userName);
  field(kScoreAttribute, r.score);
  field("externalIds", r.externalIds);
}
void Fields(PendingMatch& r, auto field) {
  field("id", r.id);
  field("skill", r.skill);
}
void Fields(BackendResponse& r, auto field) {
  field("errors", r.errors);
  field("userId", r.userId);
  field("displayName", r.displayName);
  field("entries", r.entries);
  field("pendingMatches", r.pendingMatches);
}
void Fields(MatchParticipant& r, auto field) {
  field("id", r.id);
  field("displayName", r.displayName);
  field("peerId", r.peerId);
  field("externalIds", r.externalIds);
}
void Fields(MatchFoundMessage& r, auto field) {
  field("matchId", r.matchId);
  field("host", r.host);
  field("port", r.port);
  field("accessToken", r.accessToken);
  field("participants", r.participants);
}
void Fields(MatchNotFoundMessage& r, auto field) { field("matchShortCode", r.matchShortCode); }
void Fields(MatchUpdatedMessage& r, auto field) { field("matchShortCode", r.matchShortCode); }
void Fields(NewHighScoreMessage& r, auto field) {
  field("leaderboardName", r.leaderboardName);
  field("score", r.score);
}
void Fields(Call& r, auto field) {
  field("id", r.id);
  // The request is a variant, so its type stands among its own fields: a leaderboard request holds
  // type, shortCode and entryCount side by side.
  field("request", r.request);
}
void Fields(Answer& r, auto field) {
  field("id", r.id);
  field("response", r.response);
}

// Takes its values by non-const reference because it shares the Fields functions with Reader,
// which fills the members in. Writing changes none of them.
struct Writer {
  static Json Write(bool& flag) { return flag; }
  static Json Write(int& number) { return number; }
  static Json Write(std::string& text) { return text; }

  template <class T>
  static Json Write(std::map<std::string, T>& map) {
    // The JSON library converts the whole map by itself, so the values do not pass through Write
    // and must be of a type it knows.
    return map;
  }

  template <class T>
  static Json Write(std::vector<T>& list) {
    // Made an array from the start, so that an empty list is written as [] and not as null, which
    // Reader would refuse.
    Json json = Json::array();
    for (T& item : list) json.push_back(Write(item));
    return json;
  }

  template <class... Ts>
  static Json Write(std::variant<Ts...>& choice) {
    Json json = std::visit([](auto& chosen) { return Write(chosen); }, choice);
    // Placed beside the record's own fields, so no record in a variant may have a field named
    // type: it would be overwritten.
    json["type"] = TypeNames(choice)[choice.index()];
    return json;
  }

  // Takes whatever the overloads above do not, and needs a Fields function for it. A type without
  // one does not compile.
  template <class T>
  static Json Write(T& record) {
    Json json = Json::object();
    Fields(record, [&](const char* name, auto& value) { json[name] = Write(value); });
    return json;
  }
};

// Thrown at the first value that does not fit, from however deep in the nesting, and caught in
// Decode.
struct Malformed {};

// Absent fields keep their defaults and unknown ones are ignored, so either end can grow.
class Reader {
 public:
  // With `zeroBytes`, a text may hold a zero byte, and the name of each field that did is kept
  // there: the innermost record field, or the key of a map. Otherwise such a text is malformed.
  explicit Reader(std::vector<std::string>* zeroBytes = nullptr) : zeroBytes_(zeroBytes) {}

  static void Require(bool condition) {
    if (!condition) throw Malformed();
  }

  void Read(const Json& json, bool& flag) {
    Require(json.is_boolean());
    flag = json;
  }

  void Read(const Json& json, int& number) {
    // A number with a fraction or an exponent is refused, even 5.0, because the parser holds it as
    // floating point.
    Require(json.is_number_integer());
    // Compared as double, which holds every int exactly. So 3000000000 is refused here and not
    // wrapped by the conversion below.
    Require(json.get<double>() >= std::numeric_limits<int>::min() &&
            json.get<double>() <= std::numeric_limits<int>::max());
    number = json;
  }

  // A zero byte would cut the text short in the C libraries that it is handed to, so whoever reads
  // a call must look at `zeroBytes` before it uses the texts.
  void Read(const Json& json, std::string& text) {
    Require(json.is_string());
    text = json;
    Check(text);
  }

  template <class T>
  void Read(const Json& json, std::map<std::string, T>& map) {
    Require(json.is_object());
    for (const auto& [key, value] : json.items()) {
      // The key is checked while field_ still names what surrounds it, so a zero byte in a key is
      // recorded under the field that holds the map.
      Check(key);
      const std::string outer = std::exchange(field_, key);
      Read(value, map[key]);
      field_ = outer;
    }
  }

  template <class T>
  void Read(const Json& json, std::vector<T>& list) {
    Require(json.is_array());
    // Items have no name of their own, so a zero byte in a text of the list is recorded under the
    // list's field.
    for (const Json& item : json) Read(item, list.emplace_back());
  }

  template <class... Ts>
  void Read(const Json& json, std::variant<Ts...>& choice) {
    // This is false for anything but an object, so a list or a number is refused here too, before
    // it is indexed by name.
    Require(json.contains("type"));
    std::string type;
    Read(json["type"], type);
    const auto names = TypeNames(choice);
    // An unknown type gives the position after the last name, which the next line refuses.
    const size_t index = std::ranges::find(names, type) - names.begin();
    Require(index < names.size());
    // An index known only at run time cannot name a type, so one default value of each alternative
    // is made and the right one picked. PasswordSignIn, at index 1, selects the second. The record
    // is then read from the same object, where type is one more unknown key.
    choice = std::array{std::variant<Ts...>(Ts())...}[index];
    std::visit([&](auto& chosen) { Read(json, chosen); }, choice);
  }

  template <class T>
  void Read(const Json& json, T& record) {
    Require(json.is_object());
    Fields(record, [&](const char* name, auto& value) {
      // Only a missing field is skipped. One that is present as null goes on to Read, which
      // refuses it.
      if (!json.contains(name)) return;
      // The enclosing name is put back after the nested read, so that what follows is recorded
      // under the right field. An exception skips that, but it ends the whole reading anyway.
      const std::string outer = std::exchange(field_, name);
      Read(json[name], value);
      field_ = outer;
    });
  }

 private:
  void Check(const std::string& text) {
    if (text.find('\0') == std::string::npos) return;
    // Without a list to record in, as for answers and messages, a single zero byte makes the whole
    // text malformed. With one, a field is recorded once, however many of its texts are affected.
    Require(zeroBytes_ != nullptr);
    if (std::ranges::find(*zeroBytes_, field_) == zeroBytes_->end()) zeroBytes_->push_back(field_);
  }

  std::vector<std::string>* zeroBytes_;
  std::string field_;
};

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD, in UTF-8.

// How many bytes the UTF-8 character at `at` takes, or 0 if those bytes are not one.
size_t CharacterAt(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  // C0 and C1 could only begin an overlong form, and F5 and above would exceed U+10FFFF. They give
  // 0, as does a continuation byte in first place.
  const size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                        : lead >= 0xE0 && lead <= 0xEF ? 3
                        : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                       : 0;
  if (length == 0 || at + length > text.size()) return 0;
  for (size_t i = at + 1; i < at + length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
  }
  const unsigned char second = byte(at + 1);
  // Excludes sequences of the right shape that UTF-8 still forbids: overlong forms after E0 and
  // F0, surrogates after ED, and values above U+10FFFF after F4. ED A0 80, for example, would be
  // U+D800.
  if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
      (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F)) {
    return 0;
  }
  return length;
}

// The value of the escape `\uXXXX` at `at`, or -1 if there is none.
int EscapeAt(std::string_view text, size_t at) {
  // The length is tested first, so the position may lie at or past the end, as when WellFormed
  // looks for a second half after the last escape.
  if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return -1;
  int value = 0;
  for (size_t i = at + 2; i < at + 6; ++i) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) return -1;
    // The digits 00e9 give 14 * 16 + 9 = 233. Four digits reach 65535 at most, so nothing
    // overflows.
    value = value * 16 + digit;
  }
  return value;
}

// The frame with each half of a UTF-16 pair that stands alone, and each byte that is not UTF-8,
// put as U+FFFD. The JSON parser refuses the whole frame for one of them, and a text that a player
// typed must not cost the connection.
std::string WellFormed(std::string_view text) {
  std::string mended;
  mended.reserve(text.size());
  bool inString = false;
  for (size_t at = 0; at < text.size();) {
    const size_t length = CharacterAt(text, at);
    if (length == 0) {
      mended += kReplacement;
      // Goes on by a single byte, so that a good character after a broken start survives: E2 41
      // becomes U+FFFD and A.
      ++at;
      continue;
    }
    if (!inString || text[at] != '\\' || at + 1 >= text.size()) {
      // An escaped quote does not get here, because the code below copies it together with its
      // backslash. So only quotes that open or close a string flip the state.
      if (text[at] == '"') inString = !inString;
      mended.append(text, at, length);
      at += length;
      continue;
    }
    const int unit = EscapeAt(text, at);
    if (unit < 0xD800 || unit > 0xDFFF) {  // Another escape, or none that is whole.
      mended.append(text, at, 2);
      at += 2;
      continue;
    }
    const int low = unit <= 0xDBFF ? EscapeAt(text, at + 6) : -1;
    if (low >= 0xDC00 && low <= 0xDFFF) {
      mended.append(text, at, 12);
      at += 12;
    } else {
      mended += "\\ufffd";
      at += 6;
    }
  }
  return mended;
}

std::string Text(const Json& json) {
  // The -1 puts everything on one line. Characters beyond ASCII go out as plain UTF-8, and a byte
  // that is not UTF-8 is replaced, where the library would otherwise throw.
  return json.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

template <class T>
std::optional<T> Decode(std::string_view text, const char* tellingField,
                        std::vector<std::string>* zeroBytes = nullptr) try {
  // With exceptions off, text that is not JSON gives a discarded value. It contains no field, so
  // the next line refuses it like any other wrong shape.
  const Json json = Json::parse(WellFormed(text), nullptr, /*allow_exceptions=*/false);
  // Absent fields are allowed, so without this test any object at all would pass as an answer full
  // of defaults.
  Reader::Require(json.contains(tellingField));
  T value;
  Reader(zeroBytes).Read(json, value);
  return value;
} catch (const Malformed&) {
  return std::nullopt;
}

}  // namespace

// Taken by value, which gives Writer an object of its own to bind its non-const references to.
std::string Encode(Call call) { return Text(Writer::Write(call)); }
std::string Encode(Answer answer) { return Text(Writer::Write(answer)); }
std::string Encode(BackendMessage message) { return Text(Writer::Write(message)); }

std::optional<Call> DecodeCall(std::string_view text) {
  std::vector<std::string> zeroBytes;
  std::optional<Call> call = Decode<Call>(text, "request", &zeroBytes);
  // Stays empty if no text or key in the call held a zero byte.
  if (call) call->zeroBytesIn = std::move(zeroBytes);
  return call;
}

std::optional<Answer> DecodeAnswer(std::string_view text) {
  return Decode<Answer>(text, "response");
}

std::optional<BackendMessage> DecodeMessage(std::string_view text) {
  // A message is the variant itself, with no id around it, so its type stands at the top level.
  return Decode<BackendMessage>(text, "type");
}

}  // namespace ember::wire

// Uses the same settings as outgoing frames, so a broken byte in an error is replaced here too and
// does not throw.
std::string ember::BackendResponse::ErrorsJson() const { return wire::Text(errors); }
