#include "playtest/Scenario.h"

#include <fmt/core.h>

#include "Game/common/playtest/Brawl.h"
#include "engine_base/define/BlockID.h"
#include "engine_base/define/EntityType.h"
#include "engine_server/Mode.h"
#include "host/server/NpcEntity.h"
#include "playtest/Rig.h"
#include "standin/server/World.h"

namespace gamelayer::g1022 {

server::ModeEntry serverMode();

namespace {

using namespace playtest;

/// The places of the map's scene that players walk to: the bases' stations, gate and pool, and the spawner.
constexpr Vector3 redStations[] = {{-32, 64, -2}, {-32, 64, 2}};
constexpr Vector3 blueStations[] = {{32, 64, -2}, {32, 64, 2}};
constexpr Vector3 redGate{-26.5, 64, 0};
constexpr Vector3 redPool{-34, 64, 8};
constexpr Vector3 spawner{0, 64, 5};

/// The lobby, the class selection and the field of the scene.
void buildWorld(Rig& rig) {
    rig.host.world->build({-40, 63, -10}, {40, 63, 25}, {BlockID::GRASS});
}

/// They confirm a class now and then, fight, hit the flags that stand, carry them home, walk through the gate and
/// the pool, pick up what the spawner drops and buy fashions.
class FlagRaid final : public Script {
public:
    explicit FlagRaid(Rig& playedRig) : rig(playedRig) {}

    void onSecond(int second) override {
        const auto standing = rig.standing();
        if (standing.empty()) return;
        if (rig.phase() == "SelectRole") return pickClass(rig.random.pick(standing));
        if (rig.phase() != "Running") return;
        for (const Actor& actor : standing) act(actor, second);
    }

private:
    /// He hits a class figure and mostly confirms the class that it offers.
    void pickClass(const Actor& actor) {
        const auto figures = rig.host.world->things(EntityType::ActorNpc);
        if (figures.empty()) return;
        actor.attackActorNpc(rig.random.pick(figures)->hashCode());
        const bool isRight = rig.random.chance(0.8);
        if (actor.answerCustomTip(isRight))
            rig.narrate(fmt::format("{} {} the class of a figure", actor.name(), isRight ? "takes" : "refuses"));
    }

    void act(const Actor& actor, int second) {
        const int roll = rig.random.between(1, 12);
        if (roll <= 3) return takeFlag(actor);
        if (roll <= 5) return carryHome(actor);
        if (roll == 6) return walk(actor, redGate, "the gate");
        if (roll == 7) return walk(actor, redPool, "the pool");
        if (roll == 8) return walk(actor, spawner, "the spawner");
        if (roll == 9 && second % 4 == 0) return Brawl::strikeSomebody(rig, actor);
        actor.move({rig.random.between(-30, 30) + 0.5, 64, rig.random.between(-5, 5) + 0.5});
    }

    void takeFlag(const Actor& actor) {
        const auto figures = rig.host.world->things(EntityType::ActorNpc);
        if (figures.empty()) return;
        rig.narrate(actor.name() + " hits a figure on the field");
        actor.raise<host::PlayerAttackActorNpcEvent>(rig.random.pick(figures)->hashCode());
    }

    void carryHome(const Actor& actor) {
        const Vector3 station = rig.random.chance(0.5) ? rig.random.pick(redStations) : rig.random.pick(blueStations);
        walk(actor, station, "a station");
    }

    void walk(const Actor& actor, const Vector3& place, std::string_view what) {
        rig.narrate(fmt::format("{} walks to {}", actor.name(), what));
        actor.move(place);
    }

    Rig& rig;
};

} // namespace

Scenario scenario() {
    return {.mode = serverMode(),
            .folder = "g1022",
            .players = 4,
            .maxPlayers = 8,
            .seconds = 320,
            .buildWorld = buildWorld,
            .makeScript = makeScript<FlagRaid>,
            .playsRounds = true};
}

} // namespace gamelayer::g1022
