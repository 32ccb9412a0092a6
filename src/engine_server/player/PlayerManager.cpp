#include "engine_server/player/PlayerManager.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/network/PacketSender.h"
#include "engine_server/player/BasePlayer.h"
#include "host/server/MatchApi.h"

namespace gamelayer::server {
namespace {

template <class Key, class KeyOf>
PlayerPtr findBy(const std::vector<PlayerPtr>& list, Key key, KeyOf keyOf) {
    const auto found = std::ranges::find(list, key, keyOf);
    return found != list.end() ? *found : nullptr;
}

} // namespace

PlayerManager::PlayerManager(host::MatchApi& matchApi, const LogUtil& logUtil, MsgSender& msgSender,
                             PacketSender& packetSender)
    : removalEvent(logUtil), match(matchApi), log(logUtil), messages(msgSender), packets(packetSender) {}

void PlayerManager::onGameStatusChange(host::RoomGameStatus status) {
    roomStatus = status;
    updateJoinStatus();
}

int PlayerManager::getReadyPlayerCount() const {
    return static_cast<int>(std::ranges::count_if(players, &BasePlayer::isReady));
}

bool PlayerManager::isAIPlayer(const BasePlayer& player) {
    constexpr Rakssid firstPerson{100};
    return player.rakssid < firstPerson;
}

PlayerPtr PlayerManager::getPlayerByRakssid(Rakssid rakssid) const {
    return findBy(players, rakssid, &BasePlayer::rakssid);
}

PlayerPtr PlayerManager::getPlayerByUserId(UserId userId) const {
    return findBy(players, userId, &BasePlayer::userId);
}

PlayerPtr PlayerManager::getPlayerByEntityId(EntityId entityId) const {
    return findBy(players, entityId, &BasePlayer::getEntityId);
}

PlayerPtr PlayerManager::getPlayerByPlayerMP(const host::PlayerEntity* entity) const {
    return entity ? getPlayerByRakssid(entity->getRaknetID()) : nullptr;
}

PlayerPtr PlayerManager::getWatcherByRakssid(Rakssid rakssid) const {
    return findBy(watchers, rakssid, &BasePlayer::rakssid);
}

PlayerPtr PlayerManager::getWatcherByUserId(UserId userId) const {
    return findBy(watchers, userId, &BasePlayer::userId);
}

bool PlayerManager::isWatcher(const host::PlayerEntity& entity) const {
    return !watchers.empty() && getWatcherByUserId(entity.getPlatformUserId());
}

void PlayerManager::sortPlayers(const std::function<bool(const BasePlayer&, const BasePlayer&)>& comesFirst) {
    // Sorted aside, so that an order that fails or looks at the registry finds it whole.
    auto sorted = players;
    std::ranges::stable_sort(sorted, [&](const PlayerPtr& a, const PlayerPtr& b) { return comesFirst(*a, *b); });
    players = std::move(sorted);
}

void PlayerManager::onTick(std::int64_t ticks) {
    for (const PlayerPtr& player : copyPlayers()) {
        if (player->getClientPeer()) player->onTick(ticks);
    }
}

void PlayerManager::addPlayer(PlayerPtr player) {
    players.push_back(std::move(player));
    if (IsMessages) messages.sendMsg(IMessages::msgPlayerCount(getPlayerCount()));
    log.hostLog(fmt::format("PlayerManager:addPlayer(PlayerCount={})", getPlayerCount()));
    updateJoinStatus();
}

void PlayerManager::subPlayer(const BasePlayer& player) {
    const UserId userId = player.userId;
    removalEvent.invoke(userId);
    if (const PlayerPtr removed = getPlayerByUserId(userId)) {
        std::erase(players, removed);
        if (IsMessages) {
            messages.sendMsg(IMessages::msgPlayerQuit(player.getDisplayName()));
            messages.sendMsg(IMessages::msgPlayerLeft(getPlayerCount()));
        }
        log.hostLog(fmt::format("PlayerManager:subPlayer(PlayerCount={})", getPlayerCount()));
    }
    for (const PlayerPtr& watcher : std::vector{watchers}) {
        if (watcher->dynamicAttr.targetUserId != userId) continue;
        match.sendGameoverByPlatformUserId(watcher->userId, "user_follow_target_logout", host::GameOverCode::GameOver);
    }
    updateJoinStatus();
}

void PlayerManager::subWatcher(const BasePlayer& watcher) {
    // By identity: a user who connected twice is listed twice.
    std::erase_if(watchers, [&](const PlayerPtr& listed) { return listed.get() == &watcher; });
}

std::string_view PlayerManager::currentJoinStatus() const {
    if (watchMode == 1) return "onlyWatch";
    if (isPrivateParty) return "privateParty";
    if (roomMaxPlayer <= getPlayerCount()) return "full";
    if (roomStatus == host::RoomGameStatus::STARTED) return "gameStart";
    return "normal";
}

void PlayerManager::updateJoinStatus() {
    const std::string_view status = currentJoinStatus();
    if (std::exchange(joinStatus, status) == status) return;
    for (const PlayerPtr& watcher : std::vector{watchers}) packets.sendJoinGameStatus(watcher->rakssid, status);
}

} // namespace gamelayer::server
