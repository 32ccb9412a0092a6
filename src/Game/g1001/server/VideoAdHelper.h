#pragma once

#include "Game/common/survival/PaidRespawns.h"
#include "Game/g1001/server/GamePlayer.h"

namespace gamelayer::g1001 {

/// The free respawn for watching a video advert, offered beside the paid one. It listens for the end of adverts, so it
/// must live as long as the room.
class VideoAdHelper {
public:
    VideoAdHelper(Room& matchRoom, const common::PaidRespawns& paidRespawns, int respawnAdMaxTimes);
    VideoAdHelper(const VideoAdHelper&) = delete;
    VideoAdHelper& operator=(const VideoAdHelper&) = delete;

    void tryShowRespawnVideoAd(const GamePlayer& player) const;

private:
    /// Counts only while he is deciding: an advert that he broke off is a refusal, whatever it was for.
    void onWatchAdvertFinished(GamePlayer& player, int advertType, int code) const;
    void doVelmarshRespawnVideoAdReward(GamePlayer& player) const;

    Room& room;
    const common::PaidRespawns& respawns;
    const int maxTimes;
    Players<GamePlayer> players;
};

} // namespace gamelayer::g1001
