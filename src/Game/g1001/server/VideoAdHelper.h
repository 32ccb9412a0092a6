#pragma once

#include "Game/common/survival/PaidRespawns.h"
#include "Game/g1001/server/GamePlayer.h"

namespace gamelayer::g1001 {

/// The free respawn for watching a video advert, offered beside the paid one.
class VideoAdHelper {
public:
    VideoAdHelper(Room& matchRoom, const PaidRespawns& paidRespawns, int respawnAdMaxTimes)
        : room(matchRoom), respawns(paidRespawns), maxTimes(respawnAdMaxTimes) {}

    void tryShowRespawnVideoAd(const GamePlayer& player) const;
    /// Counts only while he is deciding: an advert that he broke off is a refusal, whatever it was for.
    void onWatchAdvertFinished(GamePlayer& player, int advertType, int code) const;

private:
    void doVelmarshRespawnVideoAdReward(GamePlayer& player) const;

    Room& room;
    const PaidRespawns& respawns;
    const int maxTimes;
};

} // namespace gamelayer::g1001
