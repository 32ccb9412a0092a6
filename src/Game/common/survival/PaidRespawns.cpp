/*
 * Offers dead players a paid respawn and settles the answers. While an offer is open the player
 * has isLife set and realLife cleared. Buying brings him back through returnToPlay; refusing puts
 * him out through the onDie rule, after which the phases check whether the match is over.
 */
#include "Game/common/survival/PaidRespawns.h"

#include "engine_server/Room.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "host/EventBus.h"
#include "host/server/HostApi.h"

namespace gamelayer::common {

using host::PlayerBuyRespawnResultEvent;

PaidRespawns::PaidRespawns(Room& matchRoom, MatchPhases& matchPhases, const RespawnConfig& respawn, Rules matchRules)
    : room(matchRoom),
      phases(matchPhases),
      shop(room.host().require<host::RespawnShopApi>()),
      goods(respawn),
      rules(std::move(matchRules)),
      players(room.playerManager()) {
    room.events().registerCallBack<PlayerBuyRespawnResultEvent>(
        std::bind_front(&PaidRespawns::onBuyRespawnResult, this));
}

void PaidRespawns::showBuyRespawn(Survivor& dead) const {
    if (!dead.isLife) return;
    // This comes before refuse, which does nothing for a player who is not deciding.
    dead.realLife = false;
    if (phases.hasEndGame() || !goods.hasGoodsFor(dead.respawnTimes)) return refuse(dead);
    if (rules.onOffer) rules.onOffer(dead);
    shop.showBuyRespawn(dead.rakssid, dead.respawnTimes);
}

void PaidRespawns::endAllOffers(Survivor& dead) const {
    if (!dead.isLife) return;
    // Makes the dead player one of those deciding, so the loop puts him out with the others. The
    // phases are asked once, after all of them.
    dead.realLife = false;
    for (const auto& player : players.where(&Survivor::isDeciding)) rules.onDie(*player);
    phases.ifGameOver();
}

void PaidRespawns::refuse(Survivor& player) const {
    if (!player.isDeciding()) return;
    rules.onDie(player);
    phases.ifGameOver();
}

void PaidRespawns::onBuyRespawnResult(Rakssid rakssid, int code) const {
    const auto player = players.byRakssid(rakssid);
    if (!player) {
        // The player is gone, so there is nobody to put out and only the match to check.
        phases.ifGameOver();
    } else if (code == PlayerBuyRespawnResultEvent::declined) {
        refuse(*player);
    } else if (code == PlayerBuyRespawnResultEvent::bought) {
        player->returnToPlay();
        room.msgSender().sendMsg(IMessages::msgRespawn(player->getDisplayName()));
    }
}

} // namespace gamelayer::common
