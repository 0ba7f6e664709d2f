// Lets a program run the backend inside itself when none answers on the loopback port.
#pragma once

#include "engine/core/log.h"
#include "server/server.h"
#include "services/backend/backend_client.h"
#include "services/social/social_provider.h"

namespace ember {

// Call once, before the engine is made.
inline void OfferLocalBackend() {
  BackendClient::startLocalServer = [](const LocalServerConfig& config) -> std::shared_ptr<void> {
    try {
      std::filesystem::create_directories(config.database.parent_path());
      return std::make_shared<server::Server>(server::Options{
          .port = config.port,
          .database = config.database,
          .checkSocialToken =
              MakeSocialTokenCheck(config.socialProvider, config.trustedCertificates)});
    } catch (const server::PortTaken&) {
      return nullptr;  // Another game was quicker.
    } catch (const std::exception& failure) {
      LogFailure("Cannot start the local backend: {}", failure.what());
      return nullptr;
    }
  };
}

}  // namespace ember
