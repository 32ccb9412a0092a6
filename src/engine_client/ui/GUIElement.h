#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine_base/timer/LuaTimer.h"
#include "engine_client/event/EventObservable.h"
#include "engine_client/ui/Windows.h"

namespace gamelayer::client {

/// What screens and widgets share. The handlers, timer actions and subscribers that are given to it may capture
/// `this`: none is called once the element is destroyed or let go.
class GUIElement : public EventObservable, public std::enable_shared_from_this<GUIElement> {
public:
    using EventObservable::EventObservable;

    /// The layout file, or the name of the window that it was bound to.
    const std::string& getName() const { return name; }
    /// Empty if the layout file is missing, and after `destroy`.
    const Window& getRoot() const { return root; }
    bool isLoad() const { return static_cast<bool>(root); }
    /// Ends its callbacks and subscriptions, and the widgets that it made with `makeChild`. Its windows stay.
    virtual void destroy() = 0;

protected:
    /// Runs when the windows exist; not at all if the layout file is missing.
    virtual void onLoad() {}
    virtual void onDestroy() {}

    /// The name of a window of its layout file: "Close" in "Shop.json" is "Shop-Close".
    std::string childName(std::string_view part) const;

    /// A tap: the button click of a button, the window click of any other window.
    void onTap(const Window& window, std::function<void()> handler);
    void onEvent(const Window& window, WindowEvent event, std::function<void()> handler);
    void onMouseEvent(const Window& window, WindowEvent event, std::function<void(Vector2 position)> handler);

    /// Runs the action once. Cancel it early with the game's timer.
    TimerKey after(Millis delay, std::function<void()> action);
    TimerKey nextFrame(std::function<void()> action) { return after(1ms, std::move(action)); }
    /// Runs the action every `period`, `times` times or else for as long as the element lives.
    TimerKey every(Millis period, std::function<void()> action, int times = -1);

    /// Makes a callback safe to hand to anything else, such as a pop-up. It keeps the element alive while it runs;
    /// called too late, it does nothing and answers with a default value.
    template <class Function>
    auto whileAlive(Function function) {
        return [weak = weak_from_this(), inner = std::move(function)]<class... Args>(
                   Args&&... args) -> std::invoke_result_t<const Function&, Args...> {
            const auto self = weak.lock();
            if (self && !self->hasEnded) return inner(std::forward<Args>(args)...);
            return std::invoke_result_t<const Function&, Args...>();
        };
    }

    /// As `makeWidget`, for a widget that is in no view: this element keeps it until either is destroyed.
    template <class Widget, class... Args>
    std::shared_ptr<Widget> makeChild(std::string_view layoutFile, Args&&... args);

    /// The first step of `destroy`. False if it was taken before.
    bool end();
    void reportMissingWindow() const;

    std::string name;
    Window root;

private:
    void adopt(std::shared_ptr<GUIElement> child);

    bool hasEnded = false;
    std::vector<std::shared_ptr<GUIElement>> children;
};

} // namespace gamelayer::client
