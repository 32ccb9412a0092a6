#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine_base/value/Field.h"
#include "host/server/ClientPeer.h"
#include "host/server/Entity.h"
#include "host/server/MatchApi.h"
#include "host/server/PlayerApi.h"
#include "host/server/RoomManagerApi.h"
#include "host/server/ServerApi.h"

namespace gamelayer::server {

class BasePlayer;
class CommonTask;
class IEntity;
class Room;

/// A mode's answer to a login.
struct LoginAnswer {
    /// Any code but `Success` sends the user off.
    host::GameOverCode code = host::GameOverCode::Success;
    /// Without one the framework makes a plain `BasePlayer`.
    std::shared_ptr<BasePlayer> player;
    /// Sent to his client.
    std::optional<host::GameStatus> status;
    /// Runs once he is registered.
    std::function<void()> afterAdd;
};

/// The seconds of night vision that a player gets; none for 0.
using NightVision = int;
inline constexpr NightVision alwaysNightVision = 43200;

/// Names the callback for documents that were read without a consumer.
struct GetDataFromDBEvent;

/// What a mode's callback for an event looks like. Watchers reach none, except as the one who is hurt.
template <class Event>
struct ModeCallbackOf {
    using Type = typename Event::Signature;
};
// clang-format off
template <> struct ModeCallbackOf<host::GameInitEvent> { using Type = void(const Field& config); };
template <> struct ModeCallbackOf<host::PlayerLoginEvent> { using Type = LoginAnswer(const host::ClientPeerPtr&); };
/// A mode without it never has ready players. It runs again after a second login.
template <> struct ModeCallbackOf<host::PlayerReadyEvent> { using Type = NightVision(BasePlayer&); };
/// He has left the registry; his last save comes after it.
template <> struct ModeCallbackOf<host::PlayerLogoutEvent> { using Type = void(BasePlayer&); };
template <> struct ModeCallbackOf<host::PlayerFirstSpawnEvent> { using Type = void(BasePlayer&); };
/// A mode without it leaves its players bound to their first bodies.
template <> struct ModeCallbackOf<host::PlayerRespawnEvent> { using Type = NightVision(BasePlayer&); };
template <> struct ModeCallbackOf<host::PlayerAfterRespawnEvent> { using Type = void(BasePlayer&); };
template <> struct ModeCallbackOf<host::SpawnEntityEvent> { using Type = void(IEntity&); };
template <> struct ModeCallbackOf<GetDataFromDBEvent> {
    using Type = void(BasePlayer&, const std::string& subKey, Object& document);
};
// clang-format on

/// The framework's handlers of the host's game and player events. Each does the framework's own work and calls at
/// most one callback of the mode. For all other events a mode listens on `Room::events`.
class BaseListener {
public:
    BaseListener(Room& listenerRoom, CommonTask& engineTask) : room(listenerRoom), commonTask(engineTask) {}

    /// Sets the mode's callback for the event, replacing an earlier one.
    template <class Event>
    void registerCallBack(std::function<typename ModeCallbackOf<Event>::Type> callback) {
        auto& slot = std::get<Slot<Event>>(callbacks).callback;
        slot = callback ? std::make_shared<const decltype(callback)>(std::move(callback)) : nullptr;
    }

    /// Subscribes the handlers.
    void init();
    /// Logs the connection's player or watcher out; false if there is none. A mode may call it itself.
    bool onPlayerLogout(Rakssid rakssid);

private:
    template <class Event>
    struct Slot {
        std::shared_ptr<const std::function<typename ModeCallbackOf<Event>::Type>> callback;
    };
    template <class... Events>
    using Slots = std::tuple<Slot<Events>...>;

    /// A copy, which keeps the callback alive while it runs; null if the mode has none.
    template <class Event>
    auto callbackOf() const {
        return std::get<Slot<Event>>(callbacks).callback;
    }
    template <class Event, class Result, class... Args>
    void subscribe(Result (BaseListener::*handler)(Args...));

    // From game init to logout.
    bool onGameInit(std::string_view gamePath, std::string_view version, const std::shared_ptr<host::World>& world,
                    const host::ServerConfig& config);
    void startRoom(std::string_view gamePath, const std::shared_ptr<host::World>& world,
                   const host::ServerConfig& config);
    bool onPlayerLogin(const host::ClientPeerPtr& peer, std::string_view clientInfo, bool enableIndie,
                       std::optional<int> gameTimeToday);
    void admitWatcher(const host::ClientPeerPtr& peer);
    bool admitAgain(BasePlayer& player, const host::ClientPeerPtr& peer);
    LoginAnswer askMode(const host::ClientPeerPtr& peer);
    bool refuse(const host::ClientPeer& peer, host::MessageId message, host::GameOverCode code);
    void onPlayerReady(Rakssid rakssid);
    void enterFollowMode(const std::shared_ptr<BasePlayer>& watcher);
    void cleanUpAfter(BasePlayer& player);

    // During play.
    void onPlayerFirstSpawn(const host::ClientPeerPtr& peer);
    void onPlayerRespawn(const host::ClientPeerPtr& peer);
    void onPlayerAfterRespawn(const host::ClientPeerPtr& peer);
    bool onPlayerHurt(host::PlayerEntity& hurt, host::PlayerEntity* attacker, std::string_view type, double& damage);
    bool onPlayerDied(host::PlayerEntity& dead, bool isKilledByPlayer, host::PlayerEntity* killer);
    bool onPlayerDiedTip(host::PlayerEntity& dead, host::PlayerEntity* killer);
    bool onPlayerMove(host::PlayerEntity& entity, const Vector3& to);
    void onGetDataFromDB(UserId userId, const std::string& subKey, Object& document);
    void onClientCommonData(UserId userId, std::string_view key, std::string_view data);
    void onSpawnEntity(const host::EntityPtr& entity, int entityType);
    void onRemoveEntity(EntityId entityId);
    void onSavePlayerDBData(UserId userId);
    void onPlayerDynamicAttr(const host::UserAttr& attributes);
    void onGameStatusChange(host::RoomGameStatus status);

    Room& room;
    CommonTask& commonTask;
    bool hasHadGameInit = false;
    Slots<host::GameInitEvent, host::PlayerLoginEvent, host::PlayerReadyEvent, host::PlayerLogoutEvent,
          host::PlayerFirstSpawnEvent, host::PlayerRespawnEvent, host::PlayerAfterRespawnEvent,
          host::PlayerAttackedEvent, host::PlayerDieEvent, host::PlayerDieTipEvent, host::PlayerMoveEvent,
          host::SpawnEntityEvent, host::PlayerDynamicAttrEvent, GetDataFromDBEvent>
        callbacks;
};

} // namespace gamelayer::server
