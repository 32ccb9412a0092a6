#pragma once

#include <string_view>
#include <utility>

#include "engine_base/event/Callback.h"
#include "engine_base/timer/LuaTimer.h"
#include "host/client/AppApi.h"
#include "host/client/GameApi.h"
#include "host/client/PlayerEntity.h"

namespace gamelayer::client {

class BasePlayer;
class IEntity;

/// The plug-in's callbacks, at most one for each host event that the framework passes on:
///
///     game.baseListener().registerCallBack<host::client::GameReadyEvent>([this] { onGameReady(); });
///
/// A callback runs after the framework's own work, except where noted.
class BaseListener {
    template <class Event, class... Args>
    struct Slot {
        Callback<Args...> callback;
    };

    /// Each event with what its callback is given.
    struct Slots : Slot<host::client::GameInitEvent>,
                   Slot<host::client::GameLoadMapSuccessEvent>,
                   Slot<host::client::LuaLoadWorldEndEvent>,
                   // After the GUI is set up, but before the dialogs and the framework's other screens are made.
                   Slot<host::client::GameReadyEvent>,
                   Slot<host::client::GameMainTickEvent, Millis>,
                   Slot<host::client::GameActionTriggerEvent, int, std::string_view>,
                   Slot<host::client::SpawnEntityEvent, IEntity&>,
                   Slot<host::client::RemoveEntityEvent, EntityId>,
                   Slot<host::client::OtherPlayerSpawnEvent, BasePlayer&>,
                   Slot<host::client::PlayerRebirthEvent, BasePlayer&>,
                   // These two run first.
                   Slot<host::client::PlayerLogoutEvent, BasePlayer&>,
                   Slot<host::client::GameDestroyEvent> {};

    template <class Event, class... Args>
    static auto& callbackOf(Slot<Event, Args...>& slot) {
        return slot.callback;
    }

public:
    /// Replaces an earlier callback for the event.
    template <class Event, class Function>
    void registerCallBack(Function callback) {
        callbackOf<Event>(slots) = std::move(callback);
    }

    template <class Event, class... Args>
    void call(Args&&... args) {
        // The copy keeps it alive if it replaces itself.
        if (const auto callback = callbackOf<Event>(slots)) callback(std::forward<Args>(args)...);
    }

    void destroy() { slots = {}; }

private:
    Slots slots;
};

} // namespace gamelayer::client
