/*
 * Runs the server with a certificate made on the spot and checks which clients get through to it.
 * A test restarts the server with a certificate in its options, then gives clients a PEM file to
 * trust: the same one where they should connect, another or none where they should not. The last
 * test sets no certificate and leaves loopback instead.
 */
#include "server/server_test.h"
#include "services/http/fetch.h"
#include "support/certificate.h"

namespace ember {
namespace {

class Tls : public ServerTest {
 protected:
  // A self-signed certificate for `host` and its key, in one file.
  std::string MakeCertificate(const std::string& host) {
    // The new id in each name keeps a second certificate from overwriting the one that the running
    // server was given.
    const std::string path = folder.Path() / (wire::NewId() + ".pem");
    WriteSelfSignedCertificate(host, path);
    return path;
  }

  std::string ServeAs(const std::string& host) {
    options.certificateFile = MakeCertificate(host);
    Restart();
    return options.certificateFile;
  }

  std::string SecureAddress() const { return fmt::format("wss://localhost:{}", options.port); }
  bool Connects(std::string url, std::string trusted) {
    return TestPlayer(url, trusted).availability.Take();
  }
};

TEST_F(Tls, CarriesRequestsPacketsAndTheHealthCheck) {
  const std::string trusted = ServeAs("localhost");
  TestPlayer ada(SecureAddress(), trusted);
  TestPlayer bo(SecureAddress(), trusted);
  const auto [adaMatch, boMatch] = Match(ada, bo);
  TestSeat adaSeat(adaMatch, trusted);
  adaSeat.Say("Win");
  adaSeat.Leave();
  // This seat opens only after the other has spoken and left, so all four words must still reach a
  // latecomer.
  EXPECT_EQ(TestSeat(boMatch, trusted).Hear(4), "ready joined Win left");

  Inbox<HttpResponse> health;
  NetworkThread network(trusted);
  Fetch(network, {fmt::format("https://localhost:{}/health", options.port)},
        [&](HttpResponse response) { health.Put(response); });
  EXPECT_EQ(health.Take().body, "ok\n");
}

TEST_F(Tls, ABadCertificateIsRefused) {
  ServeAs("localhost");
  EXPECT_FALSE(Connects(SecureAddress(), ""));
  // The host name is right but the key is another, so a matching name alone is not enough.
  EXPECT_FALSE(Connects(SecureAddress(), MakeCertificate("localhost")));
  const std::string forAnotherHost = ServeAs("elsewhere.invalid");
  // Here the trusted file is the server's own, and only the name differs from the localhost in the
  // address.
  EXPECT_FALSE(Connects(SecureAddress(), forAnotherHost));
}

TEST_F(Tls, NothingIsInTheClearBeyondLoopback) {
  // This address does reach the server, but is not one that we know to be loopback.
  EXPECT_FALSE(Connects(fmt::format("ws://0.0.0.0:{}", options.port), ""));
  MatchFoundMessage match = NewMatch().first;
  match.host = "0.0.0.0";
  EXPECT_EQ(TestSeat(match).Hear(), "closed");

  options.listenAddress = "0.0.0.0";
  EXPECT_ANY_THROW(Restart());
}

}  // namespace
}  // namespace ember
