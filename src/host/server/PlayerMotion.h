#pragma once

#include <string_view>

#include "engine_base/Ids.h"
#include "engine_base/util/VectorUtil.h"
#include "host/HostEvent.h"

namespace gamelayer::host {

/// How a player entity stands, flies and rides. Angles are degrees.
class PlayerMotion {
public:
    virtual ~PlayerMotion() = default;

    virtual double getYaw() const = 0;
    virtual double getPitch() const = 0;
    /// The yaw as he has turned, not reduced to one circle.
    virtual double getRotationYaw() const = 0;
    virtual void setPositionAndRotation(const Vector3& position, double yaw, double pitch) = 0;
    /// The block under his feet.
    virtual Vector3i getBottomPos() const = 0;
    virtual double getWidth() const = 0;
    virtual void setSpeedAdditionLevel(int level) = 0;
    /// Whether he only looks on.
    virtual bool isWatchMode() const = 0;

    virtual void setAllowFlying(bool allowed) = 0;
    virtual void setFlying(bool isFlying) = 0;
    virtual bool getIsFlying() const = 0;
    virtual void setGlide(bool isOpenGlide) = 0;
    virtual bool isGlide(bool isOpenGlide) const = 0;
    virtual void setFlyWing(bool isEquipWing, double glideMoveAddition, double glideDropResistance) = 0;
    /// Whether something pulls him through the air.
    virtual bool isFlyingByPulled() const = 0;

    /// Throws him up and forward with those three numbers, in the host's own units, as a spring would.
    virtual void specialJump(double first, double second, double third) = 0;

    /// He places the block that he holds.
    virtual void placeBlock(const Vector3i& block, const Vector3& hitPos, int face) = 0;

    /// He owns a vehicle of that kind. His client learns of it with `syncOwnVehicle`.
    virtual void addOwnVehicle(int vehicle) = 0;
    virtual void syncOwnVehicle() = 0;
    virtual void getOffVehicle() = 0;

    /// Whether he carries another entity.
    virtual bool isGrab() const = 0;
    /// Whether another entity carries him.
    virtual bool isBeGrab() const = 0;
    virtual void unbindParentEntity() = 0;
    virtual void unbindAllEntity() = 0;
    /// The first entity that he carries.
    virtual EntityId getFirstChildrenEntityId() const = 0;
};

/// A player opens or closes his glide himself. By user id, as the host raises it.
struct PlayerOpenGlideEvent : HostEvent<void(UserId, bool isOpen)> {
    static constexpr std::string_view name = "PlayerOpenGlideEvent";
};

} // namespace gamelayer::host
