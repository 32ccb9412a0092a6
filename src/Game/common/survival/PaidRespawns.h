#pragma once

#include <functional>

#include "Game/common/phase/MatchPhases.h"
#include "Game/common/respawn/RespawnConfig.h"
#include "Game/common/survival/Survivor.h"
#include "engine_server/player/Players.h"

namespace gamelayer::common {

/// Sells a dead player his way back into the match. It listens for the answers, so it must live as long as the room.
class PaidRespawns {
public:
    /// What the match does about it.
    struct Rules {
        /// Puts the player out of the match. It is called only for one who is still in it.
        std::function<void(Survivor&)> onDie;
        /// Optional. Runs just before he is shown the dialog.
        std::function<void(Survivor&)> onOffer;
    };

    /// The phases and the price list must outlive it.
    PaidRespawns(Room& matchRoom, MatchPhases& matchPhases, const RespawnConfig& respawn, Rules matchRules);
    PaidRespawns(const PaidRespawns&) = delete;
    PaidRespawns& operator=(const PaidRespawns&) = delete;

    /// Hands the price list to the host's shop.
    void prepareRespawnGoods() const { goods.prepareRespawnGoods(shop); }

    // One of these two follows a death. Neither does anything for a player who is out already.

    /// Takes him out of play until he has decided, or out of the match if no respawn is left or could help him.
    void showBuyRespawn(Survivor& dead) const;
    /// His death is final, and ends the offers of all who are still deciding.
    void endAllOffers(Survivor& dead) const;

    /// He does not want to come back. A late or repeated refusal, when he is not deciding, does nothing.
    void refuse(Survivor& player) const;

private:
    void onBuyRespawnResult(Rakssid rakssid, int code) const;

    Room& room;
    MatchPhases& phases;
    host::RespawnShopApi& shop;
    const RespawnConfig& goods;
    const Rules rules;
    Players<Survivor> players;
};

} // namespace gamelayer::common
