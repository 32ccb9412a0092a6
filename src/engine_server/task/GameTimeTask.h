#pragma once

#include <functional>
#include <utility>

#include "engine_server/task/ITask.h"

namespace gamelayer::server {

/// The task of a mode that drives its whole match from one tick a second.
class GameTimeTask final : public ITask {
public:
    /// `atFirstTick` runs before the first `everySecond`; a match with a status sets it to `status` there.
    GameTimeTask(Room& room, std::function<void()> atFirstTick, std::function<void(Ticks)> everySecond)
        : ITask(room, 1), create(std::move(atFirstTick)), tick(std::move(everySecond)) {}
    /// For a match that keeps no status in the task: nothing runs before the first `everySecond`.
    GameTimeTask(Room& room, std::function<void(Ticks)> everySecond) : GameTimeTask(room, {}, std::move(everySecond)) {}

private:
    void onCreate() override {
        if (create) create();
    }
    void onTick(Ticks ticks) override { tick(ticks); }

    std::function<void()> create;
    std::function<void(Ticks)> tick;
};

} // namespace gamelayer::server
