#include "standin/client/Game.h"

namespace gamelayer::standin::client {

void Game::loadWorld() {
    // This comes first because `addPlayer` goes through `world()`, which throws while there is
    // none. The event comes last, so its handlers already find the local player.
    loadedWorld = std::make_shared<World>(link);
    addPlayer(user);
    link.raise<host::client::LuaLoadWorldEndEvent>();
}

void Game::end() {
    gameType.clear();
    loadedWorld.reset();
    players.clear();
    listedUsers.clear();
}

World& Game::world() const {
    if (!loadedWorld) throw UsageError("the client has no world");
    return *loadedWorld;
}

std::shared_ptr<Player> Game::player(UserId userId) const {
    return players.contains(userId) ? players.at(userId) : nullptr;
}

std::shared_ptr<Player> Game::addPlayer(const Identity& who) {
    // A respawn keeps the existing `User`, so pointers from `findUser` stay valid.
    listedUsers.try_emplace(who.userId, who.name);
    const bool isLocal = who.userId == user.userId;
    return players[who.userId] = world().addPlayer(who, isLocal ? belongings : std::make_shared<Belongings>());
}

std::shared_ptr<Player> Game::spawnPlayer(const Identity& who) {
    auto entity = addPlayer(who);
    if (who.userId == user.userId) {
        link.raise<host::client::PlayerRebirthEvent>(entity);
    } else {
        link.raise<host::client::OtherPlayerSpawnEvent>(entity);
    }
    return entity;
}

void Game::killPlayer(UserId userId) {
    if (const auto entity = player(userId)) entity->isAlive = false;
    link.raise<host::client::LuaPlayerDeathEvent>(userId);
}

void Game::logOutPlayer(UserId userId) {
    // Raised before the erasures, so handlers can still look up the player who is leaving.
    link.raise<host::client::PlayerLogoutEvent>(userId);
    players.erase(userId);
    listedUsers.erase(userId);
}

void Game::resetGame(std::string_view type, UserId targetId, std::string_view mapId) {
    link.record("resetGame", type, targetId, mapId);
    leave();
}

void Game::exitGame(std::string_view reason) {
    link.record("exitGame", reason);
    leave();
}

void Game::followEnterGame(UserId followed, std::string_view type) {
    link.record("followEnterGame", followed, type);
    leave();
}

void Game::leave() {
    if (onLeave) link.postInGame(onLeave);
}

host::client::User* Game::findUser(UserId userId) {
    link.record("findUser", userId);
    const auto found = listedUsers.find(userId);
    return found != listedUsers.end() ? &found->second : nullptr;
}

} // namespace gamelayer::standin::client
