#include "Game/g1033/server/BackHallManager.h"

#include "Game/g1033/server/GameMatch.h"
#include "engine_server/messages/MsgSender.h"

namespace gamelayer::g1033 {
namespace {

/// The tip stays until he has gone.
constexpr int waitingTipSeconds = 3600;

} // namespace

// Asked again once more than ten seconds have passed, so every eleven seconds while he stays.
BackHallManager::BackHallManager(GameMatch& gameMatch)
    : match(gameMatch), players(gameMatch.room, common::PendingMoveOptions{}) {}

void BackHallManager::addPlayer(GamePlayer& player) {
    players.add(player, hallGameType);
    match.room.msgSender().sendTopTipsToTarget(player.rakssid, waitingTipSeconds, Messages::msgWaitMatching());
}

void BackHallManager::onTick() {
    checkPlayers();
    tryPlayerMatching();
}

void BackHallManager::checkPlayers() {
    players.dropLeavers();
}

void BackHallManager::tryPlayerMatching() {
    players.resend();
}

} // namespace gamelayer::g1033
