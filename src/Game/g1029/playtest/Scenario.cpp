/*
 * Builds a small map and lets scripted players play the game on it, one decision per player and
 * second. scenario() bundles the server mode, buildWorld and the script for the playtest rig.
 * Defence reads the phase, draws an action for each standing player and turns it into a blow, a
 * broken block or a host event. What comes back from the server is read only through the phase,
 * the creatures in the world and the recorded dialog calls. Between seconds the script remembers
 * nothing but how many of those calls it has dealt with.
 */
#include "playtest/Scenario.h"

#include <fmt/core.h>

#include "Game/common/playtest/Brawl.h"
#include "engine_base/define/BlockID.h"
#include "engine_base/define/EntityType.h"
#include "engine_server/Mode.h"
#include "host/server/DialogApi.h"
#include "host/server/ItemSkillApi.h"
#include "host/server/LiveRankApi.h"
#include "host/server/PlayerItems.h"
#include "host/server/ShopApi.h"
#include "playtest/Rig.h"
#include "standin/platform/PayService.h"
#include "standin/server/Body.h"
#include "standin/server/World.h"

namespace gamelayer::g1029 {

// Declared by hand and not through a header, so the name and the namespace have to agree with the
// definition or the program does not link.
server::ModeEntry serverMode();

namespace {

using namespace playtest;

constexpr int goldOre = 14;
constexpr int ironOre = 15;
/// The map's mines, along y 63.
constexpr Vector3i goldFrom{-3, 63, -3};
// buildWorld lays the ore between these corners and mine() picks its blocks between them, so both
// follow a change of x or z. The height 63 is written out again in mine() and has to be changed
// there too.
constexpr Vector3i goldTo{3, 63, 3};
constexpr Vector3i ironFrom{6, 63, -3};
constexpr Vector3i ironTo{8, 63, 3};
/// The skill items of the map's two classes.
constexpr int skillItems[] = {339, 340};

/// The ground with the ore of the mines in it, and the walls of the three bases.
void buildWorld(Rig& rig) {
    standin::World& world = *rig.host.world;
    // The grass goes down first because the ore lies inside it at the same height; laid last, it
    // would cover the mines.
    world.build({-30, 63, -30}, {30, 63, 30}, {BlockID::GRASS});
    world.build(goldFrom, goldTo, {goldOre});
    world.build(ironFrom, ironTo, {ironOre});
    world.build({-15, 64, -2}, {-15, 65, 2}, {BlockID::STONE});
    world.build({15, 64, -2}, {15, 65, 2}, {BlockID::STONE});
    world.build({-2, 64, 15}, {2, 65, 15}, {BlockID::STONE});
}

/// Defenders of three sides. Behind the walls they buy and raise classes and mine; once the walls are down they hit
/// the creatures of the map (those of their own side now and then, which offers them a rebuild of ruins), are shot
/// by them, cast their skills, ask for the live rank and fight each other.
class Defence final : public Script {
public:
    explicit Defence(Rig& playedRig) : rig(playedRig) {}

    // Indexes 0 to 5 give teams 1, 2, 3, 1, 2, 3, so three players already fill every side.
    void describe(standin::User& user, int index) override { user.attr.team = 1 + index % 3; }

    void onSecond(int second) override {
        const auto standing = rig.standing();
        if (standing.empty()) return;
        // Everybody brings the diamonds for a rebuild or two.
        if (second == 1)
            for (const Actor& actor : standing)
                rig.platform.service<standin::PayService>().balances(actor.userId()).diamondBlues = 25;
        const std::string_view phase = rig.phase();
        // Phases are compared as text, so one reported under another name leaves the script idle
        // without an error. Returning here, or above when nobody stands, also skips
        // answerDialogs(): offers then wait, since the answered count does not move.
        if (phase != "SelectRole" && phase != "Running") return;
        for (const Actor& actor : standing) {
            if (phase == "SelectRole") {
                prepare(actor);
            } else {
                fight(actor, second);
            }
        }
        answerDialogs();
    }

private:
    void prepare(const Actor& actor) {
        if (rig.random.chance(0.3)) return buyClass(actor);
        mine(actor);
    }

