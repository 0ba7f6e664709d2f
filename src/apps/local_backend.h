// Lets a program run the backend inside itself when none answers on the loopback port.
#pragma once

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "server/server.h"
#include "services/backend/backend_client.h"
#include "services/social/social_provider.h"

namespace ember {

// Call once, before the engine is made. The backend keeps its accounts in the data folder, or in
// `databaseFolder` when one is given: a game that plays beside the first one's folder runs the same
// backend as the first, and must not start a second set of accounts if it takes the backend over.
inline void OfferLocalBackend(const std::filesystem::path& databaseFolder = {}) {
  BackendClient::startLocalServer =
      [databaseFolder](const LocalServerConfig& config) -> std::shared_ptr<void> {
    try {
      const std::filesystem::path database =
          databaseFolder.empty() ? config.database : databaseFolder / config.database.filename();
      std::error_code reportedByTheServer;
      MakeFolders(database.parent_path(), reportedByTheServer);
      return std::make_shared<server::Server>(server::Options{
          .port = config.port,
          .database = database,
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
