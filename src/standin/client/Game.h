#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "host/client/GameApi.h"
#include "host/client/UserApi.h"
#include "standin/client/World.h"

namespace gamelayer::standin::client {

/// The game that a stand-in client is in, with its world and the players in sight.
class Game final : public host::client::GameApi, public host::client::UserApi {
public:
    Game(Link& clientLink, Identity localUser) : user(std::move(localUser)), link(clientLink) {}

    Identity user;
    const std::shared_ptr<Belongings> belongings = std::make_shared<Belongings>();
    bool enableIndie = false;
    bool lowerDevice = false;
    std::string baseUrl = "http://client.platform";
    std::string scriptPath = "game";
    /// The users that the engine lists. One is added when he spawns.
    std::map<UserId, host::client::User> listedUsers;
    /// Runs after the layer has asked to leave the game, once that call has returned.
    std::function<void()> onLeave;

    void begin(std::string_view type) { gameType = type; }
    /// Makes the world and the local player's entity, and raises `LuaLoadWorldEndEvent`.
    void loadWorld();
    void end();

    /// Throws before the world has loaded.
    World& world() const;
    /// The present entity of a player in sight; null if there is none.
    std::shared_ptr<Player> player(UserId userId) const;
    /// Gives a player, the local one or another, a new entity.
    std::shared_ptr<Player> spawnPlayer(const Identity& who);
    void killPlayer(UserId userId);
    void logOutPlayer(UserId userId);

    std::string getGameType() const override { return gameType; }
    bool isEnableIndie() const override { return enableIndie; }
    bool isLowerDevice() const override { return lowerDevice; }
    UserId getPlatformUserId() const override { return user.userId; }
    bool isChina() const override { return china; }
    void setChina(bool value) override { link.record("setChina", china = value); }
    std::string getBaseUrl() const override { return baseUrl; }
    std::string getScriptPath() const override { return scriptPath; }
    void addFunctionConfig(std::string_view key, const Value& value) override {
        link.record("addFunctionConfig", key, value);
    }
    std::shared_ptr<host::client::LocalPlayer> getPlayer() const override { return player(user.userId); }
    std::shared_ptr<host::client::World> getWorld() const override { return loadedWorld; }
    void handleTouchClick(double x, double y) override { link.record("handleTouchClick", x, y); }
    void resetGame(std::string_view type, UserId targetId, std::string_view mapId) override;
    void exitGame(std::string_view reason) override;
    void followEnterGame(UserId followed, std::string_view type) override;
    host::client::User* findUser(UserId userId) override;

private:
    std::shared_ptr<Player> addPlayer(const Identity& who);
    void leave();

    Link& link;
    std::string gameType;
    bool china = false;
    std::shared_ptr<World> loadedWorld;
    std::map<UserId, std::shared_ptr<Player>> players;
};

} // namespace gamelayer::standin::client
