/*
 * Holds the server's game types, version and region flag, filled by two separate calls: one sets
 * the mode and tells the host, the other takes version, room type and region from the start of the
 * game.
 */
#include "engine_server/BaseMain.h"

#include "host/EngineApi.h"
#include "host/server/HostApi.h"
#include "host/server/ServerApi.h"

namespace gamelayer::server {

BaseMain::BaseMain(host::HostApi& hostApi)
    : host(hostApi), testBuild(host.engine().getEngineVersion() >= host::EngineApi::firstTestVersion) {}

void BaseMain::setGameType(std::string_view gameType) {
    types.mode = gameType;
    // Document, report and reward types follow the mode at each call, so values set for them
    // earlier are lost; the room type is untouched.
    types.document = types.report = types.reward = types.mode;
    host.server().setServerGameType(types.mode);
}

void BaseMain::onGameInit(std::string_view gameVersion, const host::ServerConfig& config) {
    version = gameVersion;
    types.room = config.gameType;
    setIsChina(config.isChina);
}

} // namespace gamelayer::server
