#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine_base/Ids.h"
#include "engine_base/util/VectorUtil.h"
#include "host/HostEvent.h"

namespace gamelayer::host {

class ClientPeer;
class PlayerEntity;

/// What the host does to a player by his connection. An unknown connection is ignored.
class PlayerApi {
public:
    virtual ~PlayerApi() = default;
    /// Teleports him, without a move event.
    virtual void resetPos(Rakssid player, const Vector3& position) = 0;
    /// Teleports and turns him.
    virtual void resetPosWithYaw(Rakssid player, const Vector3& position, double yaw) = 0;
    /// Shows him a countdown. The layer itself brings him back when it ends.
    virtual void sendRespawnCountDown(Rakssid player, int seconds) = 0;
    /// Shows everybody the entity's present look again, after the layer changed what he wears or holds.
    virtual void sendRefreshActor(EntityId entity) = 0;
    /// Opens for the viewer the host's panel of what he can do about that user (befriend him, report him, ...).
    virtual void showPlayerOperation(Rakssid viewer, UserId shown) = 0;
    /// How his client lets him move, by the host's numbers; the layer only passes it on.
    virtual void sendSetMoveState(Rakssid player, int state) = 0;
    /// While disarmed he can neither fire nor strike; the host keeps it until it is lifted.
    virtual void setDisarmament(Rakssid player, bool disarmed) = 0;
};

// A player's road: login, the login result, first spawn, ready, play, logout.

/// A user connects, perhaps for the second time without a logout between. `clientInfo` is the JSON text that his
/// client sent, and `gameTimeToday` the seconds that a minor may still play (negative for an adult).
/// True lets the host go on; false holds him until `sendPlayerDBDataReady`.
struct PlayerLoginEvent : HostEvent<bool(const std::shared_ptr<ClientPeer>&, std::string_view clientInfo,
                                         bool enableIndie, std::optional<int> gameTimeToday)> {
    static constexpr std::string_view name = "PlayerLoginEvent";
    static constexpr bool unanswered = true;
};

/// His body has entered the world for the first time.
struct PlayerFirstSpawnEvent : HostEvent<void(const std::shared_ptr<ClientPeer>&)> {
    static constexpr std::string_view name = "PlayerFirstSpawnEvent";
};

/// His client has loaded the world. Raised once for each connection.
struct PlayerReadyEvent : HostEvent<void(Rakssid)> {
    static constexpr std::string_view name = "PlayerReadyEvent";
};

/// A connection that was interrupted works again.
struct PlayerReconnectSuccessEvent : HostEvent<void(const std::shared_ptr<ClientPeer>&)> {
    static constexpr std::string_view name = "PlayerReconnectSuccessEvent";
};

/// The host is about to kick the user: this is the last moment to save. His logout follows.
struct SavePlayerDBDataEvent : HostEvent<void(UserId)> {
    static constexpr std::string_view name = "SavePlayerDBDataEvent";
};

/// A connection has closed, for whatever reason; modes rely on it for their last save. False if nobody had it.
struct PlayerLogoutEvent : HostEvent<bool(Rakssid)> {
    static constexpr std::string_view name = "PlayerLogoutEvent";
    static constexpr bool unanswered = false;
};

/// A player is about to move there. False keeps him where he is.
struct PlayerMoveEvent : HostEvent<bool(PlayerEntity&, const Vector3& to)> {
    static constexpr std::string_view name = "PlayerMoveEvent";
    static constexpr bool unanswered = true;
};

/// The kinds of damage that modes tell apart. The host may have others.
namespace DamageType {
inline constexpr std::string_view outOfWorld = "outOfWorld";
inline constexpr std::string_view thrown = "thrown";
inline constexpr std::string_view explosion = "explosion";
/// An explosion that a player set off.
inline constexpr std::string_view explosionByPlayer = "explosion.player";
} // namespace DamageType

/// A player is about to be hurt, by another or, with a null `attacker`, by the world. The handler may change the
/// damage; false cancels the hit.
struct PlayerAttackedEvent
    : HostEvent<bool(PlayerEntity& hurt, PlayerEntity* attacker, std::string_view damageType, double& damage)> {
    static constexpr std::string_view name = "PlayerAttackedEvent";
    static constexpr bool unanswered = true;
};

/// A player dies. `killer` may be null. False cancels the death.
struct PlayerDieEvent : HostEvent<bool(PlayerEntity& dead, bool isKilledByPlayer, PlayerEntity* killer)> {
    static constexpr std::string_view name = "PlayerDieEvent";
    static constexpr bool unanswered = true;
};

/// Follows a death. False hides the host's own line about it.
struct PlayerDieTipEvent : HostEvent<bool(PlayerEntity& dead, PlayerEntity* killer)> {
    static constexpr std::string_view name = "PlayerDieTipEvent";
    static constexpr bool unanswered = true;
};

/// A dead player is back; the peer already has his new body.
struct PlayerRespawnEvent : HostEvent<void(const std::shared_ptr<ClientPeer>&)> {
    static constexpr std::string_view name = "PlayerRespawnEvent";
};

/// Follows `PlayerRespawnEvent`.
struct PlayerAfterRespawnEvent : HostEvent<void(const std::shared_ptr<ClientPeer>&)> {
    static constexpr std::string_view name = "PlayerAfterRespawnEvent";
};

} // namespace gamelayer::host
