#include "Game/common/survival/PaidRespawns.h"

#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "host/EventBus.h"

namespace gamelayer::common {

using host::PlayerBuyRespawnResultEvent;

PaidRespawns::PaidRespawns(Room& matchRoom, const Field& respawn, Rules matchRules)
    : room(matchRoom), goods(matchRoom, respawn), match(std::move(matchRules)), players(matchRoom.playerManager()) {
    room.events().registerCallBack<PlayerBuyRespawnResultEvent>(
        std::bind_front(&PaidRespawns::onBuyRespawnResult, this));
}

void PaidRespawns::showBuyRespawn(Survivor& player) const {
    player.realLife = false;
    if (!goods.showBuyRespawn(player.rakssid, player.respawnTimes)) refuse(player);
}

void PaidRespawns::refuse(Survivor& player) const {
    if (!player.isDeciding()) return;
    match.onDie(player);
    match.ifGameOver();
}

void PaidRespawns::eliminateAllOutOfPlay() const {
    for (const auto& player : players.where(&Survivor::isDeciding)) match.onDie(*player);
    match.ifGameOver();
}

void PaidRespawns::onBuyRespawnResult(Rakssid rakssid, int code) const {
    const auto player = players.byRakssid(rakssid);
    if (!player) {
        match.ifGameOver();
    } else if (code == PlayerBuyRespawnResultEvent::declined) {
        refuse(*player);
    } else if (code == PlayerBuyRespawnResultEvent::bought) {
        player->returnToPlay();
        room.msgSender().sendMsg(IMessages::msgRespawn(player->getDisplayName()));
    }
}

} // namespace gamelayer::common
