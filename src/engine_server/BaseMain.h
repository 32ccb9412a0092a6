#pragma once

#include <string>
#include <string_view>

namespace gamelayer::host {
class HostApi;
struct ServerConfig;
} // namespace gamelayer::host

namespace gamelayer::server {

/// The game types under which a room is known. They are one text unless a mode sets one apart.
struct GameTypes {
    /// The mode's own.
    std::string mode = "g1001";
    /// From the server configuration.
    std::string room = "g1001";
    std::string reward = "g1001";
    std::string report = "g1001";
    /// The table that holds the player documents.
    std::string document = "g1000";
};

/// What this server is.
class BaseMain {
public:
    explicit BaseMain(host::HostApi& hostApi);

    /// Sets every game type but the room's, and tells the host.
    void setGameType(std::string_view gameType);
    const std::string& getGameType() const { return types.mode; }
    GameTypes& gameTypes() { return types; }
    const GameTypes& gameTypes() const { return types; }

    void onGameInit(std::string_view gameVersion, const host::ServerConfig& config);
    /// The version text that came with game init.
    const std::string& getVersion() const { return version; }
    void setIsChina(bool isChinaServer) { china = isChinaServer; }
    bool isChina() const { return china; }
    /// Whether the engine is a test build, on which every user is a GM.
    bool isTest() const { return testBuild; }

private:
    host::HostApi& host;
    GameTypes types;
    std::string version;
    bool china = false;
    bool testBuild;
};

} // namespace gamelayer::server
