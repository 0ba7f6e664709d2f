/*
 * Starts a server on a database file of its own and lets test players send it requests over a
 * connection, then compares the errors, as JSON text, and the player ids and names that come back.
 * An empty object means that a request was accepted. Several tests stop the server and start it
 * again on the same file, either to look at what is stored or to prove that players and scores
 * survive. Options must be changed before Restart, which is when a new server takes them up.
 */
#include <fstream>

#include "engine/storage/files.h"
#include "server/server_test.h"
#include "services/social/social_provider.h"
#include "support/file_modes.h"
#include "support/loopback_social_provider.h"

namespace ember {
namespace {

using Accounts = ServerTest;

// Only the user name varies; the display name and the password are fixed, and the tests rely on
// both after the upgrade.
LogEventRequest Upgrade(std::string userName) {
  return {kUpgradeGuestEvent,
          {{"username", userName}, {"displayName", "Captain"}, {"password", "open sesame"}}};
}

TEST_F(Accounts, ADeviceIsOnePlayerWhoMayChangeName) {
  TestPlayer ada(Address());
  TestPlayer namesake(Address());
  const BackendResponse first = ada.SignIn("Ada");
  const BackendResponse again = ada.SignIn("Ada II");
  EXPECT_EQ(again.userId, first.userId);
  EXPECT_EQ(again.displayName, "Ada II");
  // The same name from another device gives another player, so the name plays no part in telling
  // players apart.
  EXPECT_NE(namesake.SignIn("Ada").userId, first.userId);
  EXPECT_EQ(ada.Errors(DeviceSignInRequest{"Ada", ""}), R"({"deviceSecret":"INVALID"})");
}

TEST_F(Accounts, ADisplayNameBecomesOneShortLine) {
  // Line breaks, tabs and outer spaces go, an empty name becomes "Pilot", and quotes are ordinary
  // text. Of 23 letters and three accented ones, 24 characters remain with the last one whole. A
  // byte that is not valid UTF-8 becomes the replacement character.
  const std::pair<std::string, std::string> cases[] = {
      {" A\nda\t ", "Ada"},
      {"", "Pilot"},
      {"');DROP TABLE players;--", "');DROP TABLE players;--"},
      {std::string(23, 'x') + "ééé", std::string(23, 'x') + "é"},
      {"\xff", "\uFFFD"}};
  TestPlayer player(Address());
  for (const auto& [given, shown] : cases) EXPECT_EQ(player.SignIn(given).displayName, shown);
}

TEST_F(Accounts, RegistrationAndPasswords) {
  TestPlayer ada(Address());
  const std::string id = ada.Ask(RegistrationRequest{"ada", "Ada", "open sesame"}).userId;

  TestPlayer other(Address());
  // User names are compared without regard to case or outer spaces, so "ADA " is taken. A wrong
  // password and an unknown name get the same answer, which does not tell whether the account
  // exists. The later requests need a player who is signed in, and none of the earlier ones has
  // signed this one in.
  const std::pair<BackendRequest, std::string> refusals[] = {
      {RegistrationRequest{"ADA ", "Ada", "x"}, R"({"userName":"TAKEN"})"},
      {RegistrationRequest{" ", "Bo", "x"}, R"({"userName":"INVALID"})"},
      {RegistrationRequest{"bo", "Bo", ""}, R"({"password":"INVALID"})"},
      {PasswordSignInRequest{"ada", "open barley"}, R"({"details":"UNRECOGNISED"})"},
      {PasswordSignInRequest{"' OR ''='", "open sesame"}, R"({"details":"UNRECOGNISED"})"},
      {SocialConnectRequest{"token"}, R"({"provider":"UNAVAILABLE"})"},
      {LeaderboardRequest{kScoreLeaderboard, 10}, R"({"signIn":"REQUIRED"})"},
      {MatchmakingRequest{kDuelMatch}, R"({"signIn":"REQUIRED"})"},
      {PendingMatchesRequest{kDuelMatchGroup, kDuelMatch, 1}, R"({"signIn":"REQUIRED"})"},
      {LogEventRequest{kSubmitScoreEvent, {}, {{kScoreAttribute, 1}}}, R"({"signIn":"REQUIRED"})"},
      {Upgrade("bo"), R"({"signIn":"REQUIRED"})"}};
  for (const auto& [request, errors] : refusals) EXPECT_EQ(other.Errors(request), errors);
  EXPECT_EQ(other.Ask(PasswordSignInRequest{"Ada", "open sesame"}).userId, id);
}

TEST_F(Accounts, AnUpgradedGuestKeepsTheirScoreAndNoSecretIsStored) {
  TestPlayer guest(Address());
  TestPlayer rival(Address());
  const std::string id = guest.SignIn("Guest").userId;
  rival.SignIn("Rival");
  guest.PostScore(1000);
  EXPECT_EQ(guest.Errors(Upgrade("captain")), "{}");
  // An account can be upgraded once; the guest already has a user name by now.
  EXPECT_NE(guest.Errors(Upgrade("admiral")), "{}");
  EXPECT_EQ(rival.Errors(Upgrade("captain")), R"({"userName":"TAKEN"})");

  // The name sent with the device no longer replaces the one chosen in the upgrade.
  EXPECT_EQ(guest.SignIn("Guest").displayName, "Captain");
  EXPECT_EQ(rival.Ask(PasswordSignInRequest{"captain", "open sesame"}).userId, id);
  EXPECT_EQ(rival.TopTen(), "1 Captain 1000, ");

  // Stopped first, so that the file is complete when it is read.
  server.reset();
  const std::string stored = ReadFile(options.database).value();
  // Finding the hash proves that the right data was read; without it the two searches below could
  // succeed on an empty file.
  EXPECT_NE(stored.find("$argon2id$"), std::string::npos);
  EXPECT_EQ(stored.find("open sesame"), std::string::npos);
  EXPECT_EQ(stored.find(guest.secret), std::string::npos);
}

TEST_F(Accounts, TheDatabaseIsReadableByItsOwnerAlone) {
  // With an open mask, new files get narrow permissions only if the server asks for them itself.
  const OpenUmask openUmask;
  server.reset();
  // The file made before the mask was opened has to go, so that the server creates it anew.
  std::filesystem::remove(options.database);
  Restart();
  TestPlayer ada(Address());
  const std::string id = ada.SignIn("Ada").userId;
  const std::string database = options.database;
  const std::string files[] = {database, database + "-wal", database + "-shm"};
  for (const std::string& file : files) EXPECT_EQ(ModeOf(file), kOwnerOnly) << file;

  // As an older server left them when it was killed.
  server.reset();
  // Append mode creates the files that are missing and leaves the contents of the others alone, so
  // the account can still be found at the end.
  for (const std::string& file : files) std::ofstream{file, std::ios::app};
  OpenToAll(folder.Path());
  Restart();
  for (const std::string& file : files) EXPECT_EQ(ModeOf(file), kOwnerOnly) << file;
  EXPECT_EQ(TestPlayer(Address()).Ask(DeviceSignInRequest{"Ada", ada.secret}).userId, id);
}

TEST_F(Accounts, ASocialTokenIsCheckedWithTheProvider) {
  LoopbackSocialProvider provider;
  options.checkSocialToken = MakeSocialTokenCheck(provider.Address());
  Restart();
  const SocialConnectRequest connect{provider.kToken, /*doNotLink=*/true, /*switch=*/true};

  TestPlayer ada(Address());
  const std::string guestId = ada.SignIn("Guest").userId;
  // The last token carries a line break and a header of its own, which must not become part of the
  // request to the provider.
  for (const char* forged : {"", "guess", "x\r\nAuthorization: Bearer token-of-ada"}) {
    EXPECT_EQ(ada.Errors(SocialConnectRequest{forged}), R"({"accessToken":"UNRECOGNISED"})");
  }
  const BackendResponse social = ada.Ask(connect);
  EXPECT_EQ(social.displayName, provider.kUserName);
  EXPECT_NE(social.userId, guestId);
  ada.PostScore(1000);

  TestPlayer elsewhere(Address());
  elsewhere.SignIn("Guest");
  // Without the two flags the server tries to link the token to this guest, but it belongs to
  // another player already. With them, the next request moves over to that player.
  EXPECT_EQ(elsewhere.Errors(SocialConnectRequest{provider.kToken}), R"({"accessToken":"TAKEN"})");
  EXPECT_EQ(elsewhere.Ask(connect).userId, social.userId);
  const BackendResponse board = elsewhere.Ask(LeaderboardRequest{kScoreLeaderboard, 1});
  EXPECT_EQ(board.entries.at(0).externalIds.at(kSocialIdKey), provider.kUserId);
}

TEST_F(Accounts, OnlyTheEventsAndTheBoardOfTheGameAreKnown) {
  TestPlayer ada(Address());
  ada.SignIn("Ada");
  // The first request is a known event without its score, and the fourth asks the known board for
  // a negative number of entries.
  for (const BackendRequest& request : std::initializer_list<BackendRequest>{
           LogEventRequest{kSubmitScoreEvent}, LogEventRequest{"OTHER"},
           LeaderboardRequest{"OTHER", 10}, LeaderboardRequest{kScoreLeaderboard, -1},
           MatchmakingRequest{"OTHER"}}) {
    EXPECT_TRUE(ada.Ask(request).HasErrors());
  }
}

TEST_F(Accounts, AfterARestartThePlayerIsSignedInAgainAndNothingIsLost) {
  TestPlayer ada(Address());
  ada.Ask(RegistrationRequest{"ada", "Ada", "open sesame"});
  ada.PostScore(1000);
  EXPECT_TRUE(ada.availability.Take());

  server.reset();
  EXPECT_FALSE(ada.availability.Take());
  // While the server is away, a request is answered with an error instead of waiting for it.
  EXPECT_EQ(ada.TopTen(), R"({"connection":"UNAVAILABLE"})");

  Restart();
  EXPECT_TRUE(ada.availability.Take());
  // The board is open only to players who are signed in, so this answer also proves that the
  // client has signed in again without being asked to.
  EXPECT_EQ(ada.TopTen(), "1 Ada 1000, ");
}

}  // namespace
}  // namespace ember
