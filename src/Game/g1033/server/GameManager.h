#pragma once

#include <map>
#include <memory>

#include "Game/g1033/server/Define.h"
#include "Game/g1033/server/config/ArsenalConfig.h"

namespace gamelayer::g1033 {

class GameMatch;

/// The match's players as a whole, and its gun merchants by entity id.
class GameManager {
public:
    explicit GameManager(GameMatch& gameMatch) : match(gameMatch) {}

    /// Every player's second of play.
    void onTick(Ticks ticks);
    void onAddGunMerchant(std::shared_ptr<GameGunMerchant> merchant);
    /// The start of play: each player goes to his team and gets the start items.
    void prepareGame() { preparePlayers(); }
    /// His record is applied: the merchants of his team give him their shop area.
    void onPlayerInGame(GamePlayer& player) const;
    /// The teams' kill bars.
    void updateTeamKills() const;

private:
    void preparePlayers();

    GameMatch& match;
    std::map<EntityId, std::shared_ptr<GameGunMerchant>> gunMerchants;
};

} // namespace gamelayer::g1033
