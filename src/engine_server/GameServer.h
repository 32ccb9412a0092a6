#pragma once

#include <optional>

#include "engine_base/Clock.h"
#include "engine_base/event/IScriptEvent.h"
#include "host/server/ServerApi.h"

namespace gamelayer::host {
class HostApi;
class RoomManagerApi;
} // namespace gamelayer::host

namespace gamelayer::server {

class PlayerManager;

/// Keeps the server configuration, watches the run-time limit, and closes the server.
class GameServer {
public:
    GameServer(host::HostApi& hostApi, const Clock& time, const LogUtil& log, PlayerManager& playerManager);

    /// Raised once, just before the server counts as closing: the last moment to report and to save.
    IScriptEvent<> closingEvent;

    void setServerConfig(const host::ServerConfig& serverConfig) { config = serverConfig; }
    /// The defaults until game init.
    const host::ServerConfig& getServerConfig() const { return config; }
    bool isPrivateParty() const { return config.isPrivateParty; }
    host::RoomManagerApi& getRoomManager() const;
    /// Where the host places entering players.
    void setInitPos(const Vector3& position);
    /// Each time the server has run so long, the host is told to send no further players.
    void setMaxRunTime(UnixTime seconds) { maxRunTime = seconds; }

    /// Sends the final reports and the waiting saves; the host is told to stop five seconds later. It sends nobody
    /// off, and a second call does nothing.
    void closeServer();
    bool isCloseServer() const { return closingTime.has_value(); }

    void onTick();

private:
    host::HostApi& host;
    const Clock& clock;
    PlayerManager& players;
    host::ServerConfig config;
    UnixTime maxRunTime = 86400;
    UnixTime runTimeStart;
    bool isClosingBegun = false;
    std::optional<UnixTime> closingTime;
};

} // namespace gamelayer::server
