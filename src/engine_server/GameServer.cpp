#include "engine_server/GameServer.h"

#include "engine_server/player/PlayerManager.h"
#include "host/server/HostApi.h"
#include "host/server/MatchApi.h"

namespace gamelayer::server {
namespace {

/// How long the last reports and saves have to reach the platform.
constexpr UnixTime closingSeconds = 5;

} // namespace

GameServer::GameServer(host::HostApi& hostApi, const Clock& time, const LogUtil& log, PlayerManager& playerManager)
    : closingEvent(log), host(hostApi), clock(time), players(playerManager), runTimeStart(time.now()) {}

host::RoomManagerApi& GameServer::getRoomManager() const {
    return host.roomManager();
}

void GameServer::setInitPos(const Vector3& position) {
    host.server().setInitPos(position);
}

void GameServer::closeServer() {
    if (std::exchange(isClosingBegun, true)) return;
    // Reports are refused once the server counts as closing, so the flag comes last.
    closingEvent.invoke();
    closingTime = clock.now();
}

void GameServer::onTick() {
    const UnixTime now = clock.now();
    if (now - runTimeStart >= maxRunTime) {
        runTimeStart = now;
        host.match().sendStartGame(players.getPlayerCount());
    }
    if (closingTime && now - *closingTime >= closingSeconds) host.server().stopServer();
}

} // namespace gamelayer::server
