#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "engine_base/event/EventObservable.h"
#include "engine_client/ClientGame.h"
#include "engine_client/event/CommonDataEvents.h"
#include "engine_client/listener/Listener.h"

namespace gamelayer::client {

/// The base of players, properties, entities, screens and widgets. Its subscriptions end when it dies or when the
/// game is destroyed, whichever comes first, so their callbacks may capture `this`.
class EventObservable : public gamelayer::EventObservable<> {
public:
    explicit EventObservable(ClientGame& clientGame)
        : gamelayer::EventObservable<>(clientGame.commonDataEvents()), game(clientGame) {}

    /// Subscribes to a common-data key whose payload is JSON.
    void registerJsonCallBack(std::string_view key, std::function<void(const Value&)> callback) {
        registerDataCallBack(
            key, [inner = std::move(callback)](Payload& payload) { inner(payload.json()); }, PayloadForm::Json);
    }

    /// Subscribes to a host event.
    template <class Event>
    void registerEvent(typename Event::Handler handler) {
        keep(game.listener().subscribe<Event>(std::move(handler)));
    }

    /// Subscribes to an event of the layer's own.
    template <class... Args>
    void registerEvent(IScriptEvent<Args...>& event, typename IScriptEvent<Args...>::Subscriber callback) {
        keep(game.listener().registerCallBack(event, std::move(callback)).scoped());
    }

protected:
    ClientGame& game;
};

} // namespace gamelayer::client
