#include "playtest/Scenario.h"

#include <map>

#include <fmt/core.h>

#include "engine_base/define/BlockID.h"
#include "engine_server/Mode.h"
#include "host/server/SkillApi.h"
#include "host/server/World.h"
#include "playtest/Rig.h"
#include "standin/server/Connection.h"

namespace gamelayer::g1013 {

server::ModeEntry serverMode();

namespace {

using namespace playtest;

constexpr int soldierTeam = 1;
constexpr int zombieTeam = 2;

/// A grass floor under the scene.
void buildScene(Rig& rig) {
    rig.host.world->build({-20, 63, -20}, {20, 63, 20}, {BlockID::GRASS});
}

/// The zombies hunt the soldiers and use their skills, the soldiers shoot back and shop now and then. Who is on which
/// side they learn as the clients do: from the roles told at the start of a round and every team change after it.
class Infection final : public Script {
public:
    explicit Infection(Rig& playedRig) : rig(playedRig) {}

    void onSecond(int second) override {
        followTeams();
        // The dead press the respawn button, and wait in the scene for the next round.
        for (const Actor& actor : rig.actors()) {
            if (actor.isConnected() && actor.connection().isPlaying() && actor.body().isDead())
                actor.connection().respawnLater();
        }
        if (rig.phase() != "Running") return;
        const auto standing = rig.standing();
        if (standing.size() < 2) return;
        const Actor& actor = rig.random.pick(standing);
        const auto team = teams.find(actor.userId());
        if (team == teams.end()) return;
        if (team->second == zombieTeam) {
            if (second % 4 == 0) useSkill(actor);
            strike(actor, soldierTeam, standing, 1);
        } else if (team->second == soldierTeam) {
            if (second % 5 == 0) buySomething(actor);
            strike(actor, zombieTeam, standing, 2);
        }
    }

private:
    void followTeams() {
        const auto told = rig.calls("sendPlayerTeamInfo");
        if (told.size() != roundsTold) {
            roundsTold = told.size();
            teams.clear();
            for (const Field& entry : told.back().json(0).items())
                teams[UserId{entry["userId"].int64()}] = entry["teamId"].integer();
            changesSeen = rig.calls("changePlayerTeam").size();
            outsSeen = rig.calls("broadCastPlayerLifeStatus").size();
        }
        const auto changes = rig.calls("changePlayerTeam");
        for (; changesSeen < changes.size(); ++changesSeen)
            teams[UserId{changes[changesSeen][1].int64()}] = changes[changesSeen][2].integer();
        // Whoever is out of the round is on no side until the next.
        const auto outs = rig.calls("broadCastPlayerLifeStatus");
        for (; outsSeen < outs.size(); ++outsSeen) teams.erase(UserId{outs[outsSeen][0].int64()});
    }

    void strike(const Actor& attacker, int victimTeam, const std::vector<Actor>& standing, double damage) {
        std::vector<Actor> victims;
        for (const Actor& other : standing) {
            const auto team = teams.find(other.userId());
            if (team != teams.end() && team->second == victimTeam) victims.push_back(other);
        }
        if (victims.empty()) return;
        const Actor& victim = rig.random.pick(victims);
        attacker.hit(victim, damage);
        rig.narrate(fmt::format("{} strikes {}", attacker.name(), victim.name()));
    }

    void useSkill(const Actor& zombie) {
        const int skill = rig.random.between(1, 3);
        zombie.raise<host::PlayerSkillTypeEvent>(skill, rig.random.chance(0.7));
        rig.narrate(fmt::format("{} uses skill {}", zombie.name(), skill));
    }

    void buySomething(const Actor& buyer) {
        host::PurchaseMessage message{};
        const bool bought = buyer.raise<host::PlayerBuyGoodsEvent>(2, 2010, message, true);
        rig.narrate(fmt::format("{} {} clips", buyer.name(), bought ? "buys" : "may not buy"));
    }

    Rig& rig;
    std::map<UserId, int> teams;
    std::size_t roundsTold = 0;
    std::size_t changesSeen = 0;
    std::size_t outsSeen = 0;
};

} // namespace

Scenario scenario() {
    return {.mode = serverMode(),
            .folder = "g1013",
            .players = 4,
            .maxPlayers = 8,
            .seconds = 330,
            .buildWorld = buildScene,
            .makeScript = makeScript<Infection>,
            .playsRounds = true};
}

} // namespace gamelayer::g1013
