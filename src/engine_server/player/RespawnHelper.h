#pragma once

#include <chrono>
#include <map>

#include "engine_base/Ids.h"

namespace gamelayer::host {
class PlayerApi;
}

namespace gamelayer::server {

class BasePlayer;
class PlayerManager;

enum class RespawnCountdownType { Cancel = 0, Respawn = 1 };

/// Brings dead players back when their countdowns end.
class RespawnHelper {
public:
    RespawnHelper(host::PlayerApi& playerApi, const PlayerManager& playerManager)
        : host(playerApi), players(playerManager) {}

    /// Starts the countdown anew and shows it to him.
    void sendRespawnCountdown(const BasePlayer& player, int seconds);
    /// Starts or drops the countdown without showing it.
    void addRespawnCountdown(const BasePlayer& player, int seconds,
                             RespawnCountdownType type = RespawnCountdownType::Respawn);
    /// A countdown ends on the step after the one that used it up. It does nothing for a player who is not dead then.
    void tryPlayerRespawn(std::chrono::milliseconds delay);

private:
    host::PlayerApi& host;
    const PlayerManager& players;
    std::map<UserId, std::chrono::milliseconds> countdowns;
};

} // namespace gamelayer::server
