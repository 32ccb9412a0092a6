/*
 * Scripts a playtest of the team mode: `scenario` hands over the mode, its map folder and
 * `Squads`, which assigns the teams and then acts second by second according to the phase.
 */
#include "Game/common/playtest/Brawl.h"
#include "Game/common/survival/FinalFightPhases.h"
#include "Game/g1003/server/TeamConfig.h"
#include "engine_server/Mode.h"

namespace gamelayer::g1003 {

server::ModeEntry serverMode();

namespace {

using namespace playtest;
using common::FinalFightPhases;

/// Teams of two loot, skirmish, and decide it in the final fight.
class Squads final : public Script {
public:
    explicit Squads(Rig& playedRig) : rig(playedRig) {}

    // Users 0 and 1 get team 1, users 2 and 3 team 2, and user 12 starts again at team 1.
    void describe(standin::User& user, int index) override { user.attr.team = 1 + index / 2 % TeamConfig::teamCount; }

    void onSecond(int second) override {
        Brawl::answerOffers(rig);
        if (rig.phase() == FinalFightPhases::Prepare.name && second % 5 == 2) Brawl::lootAChest(rig);
        // Skirmishes pause once three stand; in teams of two, those still belong to at least two
        // teams.
        const bool skirmishes =
            rig.phase() == FinalFightPhases::GameTime.name && rig.standing().size() > 3 && second % 8 == 0;
        if (skirmishes || (rig.phase() == FinalFightPhases::FinaFightTime.name && second % 3 == 0))
            Brawl::killSomebody(rig, true);
    }

private:
    Rig& rig;
};

} // namespace

Scenario scenario() {
    return {.mode = serverMode(), .folder = "g1003", .makeScript = makeScript<Squads>};
}

} // namespace gamelayer::g1003
