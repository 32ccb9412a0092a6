/*
 * Offers a dead player a free return for an advert and grants it when the host reports the
 * advert's end. The offer and the reward both check the player's count against the limit, and only
 * the reward raises it. A refusal goes to the paid respawns, as both offers stand for the same
 * death.
 */
#include "Game/g1001/server/VideoAdHelper.h"

#include "engine_base/payload/DataBuilder.h"
#include "engine_server/Room.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/network/PacketSender.h"
#include "engine_server/player/RespawnHelper.h"
#include "host/EventBus.h"
#include "host/server/HostApi.h"
#include "host/server/PlatformApi.h"

namespace gamelayer::g1001 {

using common::PaidRespawns;

VideoAdHelper::VideoAdHelper(Room& matchRoom, const PaidRespawns& paidRespawns, int respawnAdMaxTimes)
    : room(matchRoom), respawns(paidRespawns), maxTimes(respawnAdMaxTimes), players(room.playerManager()) {
    room.events().registerCallBack<host::WatchAdvertFinishedEvent>(
        [this](Rakssid rakssid, int advertType, std::string_view, int code) {
            // The report can come after the player has left, and then nobody is found.
            if (const auto player = players.byRakssid(rakssid)) onWatchAdvertFinished(*player, advertType, code);
        });
}

void VideoAdHelper::tryShowRespawnVideoAd(const GamePlayer& player) const {
    if (player.respawnAdTimes >= maxTimes) return;
    room.packetSender().sendServerCommonData(player.rakssid, "TipDialogData", "VelmarshRespawnAd",
                                             DataBuilder{}.addParam("isShow", true).getData());
}

void VideoAdHelper::onWatchAdvertFinished(GamePlayer& player, int advertType, int code) const {
    constexpr int watchedToTheEnd = 1;
    if (code != watchedToTheEnd) {
        // This also runs for a player who has no open offer, so refuse must bear that.
        respawns.refuse(player);
    } else if (advertType == AdType::RespawnAd && player.isDeciding() && player.respawnAdTimes < maxTimes) {
        // A second report of the same advert ends before this line, since the player is no longer
        // deciding.
        doVelmarshRespawnVideoAdReward(player);
    }
}

void VideoAdHelper::doVelmarshRespawnVideoAdReward(GamePlayer& player) const {
    ++player.respawnAdTimes;
    // From here on he counts as in play, though the countdown still runs.
    player.returnToPlay();
    room.respawnHelper().sendRespawnCountdown(player, 1);
    room.msgSender().sendMsg(IMessages::msgRespawn(player.getDisplayName()));
    room.host().match().broadCastPlayerLifeStatus(player.userId, player.isLife);
}

} // namespace gamelayer::g1001
