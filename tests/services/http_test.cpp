/*
 * Sends real requests to a small web server on loopback whose paths each misbehave in their own
 * way, and checks what the client makes of the answers. Get steps the engine until the response is
 * in, so most tests read as plain calls. Address parsing is tested apart, with no engine or
 * network.
 */
#include "services/http/http_client.h"
#include "services/http/url.h"
#include "support/loopback.h"
#include "support/network_test.h"

namespace ember {
namespace {

class HttpTest : public NetworkTest {
 protected:
  HttpResponse Get(HttpRequest request) {
    return Await<HttpResponse>([&](Owner owner, auto done) { Http().Get(owner, request, done); });
  }

  LoopbackWebServer site{[](const std::string& target, const std::string&) -> std::string {
    if (target == "/page") return HttpReply(200, "hello");
    if (target == "/moved") return HttpReply(302, "", "Location: /page\r\n");
    if (target == "/loop") return HttpReply(302, "", "Location: /loop\r\n");
    if (target == "/big") return HttpReply(200, std::string(101, 'x'));
    // With no Content-Length, the client can learn that this is too long only while reading it.
    if (target == "/unsized") return "HTTP/1.0 200 OK\r\n\r\n" + std::string(101, 'x');
    // Promises nine bytes and sends four, so the body ends early.
    if (target == "/cut") return "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf";
    if (target == "/noise") return "\x01\x02\r\n\r\n";
    return HttpReply(404, "");
  }};
};

TEST_F(HttpTest, OnlyAWholeSuccessfulAnswerIsOk) {
  for (const char* path : {"/page", "/moved"}) {
    const HttpResponse response = Get({site.Address() + path});
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.body, "hello");
  }
  // The limit of 100 is what fails /big and /unsized, whose bodies are 101 bytes long.
  for (const char* path : {"/loop", "/big", "/unsized", "/cut", "/noise", "/missing", "/a b"}) {
    EXPECT_FALSE(Get({.url = site.Address() + path, .maxBytes = 100}).Ok()) << path;
  }
  EXPECT_FALSE(Get({DeadAddress()}).Ok());
}

TEST_F(HttpTest, ATokenIsNeitherRedirectedNorSentInTheClear) {
  // Without a token the same path is followed to /page. With one, the redirect itself is the
  // answer.
  EXPECT_EQ(Get({.url = site.Address() + "/moved", .bearerToken = "t"}).status, 302);
  Url exposed = Url::Parse(site.Address() + "/page").value();
  exposed.host = "0.0.0.0";
  // Status 0 means that no reply was had, where a request that went through would give 200.
  EXPECT_EQ(Get({.url = exposed.ToString(), .bearerToken = "t"}).status, 0);
}

TEST_F(HttpTest, ASilentServerHoldsUpNeitherFramesNorQuitting) {
  const Listener silent;
  // The hour keeps this request open until the restart at the end, which must neither wait for it
  // nor run its callback.
  Http().Get(NewObject(), {silent.Address(), std::chrono::hours(1)}, [](auto) { FAIL(); });
  Object& gone = NewObject();
  Http().Get(gone, {site.Address()}, [](auto) { FAIL(); });
  // The site does answer, but the object that asked is gone before the engine steps, so the
  // callback must not run.
  gone.Destroy();
  EXPECT_EQ(Get({silent.Address(), std::chrono::milliseconds(200)}).error, "timed out");
  Restart();
}

TEST(UrlTest, Parses) {
  const std::pair<const char*, const char*> cases[] = {
      {"wss://a.example", "https://a.example/"},
      {"http://[::1]:81?q=1#top", "http://[::1]:81/?q=1"},
      {"ws://a.example:80/b/", "http://a.example/b/"},
      {"file:///etc", ""},
      {"http://", ""},
      {"http://a:70000", ""},
      {"http://127.0.0.1@a.example", ""},
      {"http://a/\r\nb", ""}};
  for (const auto& [text, expected] : cases) {
    const std::optional<Url> url = Url::Parse(text);
    EXPECT_EQ(url ? url->ToString() : "", expected);
  }
  // The host only begins like a loopback address; it is an ordinary name that could lead anywhere.
  EXPECT_FALSE(Url::Parse("ws://127.0.0.1.example")->IsLoopback());
}

}  // namespace
}  // namespace ember
