/*
 * Applies the rules of a match of everybody against everybody to starts, deaths and departures. A
 * death is scored first and then goes to the paid respawns, which call back onDie once it is
 * final.
 */
#include "Game/common/survival/SoloSurvival.h"

#include "Game/common/survival/LastSurvivor.h"
#include "engine_server/Room.h"
#include "engine_server/messages/IMessages.h"
#include "host/server/HostApi.h"

namespace gamelayer::common {

SoloSurvival::SoloSurvival(Room& matchRoom, SurvivalPhases& matchPhases, const RespawnConfig& respawn, Rules matchRules)
    : room(matchRoom),
      phases(matchPhases),
      rules(std::move(matchRules)),
      players(room.playerManager()),
      scoring(room),
      matchSettlement(room),
      paidRespawns(room, phases, respawn,
                   {.onDie = [this](Survivor& player) { onDie(player); }, .onOffer = rules.onOffer}) {}

void SoloSurvival::startMatch() {
    matchSettlement.startGame();
    if (getLifePlayer() <= 1) return phases.endForTooFew();
    phases.startPlay(IMessages::msgGameStart());
    room.host().sounds().sendPlaySound(everyone, rules.pvpOpens);
}

void SoloSurvival::endMatch() {
    settleLastSurvivor(room, scoring, matchSettlement);
}

void SoloSurvival::onPlayerDie(Survivor& dead, Survivor* killer) {
    if (killer) scoring.onPlayerKilled(dead, *killer);
    // The dead player still counts here, as his realLife is cleared only in the calls below. With
    // 3 in play two opponents remain and he may get an offer; with 2 only one remains, so all
    // offers end.
    if (getRealLifePlayer() <= 2) return paidRespawns.endAllOffers(dead);
    paidRespawns.showBuyRespawn(dead);
}

void SoloSurvival::onDie(Survivor& player) {
    player.eliminate();
    // He is eliminated first, so that the count is of those who remain: 1 means that his death
    // leaves a lone survivor.
    matchSettlement.rewardEliminated(player, getLifePlayer() == 1);
}

void SoloSurvival::onPlayerQuit(const Survivor& player) {
    matchSettlement.onQuit(player);
    phases.ifGameOver();
}

} // namespace gamelayer::common
