#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "Game/g1043/server/Define.h"
#include "engine_base/util/VectorUtil.h"

namespace gamelayer::g1043 {

class GameMatch;
class GamePlayer;
class SupplyPoint;
class WeaponSupply;

/// The supplies and lying guns of the world, keyed by entity id: their creation, the moves that reach them, the
/// confirmed pick-ups, and the royale's warning of the nearest legendary gun.
class SupplyManager {
public:
    /// The most draws of a point record while a registered point has the same id.
    static constexpr int maxRedraws = 50;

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

    /// A creation of a configured point after so many seconds, at once for 0.
    void randomSupply(double seconds);
    /// The same through the scheduler, also for 0 seconds: for a point that showed nothing, which could otherwise
    /// draw itself again without end.
    void randomSupplyLater(double seconds);
    bool isSupplyExist(std::int64_t id) const;
    /// The registered supply points, death-box supplies included.
    int getSupplyCount() const;
    void onAddSupplyPoint(const std::shared_ptr<SupplyPoint>& supply);
    void onAddWeaponSupply(const std::shared_ptr<WeaponSupply>& supply);
    void onRemoveSupplyPoint(const SupplyPoint& supply);
    void onRemoveWeaponSupply(const WeaponSupply& supply);
    /// Warns him of the nearest legendary gun within range.
    void setClosestWeapon(GamePlayer& player, const Vector3& position);

    const std::map<EntityId, std::shared_ptr<SupplyPoint>>& supplyPoints() const { return SupplyPoints; }
    const std::map<EntityId, std::shared_ptr<WeaponSupply>>& weaponSupplies() const { return guns; }

private:
    void createSupply();

    GameMatch& match;
    std::map<EntityId, std::shared_ptr<SupplyPoint>> SupplyPoints;
    std::map<EntityId, std::shared_ptr<WeaponSupply>> guns;
};

} // namespace gamelayer::g1043
