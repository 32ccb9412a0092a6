#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/g1025/server/GameNpc.h"
#include "engine_base/util/VectorUtil.h"

namespace gamelayer::g1025 {

class GameMatch;
class GameDomain;
struct DomainTemplate;
struct OccupationRow;

/// The figure of a hero in the hero hall. Hitting it picks the hero, up to a number of picks, and each pick gets a
/// plot of its own.
class GameOccupation final : public GameNpc {
public:
    GameOccupation(GameMatch& gameMatch, const DomainTemplate& domainTemplate, const OccupationRow& hero);

    const std::string id;
    const OccupationRow& config;
    const DomainTemplate& domainConfig;
    const int selectedMaxNum;
    int curSelectNum = 0;
    /// The pickers, and at the same place the plot of each pick.
    std::vector<UserId> players;
    std::vector<GameDomain*> domains;

    bool hasFreeSlot() const { return curSelectNum < selectedMaxNum; }

    /// Puts the figure up and registers it.
    void onCreate();
    void onPlayerHit(GamePlayer& player) override;
    void onPlayerSelected(GamePlayer& player, bool isHitByPlayer);
    /// Takes one pick for him; false when the hero is full.
    bool selectOccupation(GamePlayer& player);
    /// Gives his pick back; a full hero's figure comes back under a new id while hero selection lasts.
    void resetOcc(GamePlayer& player);
    /// Hero selection is over: the figure goes for good.
    void onRemove();
    void sendOccupationUnlock(GamePlayer& player) const;

private:
    /// Takes the figure out of the world and of the registry; harmless twice.
    void takeDown();

    GameMatch& match;
    /// Once hero selection is over no pick given back brings the figure back.
    bool closed = false;
};

} // namespace gamelayer::g1025
