#pragma once

#include <cstdint>
#include <optional>

#include "Game/g1043/server/data/SupplyPoint.h"
#include "engine_base/timer/LuaTimer.h"

namespace gamelayer::g1043 {

/// A gun lying in the world: of a wave, of a death box, or dropped by a player who took another of its type. Taken
/// at once when it is better than the gun of its type that the player holds, after a confirmed swap otherwise.
class WeaponSupply final : public SupplyPoint {
public:
    /// How long a player may not take back the better gun that he swapped away.
    static constexpr double banMillis = 1000;

    WeaponSupply(GameMatch& gameMatch, std::int64_t supplyId, const Vector3& point, int gun, int bullets);

    /// Shows and registers it; a gun without a row is neither.
    void randomSupply();
    void onReceiver(GamePlayer& player) override;
    void onRemove() override;
    double getDistance(const Vector3& point) const override;
    void setWarning(GamePlayer& player) override;
    void onPlayerReceive(UserId userId) override;
    /// He may not take it for a second.
    void setBan(UserId userId);

    /// Its quality, or none without a gun row.
    std::optional<int> quality() const;

    int gunId = 0;
    int bulletNum = 0;
    std::optional<UserId> banPlayer;
    TimerKey banTimer;
    bool inWarning = false;
};

} // namespace gamelayer::g1043
