#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine_base/event/CommonDataDispatcher.h"

namespace gamelayer {

/// The base of objects that subscribe to common data and events. Their subscriptions end when they die, so the
/// callbacks may capture `this`.
template <class... Sender>
class EventObservable {
public:
    using Dispatcher = CommonDataDispatcher<Sender...>;

    explicit EventObservable(Dispatcher& commonData) : dispatcher(commonData) {}
    EventObservable(const EventObservable&) = delete;
    EventObservable& operator=(const EventObservable&) = delete;
    virtual ~EventObservable() = default;

    void registerDataCallBack(std::string_view key, typename Dispatcher::Subscriber callback,
                              PayloadForm form = PayloadForm::Text) {
        keep(dispatcher.registerCallBack(key, std::move(callback), form).scoped());
    }

protected:
    /// Lets the subscription last as long as this object.
    void keep(Subscription subscription) { subscriptions.push_back(std::move(subscription)); }
    /// Ends all subscriptions now, for an object that is destroyed while others still hold it.
    void endSubscriptions() { subscriptions.clear(); }

private:
    Dispatcher& dispatcher;
    std::vector<Subscription> subscriptions;
};

} // namespace gamelayer
