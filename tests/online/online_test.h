// The real game with its own backend, and a rival whom the test plays over a real connection.
#pragma once

#include "engine/storage/settings.h"
#include "online/accounts/login.h"
#include "online/duels/duel_link.h"
#include "server/server_test.h"
#include "services/backend/backend_client.h"
#include "support/battle_end_test.h"

namespace ember {

class OnlineTest : public BattleEndTest {
 protected:
  // Game time keeps to the wall clock meanwhile, so that the network is given its due.
  void WaitUntil(const std::function<bool()>& holds) {
    driver.SetPaced(true);
    const bool held = driver.WaitFor(holds, 60);
    driver.SetPaced(false);
    if (!held) throw std::runtime_error("waited in vain");
  }

  // Unlike PLAY, it ends the test even from inside a step of the fixture.
  void Require(std::string_view script) {
    if (const Problem problem = pilot::Play(driver, script)) throw std::runtime_error(*problem);
  }

  void Await(std::string_view text) {
    Require(fmt::format("pace on\n await 60 {}\n pace off", text));
  }

  void ChooseGuest(std::string_view name) {
    Require(fmt::format(
        "tap Arena\n tap Sign in\n wait 1\n lint\n tap Play as guest\n tap Name\n type {}\n"
        "wait 1\n lint\n tap OK\n wait 2",
        name));
  }
  void SignInAsGuest(std::string_view name) {
    ChooseGuest(name);
    Await("Online.");
  }

  static std::string BackendAddress() {
    const Settings& settings = Engine::Get().Settings();
    return settings.GetString(
        kBackendUrlSetting,
        fmt::format("ws://127.0.0.1:{}", settings.GetInt(kLocalBackendPortSetting)));
  }

  void UseSetting(std::string_view key, std::string_view value) {
    Engine::Get().Settings().SetString(key, value);
    driver.Restart();
  }

  // Moves the game to a server that the test can stop and start.
  void UseOwnServer() {
    StartServer();
    UseSetting(kBackendUrlSetting, fmt::format("ws://127.0.0.1:{}", serverOptions.port));
  }
  void StartServer() { serverOptions.port = server.emplace(serverOptions).Port(); }

  TemporaryFolder serverFolder;
  server::Options serverOptions{.port = 0, .database = serverFolder.Path() / "server.db"};
  std::optional<server::Server> server;
};

}  // namespace ember
