#include "playtest/Scenario.h"

#include <fmt/core.h>

#include "engine_base/define/BlockID.h"
#include "engine_server/Mode.h"
#include "host/server/HathrelPanelApi.h"
#include "playtest/Rig.h"

namespace gamelayer::g1023 {

server::ModeEntry serverMode();

namespace {

using namespace playtest;

/// The floor of the waiting hall and of the three rooms.
void buildFloors(Rig& rig) {
    rig.host.world->build({-10, 63, -10}, {10, 63, 10}, {BlockID::STONE});
    for (const int x : {100, 200, 300}) rig.host.world->build({x - 5, 63, -5}, {x + 25, 63, 5}, {BlockID::STONE});
}

/// They build in their rooms, where now and then one flies off and is brought back. Then each grades the others'
/// buildings, though not always; the owner tries to grade his own. At the guess they visit a building or two and
/// guess, and look at the result.
class Contest final : public Script {
public:
    explicit Contest(Rig& playedRig) : rig(playedRig) {}

    void onSecond(int second) override {
        const std::string_view phase = rig.phase();
        const auto standing = rig.standing();
        if (standing.empty()) return;
        const Actor& actor = rig.random.pick(standing);
        if (phase == "Buiding") return build(actor, second);
        if (phase == "Grade") return grade(actor);
        if (phase == "Guess") return guess(actor);
        if (phase == "GameOver" && rig.random.chance(0.3)) actor.raise<host::HathrelShowResultEvent>();
    }

private:
    void build(const Actor& actor, int second) {
        const Vector3 at = actor.position();
        const Vector3i block{static_cast<int>(at.x) + rig.random.between(-2, 2), 64,
                             static_cast<int>(at.z) + rig.random.between(-2, 2)};
        const bool placed = actor.placeBlock(block, BlockID::STONE);
        rig.narrate(fmt::format("{} places a block: {}", actor.name(), placed));
        if (second % 4 == 0) actor.raise<host::HathrelOpenShopEvent>();
        if (second % 7 == 0) {
            actor.move({at.x + 60, at.y + 10, at.z});
            rig.narrate(actor.name() + " flies out of his room");
        }
    }

    void grade(const Actor& actor) {
        if (rig.random.chance(0.3)) return;
        const int given = rig.random.between(1, 5);
        rig.narrate(fmt::format("{} grades {}", actor.name(), given));
        actor.raise<host::HathrelGradeEvent>(given);
    }

    void guess(const Actor& actor) {
        const auto others = rig.standing();
        const Actor& builder = rig.random.pick(others);
        actor.raise<host::HathrelGuessVisitEvent>(builder.userId());
        const int roomId = rig.random.between(1, 3);
        rig.narrate(fmt::format("{} guesses room {}", actor.name(), roomId));
        actor.raise<host::HathrelGuessSucEvent>(roomId);
        if (rig.random.chance(0.5)) actor.raise<host::HathrelOpenGuessResultEvent>();
    }

    Rig& rig;
};

} // namespace

Scenario scenario() {
    return {.mode = serverMode(),
            .folder = "g1023",
            .players = 3,
            .maxPlayers = 3,
            .buildWorld = buildFloors,
            .makeScript = makeScript<Contest>,
            .paysDeparted = true};
}

} // namespace gamelayer::g1023
