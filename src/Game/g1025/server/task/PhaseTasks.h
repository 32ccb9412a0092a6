#pragma once

#include <optional>

#include "Game/g1025/server/Define.h"
#include "engine_server/task/ITask.h"

namespace gamelayer::g1025 {

class GameMatch;

/// A phase of the race: one tick a second, and the match's status from its first tick on.
class PhaseTask : public server::ITask {
public:
    PhaseTask(GameMatch& gameMatch, Phase taskPhase);

protected:
    void onCreate() override;

    GameMatch& match;
    const Phase phase;
};

/// Counts the players in: the countdown runs while enough are there, and a full room ends it at once.
class WaitingPlayerTask final : public PhaseTask {
public:
    explicit WaitingPlayerTask(GameMatch& gameMatch) : PhaseTask(gameMatch, Status::WaitingPlayer) {}
    void stop() override;

private:
    void onTick(Ticks ticks) override;
    void sendWaitingLines() const;
};

class GamePrepareTask final : public PhaseTask {
public:
    explicit GamePrepareTask(GameMatch& gameMatch) : PhaseTask(gameMatch, Status::Prepare) {}
    void stop() override;

private:
    void onTick(Ticks ticks) override;
};

/// Hero selection: it ends at its time, or as soon as everybody has a hero.
class GameRoleTask final : public PhaseTask {
public:
    explicit GameRoleTask(GameMatch& gameMatch) : PhaseTask(gameMatch, Status::SelectRole) {}
    void stop() override;

private:
    void onTick(Ticks ticks) override;
};

/// The building phase, which steps the match every second.
class GameTimeTask final : public PhaseTask {
public:
    explicit GameTimeTask(GameMatch& gameMatch) : PhaseTask(gameMatch, Status::GameTime) {}
    void stop() override;

    /// The last tick count it saw; none before its first tick.
    std::optional<Ticks> runTick;

private:
    void onTick(Ticks ticks) override;
};

/// The closing countdown: the match's status at once.
class GameOverTask final : public PhaseTask {
public:
    explicit GameOverTask(GameMatch& gameMatch) : PhaseTask(gameMatch, Status::GameOver) {}
    void start() override;
    void stop() override;

private:
    void onTick(Ticks ticks) override;
};

} // namespace gamelayer::g1025
