#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine_client/config/GUIAnimConfig.h"
#include "engine_client/ui/anim/GUIAnim.h"

namespace gamelayer::client {

/// Plays the map's named animations, all from one timer. They end with the game.
class GUIAnimManager {
public:
    GUIAnimManager(const FileUtil& files, LuaTimer& luaTimer, const LogUtil& logUtil)
        : config(files, logUtil), timer(luaTimer), log(logUtil) {}
    GUIAnimManager(const GUIAnimManager&) = delete;
    GUIAnimManager& operator=(const GUIAnimManager&) = delete;

    void init();
    /// Without the window or the animation nothing happens, and the callback never runs.
    void playGUIAnim(const Window& window, std::string_view animName, std::function<void()> callBack = {});
    static constexpr Millis getUpdateTime() { return GUISubAnim::updateTime; }

private:
    void update();

    GUIAnimConfig config;
    LuaTimer& timer;
    const LogUtil& log;
    TimerKey updateTimer;
    std::vector<std::shared_ptr<GUIAnim>> running;
};

} // namespace gamelayer::client
