#pragma once

#include <algorithm>
#include <memory>
#include <source_location>
#include <vector>

#include "engine_base/Errors.h"
#include "engine_base/LogUtil.h"
#include "engine_base/event/Callback.h"

namespace gamelayer {

/// An event that the layer raises itself: an ordered list of callbacks, of which the last gives the answer.
template <class... Args>
class IScriptEvent {
public:
    using Subscriber = Callback<Args...>;

    explicit IScriptEvent(const LogUtil& logUtil) : log(logUtil) {}
    IScriptEvent(const IScriptEvent&) = delete;
    IScriptEvent& operator=(const IScriptEvent&) = delete;

    /// Appends the callback and returns it, to unregister it by or to make it `scoped`. A duplicate is refused.
    Subscriber registerCallBack(Subscriber callback, std::source_location caller = std::source_location::current()) {
        if (!callback) return callback;
        List list = liveSubscribers();
        if (std::ranges::find(list, callback) != list.end()) {
            log.log("Event duplicate register same function.", LogLevel::Error);
            log.log(describeCaller(caller), LogLevel::Error);
            return callback;
        }
        list.push_back(callback);
        subscribers = std::make_shared<const List>(std::move(list));
        return callback;
    }

    void unregisterCallBack(const Subscriber& callback) {
        List list = liveSubscribers();
        std::erase(list, callback);
        subscribers = std::make_shared<const List>(std::move(list));
    }

    void unregisterAll() { subscribers.reset(); }

    /// Registers the present callbacks of the other event, in its order.
    void append(const IScriptEvent& other, std::source_location caller = std::source_location::current()) {
        for (const Subscriber& callback : other.liveSubscribers()) registerCallBack(callback, caller);
    }

    bool hasSubscriber() const { return !liveSubscribers().empty(); }

    /// For one who must reach the event later and may outlive it.
    std::weak_ptr<IScriptEvent*> weak() {
        if (!self) self = std::make_shared<IScriptEvent*>(this);
        return self;
    }

    /// Calls the callbacks that are registered now, skipping any whose subscription ends meanwhile. The answer is the
    /// last one's, or true if there is none. A failure ends the walk and reaches the caller.
    bool invoke(Args... args) const {
        bool answer = true;
        if (const auto snapshot = subscribers) {
            for (const Subscriber& callback : *snapshot) {
                if (callback) answer = callback(args...);
            }
        }
        return answer;
    }

private:
    using List = std::vector<Subscriber>;

    List liveSubscribers() const {
        List list = subscribers ? *subscribers : List{};
        std::erase_if(list, [](const Subscriber& callback) { return !callback; });
        return list;
    }

    const LogUtil& log;
    /// Replaced, never changed, so that a walk needs no copy.
    std::shared_ptr<const List> subscribers;
    std::shared_ptr<IScriptEvent*> self;
};

} // namespace gamelayer
