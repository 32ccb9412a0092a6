#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine_base/Ids.h"
#include "engine_base/event/IScriptEvent.h"
#include "host/server/RoomManagerApi.h"

namespace gamelayer::host {
class MatchApi;
class PlayerEntity;
} // namespace gamelayer::host

namespace gamelayer::server {

class BasePlayer;
class MsgSender;
class PacketSender;
using PlayerPtr = std::shared_ptr<BasePlayer>;

/// The registry of the people in the room: the players in the order of their arrival and, apart from them, the
/// watchers, who are never counted or found as players. A look-up that finds nobody gives null.
/// For a mode's own player class, see `Players`.
class PlayerManager {
public:
    PlayerManager(host::MatchApi& matchApi, const LogUtil& logUtil, MsgSender& msgSender, PacketSender& packetSender);

    /// Whether arrivals and departures are announced in the chat.
    bool IsMessages = true;
    /// Raised first when a player is removed, for the services that keep something for him.
    IScriptEvent<UserId> removalEvent;

    /// Logins beyond this limit are refused.
    void setMaxPlayer(int limit) { maxPlayer = limit; }
    int getMaxPlayer() const { return maxPlayer; }

    // These only affect what watchers are told of joining, and only from the next change of players or status on.
    void setRoomMaxPlayer(int limit) { roomMaxPlayer = limit; }
    int getRoomMaxPlayer() const { return roomMaxPlayer; }
    void setWatchMode(int mode) { watchMode = mode; }
    void setPrivateParty(bool isPrivate) { isPrivateParty = isPrivate; }
    void onGameStatusChange(host::RoomGameStatus status);
    std::string_view getJoinGameStatus() const { return joinStatus; }

    int getPlayerCount() const { return static_cast<int>(players.size()); }
    int getReadyPlayerCount() const;
    bool isPlayerFull() const { return getPlayerCount() >= maxPlayer; }
    bool isPlayerEmpty() const { return players.empty(); }
    bool isPlayerExists() const { return !players.empty(); }
    bool isPlayerEnough(int count = 1) const { return getPlayerCount() >= count; }
    /// A computer-driven player never loads or saves documents.
    static bool isAIPlayer(const BasePlayer& player);

    PlayerPtr getPlayerByRakssid(Rakssid rakssid) const;
    PlayerPtr getPlayerByUserId(UserId userId) const;
    PlayerPtr getPlayerByEntityId(EntityId entityId) const;
    /// Null for null.
    PlayerPtr getPlayerByPlayerMP(const host::PlayerEntity* entity) const;
    PlayerPtr getWatcherByRakssid(Rakssid rakssid) const;
    PlayerPtr getWatcherByUserId(UserId userId) const;
    bool isWatcher(const host::PlayerEntity& entity) const;

    /// The live list, for a walk that calls nothing out.
    const std::vector<PlayerPtr>& getPlayers() const { return players; }
    /// A snapshot, for a walk during which players may leave.
    std::vector<PlayerPtr> copyPlayers() const { return players; }
    /// Reorders the registry for good. Players of whom neither comes first keep their order.
    void sortPlayers(const std::function<bool(const BasePlayer&, const BasePlayer&)>& comesFirst);
    /// Ticks every player. The framework does not call it.
    void onTick(std::int64_t ticks);

    void addPlayer(PlayerPtr player);
    /// Also sends off whoever watches him.
    void subPlayer(const BasePlayer& player);
    void addWatcher(PlayerPtr watcher) { watchers.push_back(std::move(watcher)); }
    void subWatcher(const BasePlayer& watcher);

private:
    std::string_view currentJoinStatus() const;
    void updateJoinStatus();

    host::MatchApi& match;
    const LogUtil& log;
    MsgSender& messages;
    PacketSender& packets;
    std::vector<PlayerPtr> players;
    std::vector<PlayerPtr> watchers;
    int maxPlayer = 8;
    int roomMaxPlayer = 8;
    int watchMode = 0;
    bool isPrivateParty = false;
    host::RoomGameStatus roomStatus = host::RoomGameStatus::PREPARING;
    std::string_view joinStatus = "normal";
};

} // namespace gamelayer::server
