#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/g1025/server/Define.h"
#include "Game/g1025/server/GameNpc.h"

namespace gamelayer::g1025 {

class GameMatch;
class GamePlayer;
class GameDomain;
class GameOccupation;
class GamePublicResource;
class GameGetPortal;
class GameExtraPortal;

/// The plots and everything that stands in the field: the hero figures of hero selection, the placing of the plots on
/// the basic points, the public stocks and portals, the per-second step of the game time, the figures by entity id,
/// and the fastest-builder banner.
class GameManager {
public:
    explicit GameManager(GameMatch& gameMatch) : match(gameMatch) {}

    void prepare();
    void start();
    /// Picks one of his bought heroes for him; false when it did.
    bool selectPriorityOcc(GamePlayer& player);
    void onTick(std::int64_t ticks);
    void addPublicResources(double addOutput, double addMaxStore);
    void subPublicResources(double subOutput, double subMaxStore);
    void showFastestBuilding();

    const std::vector<std::shared_ptr<GameDomain>>& getDomains() const { return domains; }
    const std::vector<std::shared_ptr<GamePublicResource>>& getPublicResources() const { return publicResources; }
    /// A new plot of a pick, which the match keeps to the end.
    GameDomain& newDomain(GameOccupation* hero, const struct DomainTemplate& config);

    NpcRegistry npcs;
    std::shared_ptr<GameNpc> getNpcByEntityId(EntityId entityId) const { return npcs.get(entityId); }

    /// The hero figures of hero selection, in the order in which they are walked: the free heroes first, then the
    /// others, each in table order.
    std::vector<std::pair<std::string, std::shared_ptr<GameOccupation>>> occs;
    std::vector<std::shared_ptr<GamePublicResource>> publicResources;
    /// The placed plots, in placement order.
    std::vector<std::shared_ptr<GameDomain>> domains;
    int basicNum = 1;
    const GameDomain* fastest = nullptr;
    std::vector<std::shared_ptr<GamePublicResource>> perpareResources;
    std::vector<std::shared_ptr<GameGetPortal>> getPortals;
    std::vector<std::shared_ptr<GameExtraPortal>> extraPortals;
    bool isOpenExtraPortal = false;
    bool isGoBackPortal = false;
    /// The last trip through any plot's portal, shared by all of them.
    UnixTime LastPortalTime = 0;

private:
    std::shared_ptr<GameDomain> findDomain(const GameDomain& domain) const;

    GameMatch& match;
    /// Every plot ever made, placed or not.
    std::vector<std::shared_ptr<GameDomain>> allDomains;
};

} // namespace gamelayer::g1025
