/*
 * Plays a whole match by script: once a second it reads the phase and makes the players loot or
 * fight, so that the playtest runs through to the final fight.
 */
#include "Game/common/playtest/Brawl.h"
#include "Game/common/survival/FinalFightPhases.h"
#include "Game/g1001/server/Define.h"
#include "engine_server/Mode.h"

namespace gamelayer::g1001 {

server::ModeEntry serverMode();

namespace {

using namespace playtest;
using common::FinalFightPhases;

/// They loot, fight until two are left, and decide it in the final fight.
class Survivors final : public Script {
public:
    explicit Survivors(Rig& playedRig) : rig(playedRig) {}

    void onSecond(int second) override {
        Brawl::answerOffers(rig, AdType::RespawnAd);
        // A remainder of 2 spreads the looting over seconds 2, 7, 12 and so on.
        if (rig.phase() == FinalFightPhases::Prepare.name && second % 5 == 2) Brawl::lootAChest(rig);
        // With three standing one more may fall; at two the killing stops, so the final fight
        // still has opponents.
        if (rig.phase() == FinalFightPhases::GameTime.name && rig.standing().size() > 2 && second % 6 == 0)
            Brawl::killSomebody(rig);
        if (rig.phase() == FinalFightPhases::FinaFightTime.name && second % 3 == 0) Brawl::killSomebody(rig);
    }

private:
    Rig& rig;
};

} // namespace

Scenario scenario() {
    return {.mode = serverMode(),
            .folder = "g1001",
            .makeScript = makeScript<Survivors>,
            .advertTypes = {AdType::RespawnAd}};
}

} // namespace gamelayer::g1001
