#pragma once

#include "standin/platform/WebPlatform.h"

namespace gamelayer::standin {

/// The platform's configuration files.
class ConfigFileService {
public:
    explicit ConfigFileService(WebPlatform& platform) {
        platform.get("/config/files/player-identity-config",
                     [this](const WebRequest&) { return WebReply{identities}; });
    }

    /// The file "player-identity-config": titles, name colours and effects by user id text.
    Object identities;
};

} // namespace gamelayer::standin