    void fight(const Actor& actor, int second) {
        // Rolls of 9 and more reach the last line, which acts only every third second: a 10 does
        // nothing in second 7 and starts a fight in second 9.
        const int roll = rig.random.between(1, 12);
        if (roll <= 3) return hitCreature(actor, rig.random.chance(0.2) ? 0 : 1);
        if (roll == 4) return shotByCreature(actor);
        if (roll == 5) return castSkill(actor);
        if (roll == 6) return mine(actor);
        if (roll == 7) return buyClass(actor);
        if (roll == 8) {
            rig.narrate(actor.name() + " looks at the live rank");
            actor.raise<host::PlayerUpdateRealTimeRankEvent>();
            return;
        }
        if (second % 3 == 0) Brawl::killSomebody(rig, true);
    }

    void buyClass(const Actor& actor) {
        const std::string id = rig.random.chance(0.5) ? "1" : "2";
        host::PurchaseMessage message{};
        actor.raise<host::PlayerBuySuperPropEvent>(std::string_view{id}, message);
        rig.narrate(fmt::format("{} asks for class {}", actor.name(), id));
    }

    void mine(const Actor& actor) {
        const bool gold = rig.random.chance(0.7);
        const Vector3i from = gold ? goldFrom : ironFrom;
        const Vector3i to = gold ? goldTo : ironTo;
        // The block is drawn without a look at whether its ore is still there, so the same one may
        // come up twice.
        const Vector3i block{rig.random.between(from.x, to.x), 63, rig.random.between(from.z, to.z)};
        actor.breakBlock(block);
        rig.narrate(fmt::format("{} mines {} ore", actor.name(), gold ? "gold" : "iron"));
    }

    // Asked of the world anew for each action, because creatures come and go. Sides are not told
    // apart, so a player may draw one of his own.
    std::vector<EntityId> creatures() const {
        std::vector<EntityId> found;
        for (const auto& thing : rig.host.world->things(EntityType::CreatureAI)) found.push_back(thing->hashCode());
        return found;
    }

    void hitCreature(const Actor& actor, int attackType) {
        const auto all = creatures();
        if (all.empty()) return;
        const EntityId creature = rig.random.pick(all);
        for (int blow = 0; blow < 5; ++blow) actor.attackCreature(creature, attackType);
        rig.narrate(fmt::format("{} hits creature {}", actor.name(), creature.value()));
    }

    void shotByCreature(const Actor& actor) {
        const auto all = creatures();
        if (all.empty()) return;
        actor.beAttackedBy(rig.random.pick(all));
        rig.narrate(actor.name() + " is shot at");
    }

    void castSkill(const Actor& actor) {
        const int item = rig.random.pick(skillItems);
        const Vector3 at = actor.position();
        rig.narrate(fmt::format("{} casts the skill of item {}", actor.name(), item));
        rig.raise<host::ItemSkillAttackEvent>(actor.body().hashCode(), item, at);
    }

    /// Every rebuild offered since the last second is taken, mostly.
    void answerDialogs() {
        const auto offers = rig.calls("showConsumeCoinTip");
        // With 2 offers answered and 5 recorded, this handles indexes 2, 3 and 4.
        for (std::size_t index = answered; index < offers.size(); ++index) {
            const auto& offer = offers[index];
            // Argument 0 of the recorded call says who was asked; argument 4 is handed back
            // unchanged with the answer.
            const Rakssid rakssid{offer[0].int64()};
            const std::string extra = offer[4].text();
            const bool yes = rig.random.chance(0.8);
            for (const Actor& actor : rig.standing()) {
                if (actor.rakssid() != rakssid) continue;
                rig.narrate(fmt::format("{} {} the rebuild", actor.name(), yes ? "pays for" : "declines"));
                actor.raise<host::ConsumeTipMsgEvent>(std::string_view{extra}, yes);
            }
        }
        // Offers to players who were not standing count as answered too and are not tried again.
        answered = offers.size();
    }

    Rig& rig;
    std::size_t answered = 0;
};

} // namespace

Scenario scenario() {
    return {.mode = serverMode(),
            .folder = "g1029",
            .players = 3,
            .maxPlayers = 6,
            .buildWorld = buildWorld,
            .makeScript = makeScript<Defence>};
}

} // namespace gamelayer::g1029
