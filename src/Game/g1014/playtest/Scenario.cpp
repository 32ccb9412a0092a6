#include "playtest/Scenario.h"

#include <map>
#include <set>

#include <fmt/core.h>

#include "engine_base/define/BlockID.h"
#include "engine_server/Mode.h"
#include "host/server/PlatformApi.h"
#include "playtest/Rig.h"

namespace gamelayer::g1014 {

server::ModeEntry serverMode();

namespace {

using namespace playtest;

constexpr int police = 1;
constexpr int criminal = 2;
constexpr int prisoner = 3;

constexpr int respawnAd = 101401;
constexpr int shopAd = 101402;

constexpr Vector3i jailSand{10, 64, -15};
constexpr Vector3i namedChest{3, 64, -3};
constexpr Vector3i jailDoor{15, 64, -9};

/// A grass floor under the town, the jail and the station, and a sand block in the jail's wall.
void buildWorld(Rig& rig) {
    rig.host.world->build({-40, 63, -40}, {45, 63, 45}, {BlockID::GRASS});
    rig.host.world->build(jailSand, jailSand, {BlockID::SAND});
}

/// Officers hunt criminals, with handcuffs or without; criminals fight back and walk out of the jail; everybody
/// watches an advert now and then. Who is on which side they learn as the clients do: from the team information and
/// every team change after it.
class Chase final : public Script {
public:
    explicit Chase(Rig& playedRig) : rig(playedRig) {}

    void onSecond(int second) override {
        followTeams();
        for (const Actor& actor : rig.actors()) {
            if (!actor.isConnected() || !actor.connection().isPlaying()) continue;
            chooseRole(actor);
            if (actor.body().isDead()) answerRespawnOffer(actor);
        }
        const auto standing = rig.standing();
        if (standing.empty()) return;
        const Actor& actor = rig.random.pick(standing);
        const auto team = teams.find(actor.userId());
        if (team == teams.end()) return;
        if (second % 23 == 0) watchShopAdvert(actor);
        if (second % 41 == 0) visitTheTown(actor);
        if (team->second == police) {
            // Handcuffs capture; anything else kills.
            actor.holdItem(rig.random.chance(0.5) ? 0 : 1);
            strike(actor, {criminal, prisoner}, standing);
        } else if (team->second == prisoner && second % 3 == 0) {
            if (rig.random.chance(0.2)) {
                actor.breakBlock(jailSand);
                rig.narrate(fmt::format("{} breaks the sand of the jail", actor.name()));
            } else {
                actor.move({15.0 + rig.random.between(-8, 8), 64, -15.0 + rig.random.between(-8, 8)});
            }
        } else if (second % 5 == 0) {
            actor.openChest(namedChest);
            actor.openDoor(jailDoor);
            rig.narrate(fmt::format("{} loots the chest and opens the jail's door", actor.name()));
        } else {
            strike(actor, {police}, standing);
        }
    }

private:
    void followTeams() {
        const auto told = rig.calls("sendPlayerTeamInfo");
        if (told.size() != teamsTold) {
            teamsTold = told.size();
            teams.clear();
            for (const Field& entry : told.back().json(0).items())
                teams[UserId{entry["userId"].int64()}] = entry["teamId"].integer();
            changesSeen = rig.calls("changePlayerTeam").size();
        }
        const auto changes = rig.calls("changePlayerTeam");
        for (; changesSeen < changes.size(); ++changesSeen)
            teams[UserId{changes[changesSeen][1].int64()}] = changes[changesSeen][2].integer();
    }

    /// Every other newcomer takes the police's side.
    void chooseRole(const Actor& actor) {
        if (!chosen.insert(actor.userId()).second) return;
        const int role = chosen.size() % 2 == 1 ? police : criminal;
        actor.chooseRole(role);
        rig.narrate(fmt::format("{} chooses to be {}", actor.name(), role == police ? "an officer" : "a criminal"));
    }

    /// The dead watch the respawn advert, turn it down or see it fail.
    void answerRespawnOffer(const Actor& actor) {
        if (!actor.screen().offersAdvert) return;
        const double draw = rig.random.between(0, 99);
        if (draw < 50) {
            actor.finishAdvert(respawnAd, 1);
            rig.narrate(fmt::format("{} watches the respawn advert", actor.name()));
        } else if (draw < 80) {
            actor.screen().offersAdvert = false;
            actor.send("CloseVideoAdTip", "Type=101401");
            rig.narrate(fmt::format("{} closes the respawn advert", actor.name()));
        } else {
            actor.finishAdvert(respawnAd, 0);
        }
    }

    void watchShopAdvert(const Actor& actor) {
        const int item = 306 + rig.random.between(0, 3);
        actor.raise<host::WatchAdvertFinishedEvent>(shopAd, std::string_view{fmt::format("ItemId={}", item)}, 1);
        rig.narrate(fmt::format("{} watches the shop advert for item {}", actor.name(), item));
    }

    /// Through a gate, to a merchant for coins, or to buy a vehicle.
    void visitTheTown(const Actor& actor) {
        switch (rig.random.between(0, 2)) {
            case 0: actor.move({40, 64, 40}); break;
            case 1: actor.buyCommodity(1, 10000, 50); break;
            default: actor.buyVehicle(2); break;
        }
        rig.narrate(fmt::format("{} goes to town", actor.name()));
    }

    void strike(const Actor& attacker, std::set<int> sides, const std::vector<Actor>& standing) {
        std::vector<Actor> victims;
        for (const Actor& other : standing) {
            const auto team = teams.find(other.userId());
            if (team != teams.end() && sides.contains(team->second)) victims.push_back(other);
        }
        if (victims.empty()) return;
        const Actor& victim = rig.random.pick(victims);
        attacker.hit(victim, 7);
        rig.narrate(fmt::format("{} strikes {}", attacker.name(), victim.name()));
    }

    Rig& rig;
    std::map<UserId, int> teams;
    std::set<UserId> chosen;
    std::size_t teamsTold = 0;
    std::size_t changesSeen = 0;
};

} // namespace

Scenario scenario() {
    return {.mode = serverMode(),
            .folder = "g1014",
            .players = 4,
            .maxPlayers = 8,
            // Every periodic job has run by then, the vehicle reset at 600 s included.
            .seconds = 620,
            .buildWorld = buildWorld,
            .makeScript = makeScript<Chase>,
            .advertTypes = {respawnAd, shopAd, 101403}};
}

} // namespace gamelayer::g1014
