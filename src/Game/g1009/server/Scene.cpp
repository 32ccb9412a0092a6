/*
 * Holds one scene as read from its file: the roles' health and kits, the coin points, the item
 * producers, the merchants, the arrival places and the damage of weapons. Most of it is fixed once
 * built. The marks on used places and the state of the producers change during a round, and reset
 * clears them for the next.
 */
#include "Game/g1009/server/Scene.h"

#include "engine_base/LogUtil.h"
#include "engine_base/value/Field.h"
#include "engine_server/Room.h"
#include "engine_server/world/EngineWorld.h"

namespace gamelayer::g1009 {

using common::ItemProducers;
using common::readItemProducers;

namespace {

// The enchantment is a pair of id and level and must be present even for a plain item, which has
// the id 0.
RoleConfig::Prop readProp(const Field& entry) {
    const Field enchantment = entry["fm"].required();
    return {.id = entry["id"].integer(),
            .num = entry["num"].count(),
            .enchantmentId = enchantment[0].integer(),
            .enchantmentLevel = enchantment[1].integer()};
}

// A later entry with the same id replaces the earlier one in its place: num 1 and then num 3 give
// 3 items, not 4.
RoleConfig readRole(const Field& role) {
    RoleConfig config{.hp = role["hp"].number(), .prop = {}};
    for (const RoleConfig::Prop& prop : role["prop"].required().list(&readProp)) {
        const auto same = std::ranges::find(config.prop, prop.id, &RoleConfig::Prop::id);
        if (same != config.prop.end())
            *same = prop;
        else
            config.prop.push_back(prop);
    }
    return config;
}

MoneyPoint readMoneyPoint(const Field& entry) {
    const int tick = entry["tick"].integer();
    // addMoneyToWorld divides by this period, so 0 must not get through.
    if (tick <= 0) entry["tick"].fail("expected a period of at least one second");
    return {.id = entry["id"].integer(), .tick = tick, .life = entry["life"].integer(), .pos = entry["pos"].vector3()};
}

// A scene without this section is logged and simply produces nothing.
ItemProducers readProducers(Room& room, const Field& produce) {
    if (!produce.exists()) room.log().hostLog("ProduceConfig is nil");
    return {produce.exists() ? readItemProducers(produce) : std::vector<common::ItemProducerConfig>{},
            ItemProducers::WhenSpent::KeepsDrawing};
}

} // namespace

Scene::Scene(Room& room, const Field& file, int begin)
    : murderer(readRole(file["role"]["murderer"])),
      sheriff(readRole(file["role"]["sheriff"])),
      civilian(readRole(file["role"]["civilian"])),
      moneyPos(file["moneyPos"].required().list(&readMoneyPoint)),
      produceConfig(readProducers(room, file["produce"])),
      storeConfig(room, file["stores"], begin, 3) {
    // At least one place is required, because getValidTeleportPos falls back on the first.
    for (const Vector3& pos : file["teleportPos"].nonEmptyList(&Field::vector3)) teleportPos.push_back({pos});
    for (const Field& weapon : file["props"].required().items())
        props.insert_or_assign(weapon["id"].integer(), weapon["hurt"].number());
}

// Roles other than murderer and sheriff get the civilian's settings.
const RoleConfig& Scene::getRole(int role) const {
    switch (role) {
        case ROLE_MURDERER: return murderer;
        case ROLE_SHERIFF: return sheriff;
        default: return civilian;
    }
}

// Gives out the places in the order of the file. With 3 places, the fourth player shares the first
// one.
Vector3 Scene::getValidTeleportPos() {
    for (Slot& slot : teleportPos) {
        if (!slot.use) {
            slot.use = true;
            return slot.pos;
        }
    }
    return teleportPos.front().pos;
}

// An unlisted item yields 0, which the match takes as no weapon.
double Scene::getArmsHurt(int itemId) const {
    const auto weapon = props.find(itemId);
    return weapon != props.end() ? weapon->second : 0;
}

void Scene::addMoneyToWorld(Room& room, Ticks roundTick) const {
    for (const MoneyPoint& point : moneyPos) {
        // A point with a period of 30 drops one item at ticks 30, 60, 90 and so on.
        if (roundTick % point.tick == 0) room.engineWorld().addEntityItem(point.id, 1, 0, point.life, point.pos);
    }
}

void Scene::reset() {
    // Were the marks kept, the next round's players would crowd onto the first place once the rest
    // had been used.
    for (Slot& slot : teleportPos) slot.use = false;
    produceConfig.reset();
}

} // namespace gamelayer::g1009
