/*
 * Plays the backend client against real servers on loopback, most of them started by the client
 * itself through the local backend that the fixture offers. Requests go out through a client and
 * the engine is stepped until the answer or event arrives. The tests share one free port, picked
 * anew for each fixture, on which a local or a named server is expected. The last two tests go
 * below the client, to the connection and to the stored device secret.
 */
#include "services/backend/backend_client.h"

#include <future>

#include "apps/local_backend.h"
#include "services/backend/backend_connection.h"
#include "services/backend/connectivity.h"
#include "services/backend/device_secret.h"
#include "services/backend/realtime_session.h"
#include "services/protocol/secrets.h"
#include "support/loopback.h"
#include "support/network_test.h"

namespace ember {
namespace {

class BackendClientTest : public NetworkTest {
 protected:
  BackendClientTest() {
    OfferLocalBackend();
    // The port is declared further down, but members are initialised before this body runs, so it
    // is already chosen.
    engine->Settings().SetInt(kLocalBackendPortSetting, port);
  }
  // The hook is static and would outlast the fixture, so it is cleared for whatever test runs next
  // in this process.
  ~BackendClientTest() override { BackendClient::startLocalServer = nullptr; }

  BackendResponse Ask(BackendClient& client, BackendRequest request) {
    return Await<BackendResponse>(
        [&](Owner owner, auto done) { client.Send(owner, request, done); });
  }
  bool Probe() { return Await<bool>(ProbeConnectivity); }

  const uint16_t port = FreePort();
};

TEST_F(BackendClientTest, AFirstStartNeedsNoSetUpAndTheGuestIsRemembered) {
  EXPECT_TRUE(Probe());
  const std::string id = Ask(Backend(), DeviceSignInRequest{"Ada"}).userId;
  EXPECT_TRUE(Backend().IsAuthenticated());
  EXPECT_EQ(Backend().PlayerId(), id);
  Restart();
  // The engine is new but the data folder is the same, so the id has to follow from what was kept
  // there.
  EXPECT_EQ(Ask(Backend(), DeviceSignInRequest{"Ada"}).userId, id);
}

TEST_F(BackendClientTest, ANamedBackendIsNeverReplacedByALocalOne) {
  // This is the very port that a local backend would use, so if one were started after all, the
  // probe below would succeed.
  engine->Settings().SetString(kBackendUrlSetting, fmt::format("ws://127.0.0.1:{}", port));
  EXPECT_FALSE(Probe());
  EXPECT_TRUE(Ask(Backend(), DeviceSignInRequest{"Ada"}).HasErrors());

  const server::Server server({.port = port, .database = home.Path() / "named.db"});
  // Nothing is sent here: the client has to find the server by itself once it is up.
  StepUntil([] { return Backend().IsAvailable(); });
  EXPECT_TRUE(Probe());

  // The server is still running, so a failed probe shows that this setting decides which address
  // is tried.
  engine->Settings().SetString(kProbeUrlSetting, DeadAddress());
  EXPECT_FALSE(Probe());
}

TEST_F(BackendClientTest, WhenTheHostingGameQuitsAnotherTakesOver) {
  // Held in an optional so that the test can end this game while the other lives on. It asks
  // first, so that it is the one to host.
  std::optional<BackendClient> host(std::in_place);
  Ask(*host, DeviceSignInRequest{"Host"});
  Ask(Backend(), DeviceSignInRequest{"Guest"});
  bool signedInAgain = false;
  // Added only after the guest's first sign-in, so that nothing but a second one can set the flag.
  Backend().onAuthenticated.Add(NewObject(), [&](const std::string&) { signedInAgain = true; });
  host.reset();
  StepUntil([&] { return signedInAgain; });
  EXPECT_FALSE(Ask(Backend(), LeaderboardRequest{kScoreLeaderboard, 10}).HasErrors());
}

TEST_F(BackendClientTest, TwoGamesOnOneMachineDuel) {
  BackendClient other;
  std::vector<Ref<RealtimeSession>> sessions;
  std::vector<RealtimePacket> packets;
  int departed = 0;
  for (BackendClient* client : {&Backend(), &other}) {
    // The handler is in place before this client asks for a match, as the second request can
    // complete the pair.
    client->onMatchFound.Add(NewObject(), [&](const MatchFoundMessage& match) {
      auto& session = NewObject().Add<RealtimeSession>();
      session.Configure({match.host, match.port, match.accessToken},
                        {.onPlayerDisconnected = [&](int peerId) { departed = peerId; },
                         .onPacket = [&](const RealtimePacket& p) { packets.push_back(p); }});
      session.Connect();
      sessions.push_back(session);
    });
    Ask(*client, DeviceSignInRequest{"Twin"});
    Ask(*client, MatchmakingRequest{kDuelMatch});
  }
  StepUntil([&] { return sessions.size() == 2; });

  // The wait above ends as soon as both sessions exist, not when they are connected, so packets
  // sent this early must be kept and not lost.
  sessions[0]->SendData(1, PacketData().SetFloat(1, 0.25f));
  sessions[0]->SendData(1, PacketData().SetFloat(1, NAN));
  sessions[0]->SendData(2, PacketData().SetString(2, "Lose"));
  sessions[0]->object->Destroy();
  // Zero stands for nobody yet, so this wait relies on peer ids that are not zero.
  StepUntil([&] { return departed != 0; });

  // Both sessions add to the same list, so exactly three also means that the sender did not hear
  // its own packets.
  ASSERT_EQ(packets.size(), 3u);
  EXPECT_EQ(packets[0].sender, departed);
  EXPECT_EQ(packets[0].data.GetFloat(1), 0.25f);
  // The packet with NAN still arrives, but has no number under its key.
  EXPECT_EQ(packets[1].data.GetFloat(1), std::nullopt);
  EXPECT_EQ(packets[2].opCode, 2);
  EXPECT_EQ(packets[2].data.GetString(2), "Lose");
}

TEST_F(BackendClientTest, ASlowBackendGivesAnError) {
  const Listener silentProvider;
  const server::Server stalling(
      {.port = port,
       .database = home.Path() / "slow.db",
       .checkSocialToken = MakeSocialTokenCheck(silentProvider.Address())});
  // The first port never answers at all. The second belongs to a working server that is itself
  // stuck, waiting for the silent provider to check the token.
  for (const uint16_t slowPort : {silentProvider.Port(), port}) {
    std::promise<BackendResponse> answer;
    // Declared after the promise, so the connection is gone before the promise that its callback
    // writes to.
    BackendConnection connection({.url = fmt::format("ws://127.0.0.1:{}", slowPort),
                                  .patience = std::chrono::milliseconds(300)});
    connection.Send(SocialConnectRequest{"token"}, [&](auto r) { answer.set_value(r); });
    EXPECT_EQ(answer.get_future().get().ErrorsJson(), R"({"connection":"UNAVAILABLE"})");
  }
}

TEST_F(BackendClientTest, TheDeviceSecretIsPrivateAndADamagedOneIsReplaced) {
  const std::filesystem::path folder = home.Path() / "device";
  const std::string first = DeviceSecret(folder).Text();
  EXPECT_EQ(std::filesystem::status(folder).permissions(), std::filesystem::perms::owner_all);
  ASSERT_FALSE(ReplaceFile(folder / "1.secret", "torn"));
  const std::string second = DeviceSecret(folder).Text();
  EXPECT_EQ(second.size(), wire::kSecretLength);
  EXPECT_NE(second, first);
  // The replacement must have been stored, or this third reading would make yet another secret.
  EXPECT_EQ(DeviceSecret(folder).Text(), second);
}

}  // namespace
}  // namespace ember
