#pragma once

#include <functional>

#include "Game/common/phase/MatchPhases.h"
#include "engine_server/messages/IMessages.h"

namespace gamelayer::common {

/// The course of a match that passes once through waiting, preparation, play and the closing countdown.
class ArenaPhases final : public MatchPhases {
public:
    static constexpr Phase Prepare{2, "Prepare"};
    static constexpr Phase GameTime{3, "GameTime"};
    static constexpr Phase GameOver{4, "GameOver"};

    /// What an arena adds to the rules of every match. None of the functions may be empty.
    struct Rules {
        CountdownForm prepareMessage = IMessages::msgPvpEnableAfter;
        /// Every second of play. If the time runs out, the last call comes after `endMatch`.
        std::function<void(Ticks)> everySecond;
    };

    ArenaPhases(Room& matchRoom, MatchRules matchRules, Rules arenaRules);

    /// Tells everybody, and starts the game time.
    void startPlay(const Message& announcement);

private:
    class GameTimeTask final : public PhaseTask {
    public:
        GameTimeTask(ArenaPhases& owner, std::function<void(Ticks)> onEverySecond);

    private:
        void onTick(Ticks ticks) override;

        const std::function<void(Ticks)> everySecond;
    };

    void endWaiting();
    void endPreparation();

    PhaseTask gamePrepareTask;
    GameTimeTask gameTimeTask;
};

} // namespace gamelayer::common
