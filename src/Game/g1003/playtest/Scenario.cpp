#include "Game/common/playtest/Brawl.h"
#include "Game/g1003/server/Define.h"
#include "engine_server/Mode.h"

namespace gamelayer::g1003 {

ModeEntry serverMode();

namespace {

using namespace playtest;

/// Teams of two loot, skirmish, and decide it in the final fight.
class Squads final : public Script {
public:
    explicit Squads(Rig& playedRig) : rig(playedRig) {}

    void describe(standin::User& user, int index) override { user.attr.team = 1 + index / 2 % TeamConfig::teamCount; }

    void onSecond(int second) override {
        Brawl::answerOffers(rig);
        if (rig.phase() == Status::Prepare.name && second % 5 == 0) Brawl::lootAChest(rig);
        const bool skirmishes = rig.phase() == Status::GameTime.name && rig.standing().size() > 3 && second % 8 == 0;
        if (skirmishes || (rig.phase() == Status::FinaFightTime.name && second % 3 == 0))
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
