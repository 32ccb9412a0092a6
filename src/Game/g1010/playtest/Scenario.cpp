#include "Game/common/phase/ArenaPhases.h"
#include "engine_base/define/BlockID.h"
#include "engine_server/Mode.h"
#include "playtest/Rig.h"

namespace gamelayer::g1010 {

server::ModeEntry serverMode();

namespace {

using namespace playtest;
using common::ArenaPhases;
using namespace VectorUtil;

constexpr int lowestLayer = 39;
constexpr int layerGap = 10;
constexpr int lastBlock = 20;

void buildLayers(Rig& rig) {
    for (int layer = 0; layer < 4; ++layer) {
        const int y = lowestLayer + layer * layerGap;
        rig.host.world->build({0, y, 0}, {lastBlock, y, lastBlock}, {BlockID::SAND});
    }
}

/// They run about and now and then stop for breath. Whoever has nothing under his feet drops a layer.
class Runners final : public Script {
public:
    explicit Runners(Rig& playedRig) : rig(playedRig) {}

    void onSecond(int /*second*/) override {
        const bool isPlaying = rig.phase() == ArenaPhases::GameTime.name;
        if (!isPlaying && rig.phase() != ArenaPhases::Prepare.name) return;
        for (const Actor& actor : rig.standing()) {
            if (!isPlaying) {
                actor.move(Vector3i{rig.random.between(1, lastBlock), toVector3i(actor.position()).y,
                                    rig.random.between(1, lastBlock)});
            } else if (!isFirm(toVector3i(actor.position()))) {
                drop(actor);
            }
        }
        runForASecond();
    }

private:
    bool isFirm(const Vector3i& feet) const { return rig.host.world->getBlockId(getNegY(feet)) != BlockID::AIR; }

    void drop(const Actor& actor) {
        const Vector3i below = getNegY(toVector3i(actor.position()), layerGap);
        rig.narrate(actor.name() + (below.y > lowestLayer ? " drops a layer" : " falls through the last layer"));
        actor.move(below);
        if (below.y <= lowestLayer) actor.fallOutOfWorld();
    }

    /// A runner must move more often than once a second. He takes a step every half second, and between his steps he
    /// moves on the spot.
    void runForASecond() {
        for (const Actor& actor : rig.standing()) {
            if (rig.random.chance(0.1)) continue;
            for (int tenth = 0; tenth < 10; ++tenth) {
                rig.scheduler.after(tenth * 100ms, [&playedRig = rig, actor, isStep = tenth % 5 == 0] {
                    if (actor.isStanding()) run(playedRig, actor, isStep);
                });
            }
        }
    }

    static void run(Rig& rig, const Actor& actor, bool isStep) {
        standin::World& world = *rig.host.world;
        const Vector3i from = toVector3i(actor.position());
        std::vector<Vector3i> ways;
        if (isStep) ways = {getPosX(from), getNegX(from), getPosZ(from), getNegZ(from)};
        std::erase_if(ways, [&](const Vector3i& way) { return world.getBlockId(getNegY(way)) != BlockID::SAND; });
        const Vector3i to = ways.empty() ? from : rig.random.pick(ways);

        // Lit TNT may be gone at once, but the sandstone under it stays.
        const auto hasSandstone = [&] { return world.getBlockId(getNegY(to, 2)) == BlockID::SAND_STONE; };
        const bool hadSandstone = hasSandstone();
        actor.move(to);
        if (!hadSandstone && hasSandstone()) rig.narrate(actor.name() + " lays TNT");
        // With nowhere to go, he breaks through.
        if (isStep && ways.empty()) world.changeBlock(getNegY(from), {});
    }

    Rig& rig;
};

} // namespace

Scenario scenario() {
    return {.mode = serverMode(), .folder = "g1010", .buildWorld = buildLayers, .makeScript = makeScript<Runners>};
}

} // namespace gamelayer::g1010
