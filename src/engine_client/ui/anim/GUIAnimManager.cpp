/*
 * Looks up animations by name and steps all running ones from a single repeating timer. `init`
 * reads the configuration and starts that timer, without which nothing moves.
 */
#include "engine_client/ui/anim/GUIAnimManager.h"

#include <utility>

namespace gamelayer::client {

void GUIAnimManager::init() {
    config.init("guiAnim/guiAnim.xml");
    // Without this, a second `init` would leave two timers stepping the same animations.
    timer.cancel(updateTimer);
    updateTimer = timer.schedule([this] { update(); }, 0ms, getUpdateTime());
}

void GUIAnimManager::playGUIAnim(const Window& window, std::string_view animName, std::function<void()> callBack) {
    const AnimConfig* animation = config.getGUIAnimConfig(animName);
    if (window && animation) running.push_back(std::make_shared<GUIAnim>(window, *animation, std::move(callBack), log));
}

void GUIAnimManager::update() {
    // An animation that ended in the last update is still in the list and is removed here.
    std::erase_if(running, [](const auto& animation) { return animation->isEnd(); });
    // A callback may start further animations, which wait for the next update.
    for (const auto& animation : std::vector(running)) animation->update();
}

} // namespace gamelayer::client
