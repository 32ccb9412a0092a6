#pragma once

#include <functional>

#include "Game/common/survival/Finalist.h"
#include "Game/common/survival/SurvivalPhases.h"

namespace gamelayer::common {

/// A survival match whose game time is followed by a truce, in which everybody is moved together, and a final fight.
/// Its players must be `Finalist`s.
class FinalFightPhases final : public SurvivalPhases {
public:
    static constexpr Phase FinaFightStart{5, "FinaFightStart"};
    static constexpr Phase FinaFightTime{6, "FinaFightTime"};
    static constexpr Phase GameOver{7, "GameOver"};

    struct FinalFight {
        /// The seconds of the truce and of the fight.
        int ffStartTime;
        int ffTime;
        /// Every second of the fight.
        std::function<void()> showStandings;
    };

    FinalFightPhases(Room& matchRoom, MatchRules matchRules, Rules survivalRules, FinalFight finalFight);

    /// Puts him where the present phase is fought; in the other phases he stays where the host put him.
    void onPlayerRespawn(Finalist& player) const;

private:
    void startFinalFight();
    void endTruce();

    PhaseTask finalFightStartTask;
    PhaseTask finalFightTimeTask;
};

} // namespace gamelayer::common
