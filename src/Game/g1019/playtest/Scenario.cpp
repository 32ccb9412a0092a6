#include "playtest/Scenario.h"

#include <fmt/core.h>

#include "engine_base/define/EntityType.h"
#include "engine_base/define/ItemID.h"
#include "engine_server/Mode.h"
#include "host/server/DefencePanelApi.h"
#include "host/server/LiveRankApi.h"
#include "host/server/MonsterApi.h"
#include "host/server/PlayerItems.h"
#include "host/server/World.h"
#include "playtest/Rig.h"
#include "standin/server/World.h"

namespace gamelayer::g1019 {

server::ModeEntry serverMode();

namespace {

using namespace playtest;

// The rows of the map's tables that the panels offer.
constexpr int arms[] = {11, 12, 13};
constexpr int helmets[] = {1, 2, 3};
constexpr int boosts[] = {ItemID::PROP_GOLD, ItemID::PROP_EXP, ItemID::GOLD_SHOES};

/// The defenders shoot at whatever creature they see; the monsters strike back at them and at the basement. Now and
/// then a defender spends his gold on a gun, a helmet or a boost, and a dead one buys his way back.
class Defence final : public Script {
public:
    explicit Defence(Rig& playedRig) : rig(playedRig) {}

    void onSecond(int second) override {
        const auto creatures = rig.host.world->things(EntityType::CreatureAI);
        for (const Actor& actor : rig.actors()) {
            if (!actor.isConnected() || !actor.connection().isPlaying()) continue;
            if (actor.body().isDead()) {
                if (actor.screen().offersRespawn) actor.buyRespawn();
                continue;
            }
            if (!creatures.empty()) {
                const auto& target = rig.random.pick(creatures);
                actor.attackCreature(target->hashCode(), rig.random.chance(0.1) ? 0 : 1);
            }
            if (second % 7 == 0) shop(actor);
            if (second % 11 == 0) actor.raise<host::PlayerUpdateRealTimeRankEvent>();
        }
        strikeBack(creatures);
    }

private:
    void shop(const Actor& actor) {
        switch (rig.random.between(0, 2)) {
            case 0: actor.buySwitchableProp(rig.random.pick(arms)); break;
            case 1: actor.buyUpgradeProp(rig.random.pick(helmets)); break;
            default: actor.buyGoods(1, rig.random.pick(boosts)); break;
        }
    }

    /// Every creature strikes now and then: at a defender, or at another creature, which may be the basement.
    void strikeBack(const std::vector<std::shared_ptr<standin::Thing>>& creatures) {
        if (creatures.size() < 2) return;
        const auto standing = rig.standing();
        for (const auto& creature : creatures) {
            if (!rig.random.chance(0.3)) continue;
            if (!standing.empty() && rig.random.chance(0.5)) {
                rig.random.pick(standing).beAttackedBy(creature->hashCode());
            } else {
                rig.raise<host::CreatureAttackCreatureEvent>(rig.random.pick(creatures)->hashCode(),
                                                             creature->hashCode());
            }
        }
    }

    Rig& rig;
};

} // namespace

Scenario scenario() {
    return {.mode = serverMode(),
            .folder = "g1019",
            .players = 3,
            .maxPlayers = 4,
            // Two matches at least: the server never closes.
            .seconds = 400,
            .makeScript = makeScript<Defence>,
            .playsRounds = true};
}

} // namespace gamelayer::g1019
