#include "playtest/Scenario.h"

#include <map>
#include <string>

#include <fmt/format.h>

#include "Game/common/playtest/Brawl.h"
#include "Game/common/playtest/Pickups.h"
#include "engine_base/define/BlockID.h"
#include "engine_server/Mode.h"
#include "playtest/Rig.h"
#include "standin/platform/GameDataService.h"
#include "standin/server/Body.h"
#include "standin/server/World.h"

namespace gamelayer::g1033 {

server::ModeEntry serverMode();

namespace {

using namespace playtest;

/// The start item, which may lie in the world.
constexpr int grenadeItem = 322;
constexpr int propCount = 5;
/// The prop that is only a vest, which the living like to wear.
constexpr int vestProp = 3;
constexpr double blow = 4;
/// Of the strikes, the share that kills outright.
constexpr double killChance = 0.15;

/// The floor of the field.
void buildWorld(Rig& rig) {
    rig.host.world->build({-30, 63, -30}, {30, 63, 30}, {BlockID::GRASS});
}

/// Gunners: they walk about and now and then stand still, fight, fall out of the world and blast, buy props by id
/// (the dead too) and bullets, drop and pick up items, and once in a while ask for the hall. Whoever has waited alone
/// for long calls a friend in.
class Gunners final : public Script {
public:
    explicit Gunners(Rig& playedRig) : rig(playedRig) {}

    /// They come from the hall with the camps they chose there, in turn, and the second of them with a gun forged,
    /// painted and a skin worn for his team.
    void describe(standin::User& user, int index) override {
        Object record{{"teamId", 1 + index % 2}};
        if (index == 1) {
            record["money"] = 10;
            record["guns"] = Object{{"426", Array{2, 5, 0.05}}};
            record["gunSprayPaints"] = Object{{"426", 2}, {"4261", 1}};
            record["specialClothing"] = Object{{"3", "2"}};
        }
        rig.platform.service<standin::GameDataService>().preset({"g1032", user.attr.userId, "1"}, std::move(record));
    }

    void onSecond(int second) override {
        if (rig.phase() == "Waiting" && second > 30 && second % 10 == 0) {
            rig.narrate("a friend is called in");
            rig.join();
        }
        if (rig.phase() != "Running") return;
        for (const Actor& actor : rig.standing()) {
            // One in five stands still this second.
            if (rig.random.between(0, 4) != 0) walk(actor);
            if (second % 2 == 0) strike(actor);
        }
        if (second % 3 == 0) buyProps();
        if (second % 9 == 0) blastOrFall();
        if (second % 10 == 0) buyBullets();
        if (second % 11 == 0) passAnItem();
        if (second % 47 == 0) backToHall();
        tellMoney();
    }

private:
    void walk(const Actor& actor) {
        const double x = rig.random.between(-25, 25) + 0.5;
        const double z = rig.random.between(-25, 25) + 0.5;
        actor.move({x, 64, z});
    }

    /// A blow or a kill on somebody; a blow that costs less health than it deals has met armour.
    void strike(const Actor& striker) {
        const auto standing = rig.standing();
        const Actor& other = rig.random.pick(standing);
        // Struck down himself this second.
        if (other == striker || !striker.isStanding()) return;
        if (rig.random.chance(killChance)) {
            const bool killed = striker.kill(other);
            rig.narrate(
                fmt::format("{} shoots {} down: {}", striker.name(), other.name(), killed ? "it tells" : "no harm"));
            return;
        }
        const double before = other.body().getHealth();
        const bool hurt = striker.hit(other, blow);
        const double taken = before - other.body().getHealth();
        if (hurt && !other.body().isDead() && taken < blow) {
            rig.narrate(fmt::format("{}'s armour takes {} of {}'s blow", other.name(), blow - taken, striker.name()));
        } else {
            rig.narrate(fmt::format("{} strikes {}: {}", striker.name(), other.name(), hurt ? "it tells" : "no harm"));
        }
    }

    void buyProps() {
        for (const Actor& actor : rig.actors()) {
            if (!actor.isConnected() || actor.isWatcher()) continue;
            const bool dead = actor.body().isDead();
            const int prop = !dead && rig.random.chance(0.5) ? vestProp : rig.random.between(1, propCount);
            const std::string propId = std::to_string(prop);
            const double before = actor.body().getCurrency();
            actor.buyCustomProp(propId);
            if (actor.body().getCurrency() < before)
                rig.narrate(fmt::format("{} buys prop {}{}", actor.name(), propId, dead ? " while dead" : ""));
        }
    }

    void blastOrFall() {
        const auto foes = Brawl::pickFoes(rig, true);
        if (!foes) return;
        const auto& [thrower, victim] = *foes;
        if (rig.random.chance(0.5)) {
            thrower.hit(victim, 6, "explosion.player");
        } else {
            rig.narrate(victim.name() + " falls out of the world");
            victim.fallOutOfWorld();
        }
    }

    void buyBullets() {
        const auto standing = rig.standing();
        if (standing.empty()) return;
        const Actor& buyer = rig.random.pick(standing);
        const double before = buyer.body().getCurrency();
        buyer.pressBuyBullet();
        if (buyer.body().getCurrency() < before) rig.narrate(buyer.name() + " buys bullets");
    }

    void passAnItem() {
        const auto standing = rig.standing();
        if (standing.size() < 2) return;
        const Actor& dropper = standing[rig.random.index(standing.size())];
        if (dropper.itemCount(grenadeItem) > 0) dropper.dropItem(grenadeItem);
        const auto item = Pickups::find(rig, grenadeItem);
        if (!item) return;
        const Actor& taker = standing[rig.random.index(standing.size())];
        if (Pickups::pickUp(rig, taker, *item)) rig.narrate(taker.name() + " picks up an item");
    }

    void backToHall() {
        const auto standing = rig.standing();
        if (standing.empty()) return;
        const Actor& leaver = rig.random.pick(standing);
        rig.narrate(leaver.name() + " asks for the hall");
        leaver.pressBackToHall();
    }

    /// What kills, deaths and purchases did to each one's match money this second.
    void tellMoney() {
        for (const Actor& actor : rig.actors()) {
            if (!actor.isConnected()) continue;
            const double now = actor.body().getCurrency();
            double& last = money[actor.name()];
            if (now != last) rig.narrate(fmt::format("{} has {} match money", actor.name(), now));
            last = now;
        }
    }

    Rig& rig;
    std::map<std::string, double> money;
};

} // namespace

Scenario scenario() {
    return {.mode = serverMode(),
            .folder = "g1033",
            .players = 4,
            .maxPlayers = 100,
            .buildWorld = buildWorld,
            .makeScript = makeScript<Gunners>};
}

} // namespace gamelayer::g1033
