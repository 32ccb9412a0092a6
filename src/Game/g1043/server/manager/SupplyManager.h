#pragma once

#include <cstdint>
#include <optional>

#include "Game/g1043/server/Define.h"
#include "engine_base/util/VectorUtil.h"

namespace gamelayer::g1043 {

class GameMatch;
class GamePlayer;

/// The supplies and lying guns of the world, keyed by entity id: their creation, the moves that reach them, the
/// confirmed pick-ups, and the royale's warning of the nearest legendary gun.
class SupplyManager {
public:
    explicit SupplyManager(GameMatch& gameMatch) : match(gameMatch) {}

    /// The first supply points, when the match is set up.
    void init();
    /// A move of a living player while the play process runs.
    void onPlayerMove(GamePlayer& player, const Vector3& position);
    /// "ReceiveChickenWeapon": finishes the pick-up or swap open for him.
    void playerReceiveWeapon(UserId userId);
    /// His death or logout closes whatever pick-up or swap is open for him.
    void closeFor(UserId userId);
    /// A gun lying at that point with so many bullets; `banFor` may not take it for a second.
    void addLyingGun(std::int64_t id, const Vector3& position, int gunId, int bullets,
                     std::optional<UserId> banFor = {});
    /// The supply of a death box at that point, when the draw gives one.
    void addDieSupply(const Vector3& position);

private:
    GameMatch& match;
};

} // namespace gamelayer::g1043
