#pragma once

#include <functional>

#include "Game/common/respawn/RespawnConfig.h"
#include "Game/common/survival/Survivor.h"
#include "engine_server/player/Players.h"

namespace gamelayer::common {

/// Sells a dead player his way back into the match. It listens for the answers, so it must live as long as the room.
class PaidRespawns {
public:
    /// What the match does about it.
    struct Rules {
        /// Puts the player out of the match. It must do nothing for one who is out already.
        std::function<void(Survivor&)> onDie;
        /// Ends the match if it is decided.
        std::function<void()> ifGameOver;
    };

    /// `respawn` is the price list; see `RespawnConfig`.
    PaidRespawns(Room& matchRoom, const Field& respawn, Rules matchRules);
    PaidRespawns(const PaidRespawns&) = delete;
    PaidRespawns& operator=(const PaidRespawns&) = delete;

    /// Hands the price list to the host's shop.
    void prepareRespawnGoods() const { goods.prepareRespawnGoods(); }
    bool hasGoodsFor(const Survivor& player) const { return goods.hasGoodsFor(player.respawnTimes); }
    /// Takes him out of play until he has decided, or out of the match if there is nothing left to sell him.
    void showBuyRespawn(Survivor& player) const;
    /// He does not want to come back. A late or repeated refusal, when he is not deciding, does nothing.
    void refuse(Survivor& player) const;
    /// A death is final: it also ends the offers of all who are still deciding.
    void eliminateAllOutOfPlay() const;

private:
    void onBuyRespawnResult(Rakssid rakssid, int code) const;

    Room& room;
    const RespawnConfig goods;
    const Rules match;
    Players<Survivor> players;
};

} // namespace gamelayer::common
