#include "Game/g1001/server/VideoAdHelper.h"

#include "engine_base/payload/DataBuilder.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/network/PacketSender.h"
#include "engine_server/player/RespawnHelper.h"
#include "host/server/HostApi.h"

namespace gamelayer::g1001 {

void VideoAdHelper::tryShowRespawnVideoAd(const GamePlayer& player) const {
    if (player.respawnAdTimes >= maxTimes || !respawns.hasGoodsFor(player)) return;
    room.packetSender().sendServerCommonData(player.rakssid, "TipDialogData", "VelmarshRespawnAd",
                                             DataBuilder{}.addParam("isShow", true).getData());
}

void VideoAdHelper::onWatchAdvertFinished(GamePlayer& player, int advertType, int code) const {
    constexpr int watchedToTheEnd = 1;
    if (code != watchedToTheEnd) {
        respawns.refuse(player);
    } else if (advertType == AdType::RespawnAd && player.isDeciding() && player.respawnAdTimes < maxTimes) {
        doVelmarshRespawnVideoAdReward(player);
    }
}

void VideoAdHelper::doVelmarshRespawnVideoAdReward(GamePlayer& player) const {
    ++player.respawnAdTimes;
    player.returnToPlay();
    room.respawnHelper().sendRespawnCountdown(player, 1);
    room.msgSender().sendMsg(IMessages::msgRespawn(player.getDisplayName()));
    room.host().match().broadCastPlayerLifeStatus(player.userId, player.isLife);
}

} // namespace gamelayer::g1001
