#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine_base/util/VectorUtil.h"
#include "host/HostEvent.h"

namespace gamelayer::host {

class World;

/// What the host knows of the room when it starts.
struct ServerConfig {
    std::string gameType;
    bool isChina = false;
    int maxPlayers = 8;
    /// 1 tells watchers that they cannot join as players.
    int watchMode = 0;
    bool isPrivateParty = false;
    /// The base address of the platform's web services.
    std::string tessivarRewardAddr;
    /// The base address of the game-data service, and the one for repeated attempts.
    std::string dbHttpServiceUrl;
    std::string dbHttpServiceRetryUrl;
    /// Names this server's design-event log file.
    std::string gameId;
};

/// The server process.
class ServerApi {
public:
    virtual ~ServerApi() = default;
    /// Tells the host the mode's game type.
    virtual void setServerGameType(std::string_view gameType) = 0;
    /// Where entering players are placed.
    virtual void setInitPos(const Vector3& position) = 0;
    /// Whether a room service announces users before they connect.
    virtual bool getEnableRoom() const = 0;
    /// Ends the process, after this call has returned. The layer repeats it every second until then.
    virtual void stopServer() = 0;
};

/// The first event, raised once. `gamePath` is the path of the map's "config.yml". False means a failed start: the
/// reason is in the log, and the host should end the process.
struct GameInitEvent : HostEvent<bool(std::string_view gamePath, std::string_view version,
                                      const std::shared_ptr<World>& serverWorld, const ServerConfig&)> {
    static constexpr std::string_view name = "GameInitEvent";
    static constexpr bool unanswered = false;
};

} // namespace gamelayer::host
