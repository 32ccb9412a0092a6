#pragma once

#include <functional>

#include "Game/common/survival/Finalist.h"
#include "Game/common/survival/Opening.h"

namespace gamelayer::common {

/// The statuses of a survival match with a final fight.
namespace FightStatus {
using namespace SurvivalStatus;
inline constexpr Phase FinaFightStart{5, "FinaFightStart"};
inline constexpr Phase FinaFightTime{6, "FinaFightTime"};
inline constexpr Phase GameOver{7, "GameOver"};
} // namespace FightStatus

/// Combat for the game time, then a truce in which everybody is moved together, then the final fight.
/// It reads `gameTime`, `ffStartTime` and `ffTime`.
class Fight {
public:
    struct Rules {
        /// Runs every second of the final fight.
        std::function<void()> showStandings;
        /// Runs when the final fight has run out.
        std::function<void()> endMatch;
    };

    Fight(Room& matchRoom, Phase& matchStatus, const Field& config, Rules rules);

    /// Opens combat. It stays open after the end, unless the match ends in the truce.
    void openPvp() { allowPvp = true; }
    void start() { gameTimeTask.start(); }
    void pureStop();

    /// Whether a hit may land. One with a source does at least 1 damage.
    bool allowHit(bool hasSource, double& damage) const;
    /// Puts him where the present phase is fought; in the other phases he stays where the host put him.
    void onPlayerRespawn(Finalist& player) const;

private:
    void startFinalFight();
    void openFinalFight();

    Room& room;
    const Phase& curStatus;
    bool allowPvp = false;
    PhaseTask gameTimeTask;
    PhaseTask finalFightStartTask;
    PhaseTask finalFightTimeTask;
};

} // namespace gamelayer::common
