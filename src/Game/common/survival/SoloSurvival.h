#pragma once

#include <functional>

#include "Game/common/match/KillScoring.h"
#include "Game/common/match/Settlement.h"
#include "Game/common/survival/PaidRespawns.h"
#include "Game/common/survival/SurvivalPhases.h"

namespace gamelayer::common {

/// The rules of a survival match in which everybody fights alone: a kill scores, and the last one alive wins. While
/// more than two are in play, a dead player may buy his way back. The mode keeps its phases, places and tips, and
/// hands these rules its calls. It must live as long as the room.
class SoloSurvival {
public:
    struct Rules {
        /// Plays for everybody when combat opens.
        SoundId pvpOpens;
        /// Optional. Runs just before a dead player is offered a respawn.
        std::function<void(Survivor&)> onOffer;
    };

    /// The phases and the price list must outlive it.
    SoloSurvival(Room& matchRoom, SurvivalPhases& matchPhases, const RespawnConfig& respawn, Rules matchRules);

    PaidRespawns& respawns() { return paidRespawns; }
    Settlement& settlement() { return matchSettlement; }

    // For the phases.
    void startMatch();
    bool isDecided() const { return getLifePlayer() <= 1; }
    void endMatch();

    // For the listeners.
    void onPlayerDie(Survivor& dead, Survivor* killer);
    /// When he leaves, after the mode has freed what he held.
    void onPlayerQuit(const Survivor& player);

private:
    int getLifePlayer() const { return players.count(&Survivor::isLife); }
    int getRealLifePlayer() const { return players.count(&Survivor::realLife); }
    void onDie(Survivor& player);

    Room& room;
    SurvivalPhases& phases;
    const Rules rules;
    Players<Survivor> players;
    KillScoring scoring;
    Settlement matchSettlement;
    PaidRespawns paidRespawns;
};

} // namespace gamelayer::common
