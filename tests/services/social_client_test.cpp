/*
 * Takes the social client through login, queries and picture addresses against a provider on
 * loopback. Init points the client at a provider and records each time the game is covered or
 * shown again. Opening a browser then fails the test, so a test that expects it must replace
 * openBrowser after calling Init. The replacement plays the user, by approving, denying or doing
 * nothing.
 */
#include "services/social/social_client.h"

#include "support/loopback_social_provider.h"
#include "support/network_test.h"

namespace ember {
namespace {

class SocialClientTest : public NetworkTest {
 protected:
  void Init(std::string address) {
    engine->Settings().SetString(kSocialProviderSetting, address);
    Social().Init(
        NewObject(), [] {}, [this](bool shown) { covers.push_back(shown); });
    Social().openBrowser = [](const std::string&) { FAIL(); };
  }

  std::string LogIn() {
    return Await<SocialLoginResult>([](Owner owner, auto done) {
             Social().LogInWithReadPermissions(owner, {"email", "public_profile"}, done);
           })
        .error;
  }

  GraphResult Query(std::string path) {
    return Await<GraphResult>([&](Owner owner, auto done) { Social().Query(owner, path, done); });
  }

  LoopbackSocialProvider provider;
  std::vector<bool> covers;
};

TEST_F(SocialClientTest, LoginCoversTheGameUntilThePlayerDecides) {
  Init(provider.Address());
  Social().openBrowser = [&](const std::string&) { provider.Deny(); };
  EXPECT_EQ(LogIn(), "cancelled");
  EXPECT_FALSE(Social().IsLoggedIn());
  EXPECT_NE(Query("/me?fields=name").error, "");

  Social().openBrowser = [&](const std::string&) { provider.Approve(); };
  EXPECT_EQ(LogIn(), "");
  // Two logins, each of which covers the game (false) and then shows it again (true), whether
  // denied or approved.
  EXPECT_EQ(covers, (std::vector{false, true, false, true}));
  EXPECT_EQ(Social().AccessToken(), provider.kToken);
  EXPECT_EQ(Query("/me?fields=name").values.at("name"), provider.kUserName);
  // A path works with or without its leading slash.
  EXPECT_EQ(Query("me/picture?type=square&height=128&width=128").picture, "a picture");
}

TEST_F(SocialClientTest, APlayerMayReturnToTheGameAndDecideLater) {
  Init(provider.Address());
  Social().openBrowser = [](const std::string&) {};
  Social().LogInWithReadPermissions(NewObject(), {}, [](const SocialLoginResult&) {});
  StepUntil([&] { return covers.size() == 1; });
  // This uncovers the game but leaves the login open, so the approval that follows still counts.
  Social().ReturnToGame();
  provider.Approve();
  StepUntil([] { return Social().IsLoggedIn(); });
  // One more frame gives a late callback the chance to show up, as the approval must not report
  // the game as shown a second time.
  Step();
  EXPECT_EQ(covers, (std::vector{false, true}));
}

TEST_F(SocialClientTest, AnIdCannotSteerThePictureAddress) {
  Init("https://social.example/");
  // The dots, the slash and the question mark are escaped, so the id stays a single part of the
  // path and cannot begin a query.
  EXPECT_EQ(Social().PictureUrl("../a?"),
            "https://social.example/%2E%2E%2Fa%3F/picture?type=square&height=128&width=128");
}

TEST_F(SocialClientTest, OnlyAWebPageIsOpened) {
  const LoopbackWebServer hostile(
      [](auto, auto) { return HttpReply(200, R"({"code": "c", "page": "file:///bin/sh"})"); });
  Init(hostile.Address());
  // The page is a file address. Init's openBrowser is still in place, so the test would also fail
  // if the page were opened.
  EXPECT_NE(LogIn(), "");
}

TEST_F(SocialClientTest, WithoutASoundProviderNothingIsOffered) {
  // The second address is plain http to a host beyond loopback, unlike the provider's own address
  // in the tests above.
  for (const char* address : {"", "http://social.example"}) {
    Restart();
    Init(address);
    EXPECT_FALSE(Social().HasProvider());
    EXPECT_NE(LogIn(), "");
  }
}

}  // namespace
}  // namespace ember
