#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Game/common/area/Area.h"
#include "Game/g1043/server/config/SupplyConfig.h"
#include "engine_base/Ids.h"

namespace gamelayer::g1043 {

class GameMatch;
class GamePlayer;

/// One supply lying in the world, drawn from its point's settings: taken on entering its box, or after a timed
/// pick-up that the client confirms. Made with `make_shared`, then started with `randomSupply`; it ends when taken.
class SupplyPoint : public std::enable_shared_from_this<SupplyPoint> {
public:
    /// The background of the timed pick-up prompt.
    static constexpr std::string_view pickupBackground = "set:vortiq_chicken_main.json image:circle_bg_1";

    SupplyPoint(GameMatch& gameMatch, const SupplyPointRow& config);
    SupplyPoint(const SupplyPoint&) = delete;
    SupplyPoint& operator=(const SupplyPoint&) = delete;
    virtual ~SupplyPoint() = default;

    /// Draws its setting and shows and registers it; without a valid setting it schedules a replacement instead.
    void randomSupply(const SupplyPointRow& config);
    /// The pick-up box: `range` on either side on x and z, and half as much again on y.
    void initArea(double range);
    bool inArea(const Vector3& point) const;
    /// Opens its offer on entering the box; leaving the box closes a prompt open for that player.
    virtual void onPlayerMove(GamePlayer& player, const Vector3& point);
    virtual void onReceiver(GamePlayer& player);
    /// Unregisters it and takes its figure out of the world.
    virtual void onRemove();
    virtual double getDistance(const Vector3& /*point*/) const { return 0; }
    virtual void setWarning(GamePlayer& /*player*/) {}
    virtual void onPlayerReceive(UserId userId);

    /// Whether a pick-up or swap is open for that user.
    bool isOpenFor(UserId userId) const { return isWaitting && pickingPlayer == userId; }
    /// Closes the prompt; his client is told when he is still there.
    void closePrompt();

    std::int64_t id = 0;
    double refreshInterval = 0;
    Vector3 position;
    std::optional<SupplySettingRow> setting;
    double time = 0;
    std::string image;
    /// None while not shown.
    std::optional<EntityId> entityId;
    bool isWaitting = false;
    std::optional<UserId> pickingPlayer;

protected:
    /// For a derived kind that sets every field itself.
    explicit SupplyPoint(GameMatch& gameMatch) : match(gameMatch) {}

    void openPrompt(GamePlayer& player, std::string_view promptImage, std::string_view background, double seconds);
    void setBox(const Vector3& halfSize);

    GameMatch& match;
    std::optional<common::Area> box;
};

} // namespace gamelayer::g1043
