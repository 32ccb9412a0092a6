/*
 * Builds a small world of four islands and plays a match on it by script. Each second the script
 * answers offers, then acts by phase: it loots while the players prepare, and in the game time it
 * either kills or digs somebody out.
 */
#include <fmt/core.h>

#include "Game/common/playtest/Brawl.h"
#include "Game/common/survival/SurvivalPhases.h"
#include "engine_base/define/BlockID.h"
#include "engine_server/Mode.h"

namespace gamelayer::g1002 {

server::ModeEntry serverMode();

namespace {

using namespace playtest;
using common::SurvivalPhases;

/// An island under a glass cage at each spawn point of the map.
void buildIslands(Rig& rig) {
    for (const auto& [x, z] : {std::pair{30, 0}, {0, 30}, {-30, 0}, {0, -30}}) {
        rig.host.world->build({x - 2, 69, z - 2}, {x + 2, 69, z + 2}, {BlockID::GRASS});
        // Solid at first, 3 × 3 × 5 = 45 blocks; the next line hollows out three in the middle, so
        // it must come after. That leaves 42 blocks of glass to a cage.
        rig.host.world->build({x - 1, 78, z - 1}, {x + 1, 82, z + 1}, {BlockID::GLASS});
        rig.host.world->build({x, 79, z}, {x, 81, z}, {BlockID::AIR});
    }
}

/// They loot, then fight and dig the islands away under each other.
class Islanders final : public Script {
public:
    explicit Islanders(Rig& playedRig) : rig(playedRig) {}

    void onSecond(int second) override {
        Brawl::answerOffers(rig);
        // The phase is tested first, so the flag is set only in this phase and the count is told
        // once.
        if (rig.phase() == SurvivalPhases::Prepare.name && !std::exchange(areCagesOpen, true)) {
            rig.narrate(fmt::format("the cages are open: {} blocks of glass are left",
                                    rig.host.world->findBlocks(BlockID::GLASS).size()));
        }
        if (rig.phase() == SurvivalPhases::Prepare.name && second % 5 == 2) Brawl::lootAChest(rig);
        if (rig.phase() != SurvivalPhases::GameTime.name || second % 4 != 0) return;
        if (rig.random.chance(0.3)) {
            digSomebodyOut();
        } else {
            Brawl::killSomebody(rig);
        }
    }

private:
    void digSomebodyOut() {
        const auto standing = rig.standing();
        const auto ground = rig.host.world->findBlocks(BlockID::GRASS);
        // Breaking comes last because it changes the world. Two must stand, so that the digger and
        // the one who falls differ.
        if (standing.size() < 2 || ground.empty() || !standing.front().breakBlock(rig.random.pick(ground))) return;
        rig.narrate(standing.front().name() + " digs the ground away under " + standing.back().name());
        // The block may be from any island, so the fall is brought about here and not by the
        // digging.
        standing.back().fallOutOfWorld();
    }

    Rig& rig;
    bool areCagesOpen = false;
};

} // namespace

Scenario scenario() {
    return {.mode = serverMode(), .folder = "g1002", .buildWorld = buildIslands, .makeScript = makeScript<Islanders>};
}

} // namespace gamelayer::g1002
