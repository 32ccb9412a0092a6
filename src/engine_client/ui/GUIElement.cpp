/*
 * Ties what an element hands to the host and to the timer to the element's own life. Handlers and
 * timer actions go through `whileAlive`, and window handlers then also through the game's guard
 * under the event's name. `end` sets the flag that those wrappers test, so callbacks still
 * registered afterwards do nothing.
 */
#include "engine_client/ui/GUIElement.h"

#include <fmt/core.h>

#include "engine_base/Guard.h"
#include "engine_base/LogUtil.h"
#include "engine_base/util/StringUtil.h"
#include "engine_client/ClientGame.h"

namespace gamelayer::client {

std::string GUIElement::childName(std::string_view part) const {
    // A name without ".json" gets no dash: "Main" with "Close" gives "MainClose".
    return StringUtil::replaceAll(name, ".json", "-").append(part);
}

void GUIElement::onTap(const Window& window, std::function<void()> handler) {
    onEvent(window, window->isKind(GUIType::Button) ? GUIEvent::ButtonClick : GUIEvent::Click, std::move(handler));
}

void GUIElement::onEvent(const Window& window, WindowEvent event, std::function<void()> handler) {
    window->registerEvent(event, game.guard().wrap(std::string{event.name}, whileAlive(std::move(handler))));
}

void GUIElement::onMouseEvent(const Window& window, WindowEvent event, std::function<void(Vector2)> handler) {
    window->registerMouseEvent(event, game.guard().wrap(std::string{event.name}, whileAlive(std::move(handler))));
}

TimerKey GUIElement::after(Millis delay, std::function<void()> action) {
    return game.timer().schedule(whileAlive(std::move(action)), delay);
}

TimerKey GUIElement::every(Millis period, std::function<void()> action, int times) {
    // The action must know the key of its own timer, which exists only once `scheduleTimer`
    // returns. Both share this slot, filled on return.
    const auto key = std::make_shared<TimerKey>();
    // An ended element makes the wrapper answer false, the default bool, so true means that the
    // action ran.
    const auto runIfAlive = whileAlive([inner = std::move(action)] {
        inner();
        return true;
    });
    const auto runOrEnd = [&timer = game.timer(), key, runIfAlive] {
        if (!runIfAlive()) timer.cancel(*key);
    };
    return *key = game.timer().scheduleTimer(runOrEnd, period, times);
}

void GUIElement::adopt(std::shared_ptr<GUIElement> child) {
    // Without this, widgets that were destroyed on their own would pile up here until the element
    // ends.
    std::erase_if(children, [](const auto& earlier) { return earlier->hasEnded; });
    children.push_back(std::move(child));
}

bool GUIElement::end() {
    if (std::exchange(hasEnded, true)) return false;
    endSubscriptions();
    // The list is emptied before the first child is destroyed, so a child that reaches back to
    // this element cannot change the list being walked.
    for (const auto& child : std::exchange(children, {})) child->destroy();
    return true;
}

void GUIElement::reportMissingWindow() const {
    constexpr int hostLevel = 1;
    game.log().hostLog(fmt::format("Can't find window json [{}]", name), hostLevel);
}

} // namespace gamelayer::client
