#pragma once

#include <optional>

#include "engine_server/task/ITask.h"

namespace gamelayer::server {

/// The engine task: the periodic work of the framework and the platform services, once a second.
class CommonTask final : public ITask {
public:
    explicit CommonTask(Room& taskRoom) : ITask(taskRoom, 99999), room(taskRoom) {}

private:
    /// Advances the millisecond scheduler and the respawn countdowns.
    class MillsTask final : public ITask {
    public:
        explicit MillsTask(Room& taskRoom) : ITask(taskRoom, 99998, step), room(taskRoom) {}

    private:
        static constexpr std::chrono::milliseconds step{100};

        void onTick(Ticks ticks) override;

        Room& room;
    };

    void onCreate() override { millsTask.emplace(room).start(); }
    void onTick(Ticks ticks) override;

    Room& room;
    std::optional<MillsTask> millsTask;
};

} // namespace gamelayer::server
